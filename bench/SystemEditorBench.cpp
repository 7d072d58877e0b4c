// Opening a conventional system of 2,500 channels in the system editor and saving it, on the
// offscreen platform: each should stay well under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editors/EditorHost.h"
#include "editors/forms/System_Editor.h"
#include "model/SystemFile.h"
#include "platform/qt/Application.h"

namespace {

// A host that writes the system's lines and keeps them.
class BenchHost : public TEditorHost {
public:
    // Keeps the host that was set before and puts it back at the end, so hosts must be destroyed
    // in the reverse order of their making.
    BenchHost() { previous_ = SetEditorHost(this); }
    ~BenchHost() override { SetEditorHost(previous_); }
    void AddLog(std::string_view) override {}
    bool AskSaveConfig(AnsiString&, TKALD_config*) override { return false; }
    // Answers at once without asking for a name, so a benchmark runs unattended and the time of a
    // save includes writing the lines.
    bool AskSaveSystem(AnsiString&, TKALD_system* system) override
    {
        AnsiString error;
        WriteSystemFile(*system, lines, error);
        return true;
    }
    bool CloseConfigEditor(AnsiString&, TKALD_config*, bool) override { return true; }
    bool CloseSystemEditor(AnsiString&, TKALD_system*, bool) override { return true; }
    TDatabaseFolder ConfigDatabaseFolder() const override { return TDatabaseFolder("", ".klc"); }
    TDatabaseFolder SystemDatabaseFolder() const override { return TDatabaseFolder("", ".kls"); }
    void PrintLines(const TStringList&) override {}
    void ShowHelp() override {}
    void ShowAbout() override {}

    TStringList lines;

private:
    TEditorHost* previous_ = nullptr;
};

// One group of 2,500 channels on the 2 m band, each with its own name.
TStringList LargeSystemLines()
{
    TKALD_system system;
    system.Type = "CNV";
    system.Name = "Large";
    system.ApplyTypeDefaults();
    TKALD_cgroup& group = system.AddChannelGroup();
    group.Name = "All";
    for (int i = 0; i < 2500; ++i) {
        TKALD_channel& channel = group.AddChannel();
        channel.Name = "Channel " + IntToStr(i);
        // substr applies to the number alone, before the '0' is put in front. The number has seven
        // digits throughout: i = 1 gives "01440125" and i = 2499 gives "01752375".
        channel.Frequency = '0' + IntToStr(1440000 + i * 125).substr(0, 7);
        channel.Step = "1250";
    }
    TStringList lines;
    AnsiString error;
    WriteSystemFile(system, lines, error);
    return lines;
}

// Both members are built before the constructor's body runs, so the host is already set when the
// form is created. They go in reverse order: the host is taken back first, then the application
// ends.
struct Editor {
    Editor() { application.CreateForm(Frm_Sys_Editor); }
    TApplication application;
    BenchHost host;
};

void BM_OpenLargeSystem(benchmark::State& state)
{
    Editor editor;
    const TStringList lines = LargeSystemLines();
    for (auto _ : state) {
        Frm_Sys_Editor->OpenSystem("Large", &lines);
        // Handles the events that opening left in the queue, so their work counts as part of the
        // opening.
        QApplication::processEvents();
        state.PauseTiming();
        // Closes the system untimed, so that each round opens it anew.
        Frm_Sys_Editor->M_F_ExitClick(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargeSystem)->Unit(benchmark::kMillisecond);

void BM_SaveLargeSystem(benchmark::State& state)
{
    Editor editor;
    const TStringList lines = LargeSystemLines();
    // Opened once, outside the loop, so that only saving is timed.
    Frm_Sys_Editor->OpenSystem("Large", &lines);
    for (auto _ : state) {
        Frm_Sys_Editor->M_F_SaveClick(nullptr);
        benchmark::DoNotOptimize(editor.host.lines.Count());
    }
    // Compares the number of lines, not their text, and only for the last save. A save that never
    // reached the host would leave no lines and show up here as well.
    if (editor.host.lines.Count() != lines.Count()) state.SkipWithError("the saved system lost lines");
}
BENCHMARK(BM_SaveLargeSystem)->Unit(benchmark::kMillisecond);

}  // namespace
