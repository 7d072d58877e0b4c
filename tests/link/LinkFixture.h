#pragma once
// What every link test needs around a TCommandLink: a virtual clock, the main window's settings,
// and services and clients that record what the link did.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link/CommandLink.h"
#include "tests/support/VirtualClock.h"

struct LinkRecorder {
    TLinkSettings settings{"", true, "QM740C", "/opt/kald/"};
    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::vector<int> waits;
    std::vector<std::pair<std::string, std::string>> chooserCalls;
    std::optional<std::string> chosenFile;

    std::vector<std::string> responses;  // front panel
    int commErrors = 0;                  // front panel's error handler
    std::vector<std::pair<int, std::string>> scannerReplies;
    std::vector<std::pair<int, std::string>> writeReplies;
    std::function<void(const std::string&)> onResponse;

    TLinkServices Services()
    {
        TLinkServices s;
        s.AddLog = [this](const AnsiString& line) { log.push_back(line); };
        s.Settings = [this] { return settings; };
        s.ShowError = [this](const AnsiString& text) { errors.push_back(text); };
        s.ChooseReplyFile = [this](const AnsiString& title, const std::string& folder) {
            chooserCalls.emplace_back(title, folder);
            return chosenFile;
        };
        s.Wait = [this](int ms) { waits.push_back(ms); };
        return s;
    }

    TLinkClients Clients()
    {
        TLinkClients c;
        c.HandleResponse = [this](const AnsiString& reply) {
            responses.push_back(reply);
            if (onResponse) onResponse(reply);
        };
        c.RxErrTimerTimer = [this] { ++commErrors; };
        c.ScannerViewReply = [this](uint8_t code, const AnsiString& reply) {
            scannerReplies.emplace_back(code, reply);
        };
        c.WriteToScanReply = [this](uint8_t code, const AnsiString& reply) {
            writeReplies.emplace_back(code, reply);
        };
        return c;
    }

    // The log lines that begin with the given marker (" Tx ", " Tr ", " SQ ", " Rx ").
    std::vector<std::string> LogOf(const std::string& marker) const
    {
        std::vector<std::string> lines;
        for (const auto& line : log)
            if (line.compare(0, marker.size(), marker) == 0) lines.push_back(line);
        return lines;
    }
};

using Reply = std::pair<int, std::string>;

inline std::string TestData(const char* name) { return std::string(KALD_TEST_DATA_DIR) + "/" + name; }
