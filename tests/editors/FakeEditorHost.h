/*
 * Stands in for the main window while editors are tested. Requests are counted or stored first,
 * then answered by a callback if the test has set one, otherwise by a fixed answer. Because the
 * installed host is shared by the whole program, hosts that overlap must be destroyed in reverse
 * order of creation. A second class supplies a temporary folder of system files, whose path can be
 * passed to the host as its system folder.
 */
#pragma once
// An editor host that records what the editors ask of the main window and answers as scripted;
// it installs itself while it lives.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "editors/EditorHost.h"
#include "model/ScannerConfig.h"

class FakeEditorHost : public TEditorHost {
public:
    explicit FakeEditorHost(AnsiString systemFolder = {}) : systemFolder_(std::move(systemFolder))
    {
        // Keeps the host that was installed before, for the destructor to put back.
        previous_ = SetEditorHost(this);
    }
    ~FakeEditorHost() override { SetEditorHost(previous_); }
    // A copy would restore the previous host a second time, so copying is ruled out.
    FakeEditorHost(const FakeEditorHost&) = delete;
    FakeEditorHost& operator=(const FakeEditorHost&) = delete;

    void AddLog(std::string_view text) override { log.emplace_back(text); }
    bool AskSaveConfig(AnsiString& name, TKALD_config* config) override
    {
        // Counted before the callback runs, so a callback already sees its own question included.
        ++saveQuestions;
        if (onSave) return onSave(name, config);
        return saveAnswer;
    }
    bool AskSaveSystem(AnsiString& name, TKALD_system* system) override
    {
        ++systemSaveQuestions;
        // Without a callback saving a system is refused, while closing a system editor is allowed.
        return onSaveSystem ? onSaveSystem(name, system) : false;
    }
    bool CloseConfigEditor(AnsiString& name, TKALD_config* config, bool modified) override
    {
        closeRequests.push_back(modified);
        if (onClose) return onClose(name, config, modified);
        return closeAnswer;
    }
    bool CloseSystemEditor(AnsiString& name, TKALD_system* system, bool modified) override
    {
        systemCloseRequests.push_back(modified);
        return onCloseSystem ? onCloseSystem(name, system, modified) : true;
    }
    TDatabaseFolder ConfigDatabaseFolder() const override { return TDatabaseFolder("", ".klc"); }
    TDatabaseFolder SystemDatabaseFolder() const override { return TDatabaseFolder(systemFolder_, ".kls"); }
    void PrintLines(const TStringList& lines) override { printed.push_back(lines); }
    void ShowHelp() override { ++helpShown; }
    void ShowAbout() override { ++aboutShown; }

    std::function<bool(AnsiString&, TKALD_config*)> onSave;
    std::function<bool(AnsiString&, TKALD_config*, bool)> onClose;
    std::function<bool(AnsiString&, TKALD_system*)> onSaveSystem;
    std::function<bool(AnsiString&, TKALD_system*, bool)> onCloseSystem;
    bool saveAnswer = true;
    bool closeAnswer = true;
    int saveQuestions = 0;
    int helpShown = 0;
    int aboutShown = 0;
    int systemSaveQuestions = 0;
    std::vector<bool> systemCloseRequests;
    std::vector<bool> closeRequests;
    std::vector<TStringList> printed;
    std::vector<AnsiString> log;

private:
    AnsiString systemFolder_;
    TEditorHost* previous_ = nullptr;
};

// A system folder with the given system files.
class SystemFolder {
public:
    explicit SystemFolder(std::initializer_list<const char*> names)
    {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array and not a literal.
        char pattern[] = "/tmp/kald-systems-XXXXXX";
        path_ = AnsiString(mkdtemp(pattern)) + "/";
        for (const char* name : names) {
            TStringList lines;
            lines.Add("// system");
            lines.SaveToFile(path_ + name + ".kls");
        }
    }
    // Deletes the folder with all its contents, including files a test has added.
    ~SystemFolder() { std::filesystem::remove_all(path_); }
    const AnsiString& Path() const { return path_; }

private:
    AnsiString path_;
};

