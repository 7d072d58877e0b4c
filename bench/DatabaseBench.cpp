// Saving a whole read at the model's limits to the database (LimitsData.h: the configuration
// and its 200 system files, each written safely through a temporary file and a rename), and
// reading the database back (the configuration file and every system file it names).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "bench/LimitsData.h"
#include "model/ConfigFile.h"
#include "model/ModelTables.h"
#include "model/Names.h"
#include "model/SaveToDatabase.h"
#include "model/SystemFile.h"

namespace {

namespace fs = std::filesystem;

struct TempFolder {
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "kald-dbbench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern + "/";
    }
    ~TempFolder()
    {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string path;
};

// The configuration as a read leaves it: its systems attached under their names.
std::unique_ptr<TKALD_config> ReadConfiguration()
{
    LimitsData data = BuildLimitsData();
    auto config = std::move(data.config);
    config->Systems.Clear();
    for (auto& system : data.systems) {
        system->ScannerName = system->Name;
        const AnsiString name = system->Name;
        config->Systems.AddObject(name, std::move(system));
    }
    return config;
}

void BM_SaveWholeReadToDatabase(benchmark::State& state)
{
    const auto config = ReadConfiguration();
    TempFolder folder;
    fs::create_directory(folder.path + "cfg");
    fs::create_directory(folder.path + "sys");
    TSaveToDatabase save(folder.path + "cfg/", folder.path + "sys/");
    save.Start(*config);
    TSaveChoices choices;
    choices.ConfigNameText = "Limits";
    choices.Replace = true;  // from the second round on, every file is there already
    choices.Ticked.assign(static_cast<size_t>(config->Systems.Count()), true);
    const AnsiString configPath = save.ConfigPath("Limits");
    for (auto _ : state) {
        const AnsiString error = save.SaveSelected(*config, choices, configPath, {});
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["files"] = static_cast<double>(config->Systems.Count() + 1);
}
BENCHMARK(BM_SaveWholeReadToDatabase)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ReadDatabaseBack(benchmark::State& state)
{
    LimitsDatabase db;
    const std::string configPath = db.folder + "Limits.klc";
    db.configLines.SaveToFile(configPath);
    size_t systems = 0;
    for (auto _ : state) {
        TStringList lines;
        if (!lines.LoadFromFile(configPath)) {
            state.SkipWithError("no configuration file");
            break;
        }
        TKALD_config config;
        AnsiString error;
        ReadConfigFile(config, lines, error);
        systems = 0;
        for (int i = 0; i < config.Systems.Count(); ++i) {
            TStringList systemLines;
            if (!systemLines.LoadFromFile(DatabaseFilePath(db.folder, config.Systems.Strings(i), ".kls")))
                continue;
            TKALD_system system;
            ReadSystemFile(system, systemLines, error);
            benchmark::DoNotOptimize(system.Name);
            ++systems;
        }
    }
    if (systems != static_cast<size_t>(MaxSystemsPerConfig())) state.SkipWithError("not every system file was read");
    state.counters["files"] = static_cast<double>(systems + 1);
}
BENCHMARK(BM_ReadDatabaseBack)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
