/*
 * Starts the main form against a chosen settings file, checks the fields it holds, ends the
 * program and compares the file left behind with an expected one. A table of cases feeds one
 * parameterised test, and a second fixture covers a settings path that cannot be written. Order
 * matters in both: the settings path must be prepared before the form is made, because the fields
 * are checked right after its creation, and the results of writing can be checked only after
 * EndProgram.
 */
#include "app/KALD_Main.h"
#include "tests/app/ProgramFixture.h"

#include <sys/stat.h>

namespace {

// One row of the table below. The rows are filled by position, so a field added or moved here must
// be added or moved in every SettingsCase as well.
struct SettingsCase {
    const char* name;
    const char* file;  // fixture read at start; "<none>" for no file at all
    // Fixture that the settings file must equal after the program has ended.
    const char* rewritten;
    // what the fields hold after reading
    const char* port;
    int baud;
    const char* simulation;
    bool replyTimeout;
    bool autoLoad;
    const char* systemName;
    const char* configFolder;
    bool warnOverwrite;
    bool dbTimeStamp;
    bool logEnabled;
    bool logFrequent;
    int stsTimer;
    int sendTime, pauseTime, cutoffTime, preamble1, preamble2, pcVolume;
};

class SettingsFileTest : public ProgramFixture, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFileTest, ReadsThenRewritesExactly)
{
    const SettingsCase& c = GetParam();
    if (std::string(c.file) != "<none>") WriteFile(IniPath(), Fixture(c.file));
    // The form belongs to the application, so the test does not delete it.
    auto* main = NewForm<TFrm_KALD>(application.get());
    EXPECT_EQ(main->PortName, c.port);
    EXPECT_EQ(main->BaudRate, c.baud);
    EXPECT_EQ(main->Simulation, c.simulation);
    EXPECT_EQ(main->ReplyTimeout, c.replyTimeout);
    EXPECT_EQ(main->AutoLoad, c.autoLoad);
    EXPECT_EQ(main->SystemName, c.systemName);
    EXPECT_EQ(main->ConfigFolder, c.configFolder);
    EXPECT_EQ(main->WarnOverwrite, c.warnOverwrite);
    EXPECT_EQ(main->DBTimeStamp, c.dbTimeStamp);
    EXPECT_EQ(main->LogEnabled, c.logEnabled);
    EXPECT_EQ(main->LogFrequent, c.logFrequent);
    EXPECT_EQ(main->StsTimer, c.stsTimer);
    EXPECT_EQ(main->TransceiverSendTime, c.sendTime);
    EXPECT_EQ(main->TransceiverPauseTime, c.pauseTime);
    EXPECT_EQ(main->TransceiverCutoffTime, c.cutoffTime);
    // This one is 0 in every case, whatever the file says, and so has no field in the table.
    EXPECT_EQ(main->VoxSetupTime, 0);
    EXPECT_EQ(main->Preamble1, c.preamble1);
    EXPECT_EQ(main->Preamble2, c.preamble2);
    EXPECT_EQ(main->PCVolume, c.pcVolume);
    EXPECT_EQ(main->IniFileName, IniPath());
    EXPECT_EQ(main->ProgramFolder, DataFolder());
    EXPECT_EQ(main->SettingsFolder, SettingsFolder());
    EndProgram();
    EXPECT_EQ(ReadFile(IniPath()), Fixture(c.rewritten));
    EXPECT_TRUE(boxes.Shown().empty());
}

// A missing and an empty file must give the same defaults and the same rewritten file. In
// EveryKeySet each value differs from its default, for example 57600 against 115200, so a key that
// was not read would show up.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileTest,
    ::testing::Values(
        SettingsCase{"NoFile", "<none>", "empty.rewritten.INI", "COM1", 115200, "", true, true,
                     "QM740C001", "", true, true, false, false, 130, 3, 5, 3, 150, 20, 50},
        SettingsCase{"EmptyFile", "empty.INI", "empty.rewritten.INI", "COM1", 115200, "", true,
                     true, "QM740C001", "", true, true, false, false, 130, 3, 5, 3, 150, 20, 50},
        SettingsCase{"EveryKeySet", "every-key-set.INI", "every-key-set.rewritten.INI",
                     "/dev/ttyUSB0", 57600, "replies.txt", false, false, "Home", "/data/klc/",
                     false, false, true, true, 250, 4, 6, 2, 100, 10, 70},
        SettingsCase{"BadNumbersAndNoInOtherCases", "bad-numbers.INI", "bad-numbers.rewritten.INI",
                     "COM1", 115200, "", true, true, "QM740C001", "", true, true, true, false, 0, 3,
                     5, 3, 150, 20, 80},
        SettingsCase{"SpeedZeroAndCapitals", "speed-zero.INI", "speed-zero.rewritten.INI", "COM1",
                     115200, "", false, true, "QM740C001", "", true, true, true, true, 0, 3, 5, 3,
                     150, 20, 50}),
    [](const auto& info) { return std::string(info.param.name); });

class SettingsFailures : public ProgramFixture {};

TEST_F(SettingsFailures, ASettingsFileThatCannotBeWrittenIsReportedOnceAndTheEndGoesOn)
{
    // A folder at the file's path makes the write fail whatever rights the user running the test
    // has.
    ASSERT_TRUE(std::filesystem::create_directories(IniPath()));  // a folder where the file should be
    auto* main = NewForm<TFrm_KALD>(application.get());
    EXPECT_EQ(main->PortName, "COM1");
    EndProgram();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // rfind with position 0 tests for a prefix; the text after the colon, the cause of the
    // failure, is left open.
    EXPECT_EQ(boxes.Texts()[0].rfind("Cannot write the settings file " + IniPath() + ": ", 0), 0u)
        << boxes.Texts()[0];
}

}  // namespace
