#include "model/ConfigReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/ConfigFile.h"
#include "model/ModelTables.h"
#include "platform/core/AtomicFile.h"

namespace {

std::string DataPath(const std::string& name) { return std::string(KALD_TEST_DATA_DIR) + "/" + name; }

TStringList Report(const TKALD_config& config, ConfigSectionIndexes& sections)
{
    TStringList lines;
    BuildConfigReport(config, lines, sections);
    return lines;
}

// Compares line by line with an expected-text file (one report line per file line, tabs as
// they are). KALD_WRITE_EXPECTED=1 writes the file instead, for review of a deliberate change.
void ExpectReport(const TStringList& lines, const std::string& name)
{
    if (const char* write = std::getenv("KALD_WRITE_EXPECTED"); write && std::string(write) == "1") {
        AnsiString text;
        for (const AnsiString& line : lines) text += line + "\n";
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(DataPath(name), text, error)) << error;
    }
    TStringList expected;
    ASSERT_TRUE(expected.LoadFromFile(DataPath(name)));
    for (int i = 0; i < std::max(lines.Count(), expected.Count()); ++i)
        EXPECT_EQ(lines.Strings(i), expected.Strings(i)) << name << " line " << i + 1;
    EXPECT_EQ(lines.Count(), expected.Count());
}

ConfigSectionIndexes Zeroed()
{
    ConfigSectionIndexes sections{};
    return sections;
}

TEST(ConfigReport, DefaultsMatchTheExpectedReport)
{
    TKALD_config config;
    config.ApplyDefaults();
    ConfigSectionIndexes sections = Zeroed();
    const TStringList lines = Report(config, sections);
    ExpectReport(lines, "report_defaults.txt");

    EXPECT_EQ(sections[0], 10);
    const char* titles[] = {"General Search Settings", "Close Call", "Custom Search", "Service Search",
                            "Tone Out", "Weather Search", "Miscellaneous Settings",
                            "Locked Out Frequencies\tNone", "Locked Out TGID \tNone",
                            "Active System Quick Keys =\t0, 1, 2, 3, 4"};
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(lines.Strings(sections[static_cast<size_t>(11 + s)]), titles[s]) << "section " << s;
}

TEST(ConfigReport, AFilledConfigurationMatchesTheExpectedReport)
{
    TStringList file;
    ASSERT_TRUE(file.LoadFromFile(DataPath("filled_extended.klc")));
    TKALD_config config;
    AnsiString error;
    ReadConfigFile(config, file, error);
    config.MemoryUsed = "045";
    config.UnusedMemoryBlocks = "1234";
    ConfigSectionIndexes sections = Zeroed();
    sections[3] = 77;  // the caller's own elements are not touched
    const TStringList lines = Report(config, sections);
    ExpectReport(lines, "report_filled.txt");
    EXPECT_EQ(sections[3], 77);
    EXPECT_EQ(lines.Strings(sections[18]), "Locked Out Frequencies");
    EXPECT_EQ(lines.Strings(sections[19]), "Locked Out TGID list");
    EXPECT_EQ(lines.Strings(sections[20]), "Active System Quick Keys =\t1, 2, 3, 4, 5");
}

TEST(ConfigReport, IndexesCountTheLinesTheCallerPutBefore)
{
    TKALD_config config;
    config.ApplyDefaults();
    TStringList lines;
    lines.Add("Configuration Name = Home");
    lines.Add("");
    ConfigSectionIndexes sections = Zeroed();
    BuildConfigReport(config, lines, sections);
    EXPECT_EQ(lines.Strings(0), "Configuration Name = Home");
    EXPECT_EQ(lines.Strings(sections[11]), "General Search Settings");
    EXPECT_EQ(sections[11], 2 + 7);
}

TEST(ConfigReport, TheTgidSectionFollowsTheModelStoredInTheConfiguration)
{
    for (const char* model : {"QM740C", "N/A", "", "XKLM582P", "RV615"}) {
        SCOPED_TRACE(model);
        TKALD_config config;
        config.ApplyDefaults();
        config.Model = model;
        ConfigSectionIndexes sections = Zeroed();
        sections[19] = 55;
        const TStringList lines = Report(config, sections);
        const bool shown = lines.IndexOf("Locked Out TGID \tNone") >= 0;
        EXPECT_EQ(shown, std::string(model) != "RV615");
        if (!shown) {
            EXPECT_EQ(sections[19], 0);
        }
    }
}

struct MemoryCase {
    const char* name;
    const char* text;
    const char* shown;
};

class MemoryUsedTest : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryUsedTest, ShowsAPercentageOrNA)
{
    TKALD_config config;
    config.MemoryUsed = GetParam().text;
    ConfigSectionIndexes sections = Zeroed();
    const TStringList lines = Report(config, sections);
    EXPECT_EQ(lines.Strings(4), AnsiString("Memory Used          \t") + GetParam().shown);
    EXPECT_EQ(lines.Strings(5), "Unused Memory Blocks \tN/A");
}

INSTANTIATE_TEST_SUITE_P(Figures, MemoryUsedTest,
                         ::testing::Values(MemoryCase{"Plain", "45", "45%"}, MemoryCase{"LeadingZero", "045", "45%"},
                                           MemoryCase{"Word", "lots", "N/A"}, MemoryCase{"Empty", "", "N/A"},
                                           MemoryCase{"TrailingBlank", "45 ", "N/A"}),
                         [](const ::testing::TestParamInfo<MemoryCase>& info) { return info.param.name; });

TEST(ConfigReport, EverySwitchOffShowsAllBandsOffAndNoBandDefinitionWithoutIndexes)
{
    TKALD_config config;
    config.BroadcastScreen1.fill("0");
    config.BroadcastScreen2.fill("OFF");
    ConfigSectionIndexes sections = Zeroed();
    const TStringList lines = Report(config, sections);
    EXPECT_GE(lines.IndexOf("     Broadcast Screen\tAll bands OFF"), 0);
    EXPECT_LT(lines.IndexOf("     Broadcast Screen Band Definition"), 0);
}

TEST(ConfigReport, QuickKeysWrapAfterFortyCharactersAndGroupKeysListKeyZeroLast)
{
    TKALD_config config;
    config.SystemQuickKeys = "1111111110" "1100000001" + AnsiString(80, '0');
    config.GroupQuickKeys.Add("Fire,1000000001");
    config.GroupQuickKeys.Add("Police");  // no comma: a system name with no keys
    ConfigSectionIndexes sections = Zeroed();
    const TStringList lines = Report(config, sections);
    const int first = sections[20];
    EXPECT_EQ(lines.Strings(first), "Active System Quick Keys =\t1, 2, 3, 4, 5");
    EXPECT_EQ(lines.Strings(first + 1), "\t6, 7, 8, 9, 10, 11, 12");
    EXPECT_EQ(lines.Strings(first + 2), "");
    EXPECT_EQ(lines.Strings(first + 3), "Active Group Quick Keys");
    EXPECT_EQ(lines.Strings(first + 4), "          System File = \tFire");
    EXPECT_EQ(lines.Strings(first + 5), "          Active Keys = \t1, 0");
    EXPECT_EQ(lines.Strings(first + 6), "");
    EXPECT_EQ(lines.Strings(first + 7), "          System File = \tPolice");
    EXPECT_EQ(lines.Strings(first + 8), "          Active Keys = \tNone");
}

TEST(ConfigReport, AnEmptyConfigurationEndsWithItsNoneLinesAndFourEmptyLines)
{
    TKALD_config config;
    ConfigSectionIndexes sections = Zeroed();
    const TStringList lines = Report(config, sections);
    const int n = lines.Count();
    ASSERT_GT(n, 8);
    EXPECT_EQ(lines.Strings(n - 9), "Locked Out Frequencies\tNone");
    EXPECT_EQ(lines.Strings(n - 8), "");
    EXPECT_EQ(lines.Strings(n - 7), "Locked Out TGID \tNone");
    EXPECT_EQ(lines.Strings(n - 6), "");
    EXPECT_EQ(lines.Strings(n - 5), "Active System Quick Keys =\tNone");
    for (int i = n - 4; i < n; ++i) EXPECT_EQ(lines.Strings(i), "");
}

TEST(ConfigReport, ModelsWithoutTheExtendedFeaturesShowTheirOwnLines)
{
    const ScopedCurrentModel model("ZT418N");
    TKALD_config config;
    config.ApplyDefaults();
    ConfigSectionIndexes sections = Zeroed();
    const TStringList lines = Report(config, sections);
    EXPECT_GE(lines.IndexOf("     Pager  Screen\tON"), 0);
    EXPECT_GE(lines.IndexOf("     UHF-TV Screen\tOFF"), 0);
    EXPECT_GE(lines.IndexOf("       VHF HIGH  \tON"), 0);
    EXPECT_LT(lines.IndexOf("Service Search"), 0);
    EXPECT_LT(lines.IndexOf("Tone Out"), 0);
    EXPECT_EQ(sections[14], 0);
    EXPECT_EQ(sections[15], 0);
    EXPECT_GE(lines.IndexOf("  Key Beep\tON"), 0);  // the base models' key beep is a switch
}

}  // namespace
