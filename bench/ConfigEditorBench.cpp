// The configuration editor at the model's limits on the offscreen platform: opening a
// configuration (reading its lines, loading every page and showing them) and saving it (the
// pages back into the configuration and the file's lines). Each should stay well under 100 ms.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "editors/EditorHost.h"
#include "editors/forms/Edit_Config.h"
#include "model/ConfigFile.h"
#include "model/ModelTables.h"
#include "platform/qt/Application.h"

namespace {

// Stands in for the program around the editor and answers without dialogs: a configuration save is
// written to lines in memory, a system save is refused, and both close questions get true. It is
// the global editor host from construction to destruction, so only one should exist at a time.
class BenchHost : public TEditorHost {
public:
    explicit BenchHost(AnsiString systems) : systems_(std::move(systems)) { SetEditorHost(this); }
    ~BenchHost() override { SetEditorHost(nullptr); }
    void AddLog(std::string_view) override {}
    bool AskSaveConfig(AnsiString&, TKALD_config* config) override
    {
        AnsiString error;
        // The lines stay in written, so the cost of building the file's text is part of a save,
        // but no disk access for it is.
        WriteConfigFile(*config, written, error);
        return true;
    }
    bool AskSaveSystem(AnsiString&, TKALD_system*) override { return false; }
    bool CloseConfigEditor(AnsiString&, TKALD_config*, bool) override { return true; }
    bool CloseSystemEditor(AnsiString&, TKALD_system*, bool) override { return true; }
    TDatabaseFolder ConfigDatabaseFolder() const override { return TDatabaseFolder("", ".klc"); }
    // Points at the rig's temporary folder, where the system files for the benchmark lie.
    TDatabaseFolder SystemDatabaseFolder() const override { return TDatabaseFolder(systems_, ".kls"); }
    void PrintLines(const TStringList&) override {}
    void ShowHelp() override {}
    void ShowAbout() override {}

    TStringList written;

private:
    AnsiString systems_;
};

AnsiString Numbered(const char* prefix, int n)
{
    AnsiString text = IntToStr(n);
    // Pads to three digits: 7 gives "007" and 42 gives "042". The min keeps the unsigned
    // subtraction from wrapping when the number has more than three digits.
    return prefix + AnsiString(3 - std::min<size_t>(3, text.size()), '0') + text;
}

// Every list as long as the model lets a configuration be: its systems, each with locked-out
// IDs and group quick keys, and locked-out frequencies.
TStringList ConfigAtTheLimits()
{
    TKALD_config config;
    config.ApplyDefaults();
    for (int s = 0; s < MaxSystemsPerConfig(); ++s) {
        const AnsiString name = Numbered("System ", s);
        config.Systems.Add(name);
        config.GroupQuickKeys.Add("\"" + name + "\",1010101010");
        // Ten IDs per system, 1000 to 1009, the same ones under each name.
        for (int id = 0; id < 10; ++id) config.LockedOutTgids.Add("\"" + name + "\"," + IntToStr(1000 + id));
    }
    // Runs from 40000000 to 40062375 in steps of 125. These have eight digits already, so substr
    // cuts nothing off.
    for (int f = 0; f < 500; ++f) config.LockedOutFrequencies.Add(IntToStr(40000000 + 125 * f).substr(0, 8));
    TStringList lines;
    AnsiString error;
    WriteConfigFile(config, lines, error);
    return lines;
}

// Holds what both benchmarks need: a folder of system files, the host, the application with its
// forms, and the configuration's lines. The order of the members matters: application is declared
// after host and so is destroyed before it, while the host is still set.
struct EditorRig {
    EditorRig()
    {
        // mkdtemp writes the folder's final name over the X's, so the pattern must be a writable
        // array. Each rig gets a folder of its own.
        char pattern[] = "/tmp/kald-bench-systems-XXXXXX";
        folder = AnsiString(mkdtemp(pattern)) + "/";
        // The step of 2 gives a file only to the even numbers: "System 000" has one, "System 001"
        // has none. The configuration names both, so the editor meets systems that are in the
        // database folder and systems that are not.
        for (int s = 0; s < MaxSystemsPerConfig(); s += 2) {
            TStringList system;
            system.Add("// system");
            system.SaveToFile(folder + Numbered("System ", s) + ".kls");
        }
        // The host must be set before the forms are created and needs the folder's name, so it
        // comes between the two.
        host = std::make_unique<BenchHost>(folder);
        application.CreateForm(mainForm);
        application.CreateForm(editor);
        // Shown once here, so the first showing of the window is not part of the measured time.
        editor->Show();
        lines = ConfigAtTheLimits();
    }
    // Runs before the members are destroyed, so the folder is already gone when the forms and the
    // host go.
    ~EditorRig() { std::filesystem::remove_all(folder); }

    AnsiString folder;
    std::unique_ptr<BenchHost> host;
    TApplication application;
    TForm* mainForm = nullptr;
    TFrm_Edit_Config* editor = nullptr;
    TStringList lines;
};

void BM_OpenConfigAtTheLimits(benchmark::State& state)
{
    EditorRig rig;
    for (auto _ : state) {
        rig.editor->OpenConfig("Limits", &rig.lines);
        // Handles the events that opening left in the queue, so that the work they cause counts in
        // this pass and doesn't pile up for later ones.
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(rig.editor->Config.get());
}
BENCHMARK(BM_OpenConfigAtTheLimits)->Unit(benchmark::kMillisecond);

// The configuration is opened once, outside the loop, so only saving is timed.
void BM_SaveConfigAtTheLimits(benchmark::State& state)
{
    EditorRig rig;
    rig.editor->OpenConfig("Limits", &rig.lines);
    for (auto _ : state) {
        // Flips one check box before each save, so the pages always differ from what the previous
        // pass saved.
        rig.editor->Misc->CX_bsv->SetChecked(!rig.editor->Misc->CX_bsv->Checked());
        rig.editor->M_SaveClick(nullptr);
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(rig.host->written.Count());
}
BENCHMARK(BM_SaveConfigAtTheLimits)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which chooses its platform when it is constructed. A platform
    // already set in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt needs the application object before any widget, and the rigs create theirs while the
    // benchmarks run.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the arguments it knows; one that is left over ends the program with 1
    // before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
