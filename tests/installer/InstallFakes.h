#pragma once
// Fakes of the install flow's services. Every call that the user or the machine would notice
// goes into one event list, so tests can check the order: "hourglass", "restore", "hide",
// "show", "dialog: <text>", "box: <text>", "run: <program>", "start: <program>".

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "installer/InstallFlow.h"
#include "tests/support/ScriptedMessageBoxes.h"

using TEvents = std::vector<AnsiString>;

class FakeSystem : public TSystemInfo {
public:
    TSystemVersion version{TSystemFamily::WinNT, ""};
    TScreenSize screen{1280, 1024};
    AnsiString mediumFolder;

    TSystemVersion Version() const override { return version; }
    TScreenSize ScreenSize() const override { return screen; }
    AnsiString MediumFolder() const override { return mediumFolder; }
};

class FakeRecords : public TUninstallRecords {
public:
    std::map<AnsiString, AnsiString> locations;

    AnsiString InstallLocation(const AnsiString& productCode) const override
    {
        const auto found = locations.find(productCode);
        return found == locations.end() ? AnsiString() : found->second;
    }
};

class FakeProcesses : public TProcessList {
public:
    bool available = true;
    std::optional<std::vector<AnsiString>> files = std::vector<AnsiString>{};

    bool Available() const override { return available; }
    std::optional<std::vector<AnsiString>> ProgramFiles() const override { return files; }
};

class FakeStarter : public TProgramStarter {
public:
    explicit FakeStarter(TEvents& events) : events_(events) {}

    TRunResult runResult{TRunResult::TEnd::Exited, 0, ""};
    TStartResult startResult{true, ""};
    // Runs while the removal "runs", before it ends.
    std::function<void()> duringRun;
    std::vector<TCommand> runs;
    std::vector<int> timeLimits;
    std::vector<TCommand> starts;

    TRunResult RunAndWait(const TCommand& command, int timeLimitMs) override
    {
        events_.push_back("run: " + command.Program);
        runs.push_back(command);
        timeLimits.push_back(timeLimitMs);
        if (duringRun) duringRun();
        return runResult;
    }
    TStartResult Start(const TCommand& command) override
    {
        events_.push_back("start: " + command.Program);
        starts.push_back(command);
        return startResult;
    }

private:
    TEvents& events_;
};

class FakeWindows : public TInstallWindows {
public:
    explicit FakeWindows(TEvents& events) : events_(events) {}

    // Answers of the confirmation box, in turn; without one it is cancelled.
    std::deque<int> dialogAnswers;
    bool hourglass = false;
    bool startScreenVisible = true;

    void ShowHourglass() override
    {
        events_.push_back("hourglass");
        hourglass = true;
    }
    void RestoreCursor() override
    {
        events_.push_back("restore");
        hourglass = false;
    }
    void SetStartScreenVisible(bool visible) override
    {
        events_.push_back(visible ? "show" : "hide");
        startScreenVisible = visible;
    }
    int ShowMsgDialog(const AnsiString& text) override
    {
        events_.push_back("dialog: " + text);
        if (dialogAnswers.empty()) return mrCancel;
        const int answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        return answer;
    }

private:
    TEvents& events_;
};

// Scripted message boxes that also note each box in the event list.
class EventBoxes : public ScriptedMessageBoxes {
public:
    explicit EventBoxes(TEvents& events) : events_(events) {}
    int Show(const MessageBoxRequest& request) override
    {
        events_.push_back("box: " + request.Text);
        return ScriptedMessageBoxes::Show(request);
    }

private:
    TEvents& events_;
};

// All the fakes, and the services over them.
struct InstallFakes {
    TEvents events;
    FakeSystem system;
    FakeRecords records;
    FakeProcesses processes;
    FakeStarter starter{events};
    FakeWindows windows{events};
    EventBoxes boxes{events};

    TInstallServices Services()
    {
        return TInstallServices{system, records, processes, starter, windows, boxes};
    }
};
