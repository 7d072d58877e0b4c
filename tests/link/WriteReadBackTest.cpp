// What a serial write leaves in the simulated scanner is what a scanner read then gives back.
#include "link/ConfigCommands.h"
#include "link/SystemCommands.h"
#include "model/SystemFile.h"
#include "tests/link/ReadRig.h"
#include "tests/link/WriteRig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

// Pairs the name used in the configuration with the stem of the fixture file. The order matters:
// systems are written in this order, and the test of every type compares by index.
const std::vector<std::pair<std::string, std::string>> kFixtureFiles{
    {"conventional", "conventional"},      {"racing", "racing"},
    {"edacs narrow", "edacs_narrow"},      {"edacs wide", "edacs_wide"},
    {"edacs scat", "edacs_scat"},          {"ltr", "ltr"},
    {"motorola 1", "motorola_type1_fleet_map"}, {"motorola 2", "motorola_type2_band_plan"}};

std::string FixturePath(const std::string& file)
{
    return std::string(KALD_TEST_DATA_DIR) + "/../../model/data/" + file + ".kls";
}

Strings Lines(const TStringList& list) { return Strings(list.begin(), list.end()); }

// Systems are compared by the commands they produce, so a difference counts exactly when it would
// change what is sent to the scanner.
Strings SystemCommands(const TKALD_system& system)
{
    TStringList commands;
    BuildSystemCommands(system, commands);
    return Lines(commands);
}

Strings ConfigCommands(const TKALD_config& config)
{
    TStringList commands;
    BuildConfigCommands(config, commands);
    return Lines(commands);
}

std::unique_ptr<TKALD_system> LoadFixture(const std::string& file)
{
    auto system = std::make_unique<TKALD_system>();
    TStringList lines;
    lines.LoadFromFile(FixturePath(file));
    AnsiString error;
    ReadSystemFile(*system, lines, error);
    // The scanner answers a switch sent empty with its own setting.
    if (system->Attenuator.empty()) system->Attenuator = "OFF";
    if (system->ControlChannelOnly.empty()) system->ControlChannelOnly = "OFF";
    if (system->Mfid.empty()) system->Mfid = "0";
    return system;
}

// Writes the systems (erasing or adding), then reads the scanner back over the link.
class WriteThenRead : public testing::Test {
protected:
    // Every call uses a new rig and hands the scanner's contents on through written_. The
    // assertions leave only this method, and written_ is then not updated.
    void Write(const Strings& names, bool erase)
    {
        auto rig = std::make_unique<WriteRig>();
        // Has to happen before the write, so that a second write finds what the first one left.
        // The first call starts with the memory of a new scanner.
        if (written_) rig->checked.Restore(*written_);
        for (const auto& [name, file] : kFixtureFiles)
            std::filesystem::copy_file(FixturePath(file), rig->folder.Path() + name + ".kls");
        rig->Load(ConfigLines(names));
        // Set after Load(), which resets the session and would switch erasing back on.
        rig->session.EraseMemory = erase;
        ASSERT_TRUE(rig->Write());
        ASSERT_EQ(rig->session.WriteState(), 4);
        ASSERT_EQ(rig->writeRec.statuses.back(), "WEND");
        EXPECT_EQ(rig->checked.Faults(), Strings{});
        written_ = std::make_unique<ScannerMemory>(rig->checked.Memory());
    }

    // Needs an earlier Write() that reached its end, since written_ is filled only there. The
    // reference returned points into harness_ and is valid until the next Read() replaces it.
    const TKALD_config& Read()
    {
        harness_ = std::make_unique<ReadHarness>(std::make_unique<MemoryReadRig>());
        harness_->memory = *written_;
        EXPECT_TRUE(harness_->Read());
        EXPECT_TRUE(harness_->reading.ReadComplete);
        // Stands in when no configuration was read, so that the caller's check on the number of
        // systems fails instead of a null pointer being followed.
        static const TKALD_config empty;
        return harness_->reading.Config ? *harness_->reading.Config : empty;
    }

    std::unique_ptr<ScannerMemory> written_;
    std::unique_ptr<ReadHarness> harness_;
};

TEST_F(WriteThenRead, EveryTypeComesBackAsWritten)
{
    Strings names;
    for (const auto& [name, file] : kFixtureFiles) names.push_back(name);
    Write(names, true);
    const TKALD_config& read = Read();
    ASSERT_EQ(read.Systems.Count(), static_cast<int>(kFixtureFiles.size()));
    for (int i = 0; i < read.Systems.Count(); ++i) {
        ASSERT_NE(read.Systems.Objects(i), nullptr);
        EXPECT_EQ(SystemCommands(*read.Systems.Objects(i)),
                  SystemCommands(*LoadFixture(kFixtureFiles[static_cast<size_t>(i)].second)))
            << kFixtureFiles[static_cast<size_t>(i)].first;
    }
    // The settings were written from these same lines, so parsing them again gives the expected
    // side of the comparison.
    TKALD_config written;
    AnsiString error;
    ReadConfigFile(written, ConfigLines(names), error);
    EXPECT_EQ(ConfigCommands(read), ConfigCommands(written));
}

TEST_F(WriteThenRead, AWriteWithoutErasingKeepsWhatWasThere)
{
    Write({"conventional", "ltr"}, true);
    Write({"racing"}, false);
    const TKALD_config& read = Read();
    ASSERT_EQ(read.Systems.Count(), 3);
    // The added system is expected after the ones already there. For these three the name and the
    // file stem are the same, so one list serves for both.
    const Strings files{"conventional", "ltr", "racing"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SystemCommands(*read.Systems.Objects(i)),
                  SystemCommands(*LoadFixture(files[static_cast<size_t>(i)])))
            << files[static_cast<size_t>(i)];
}

}  // namespace
