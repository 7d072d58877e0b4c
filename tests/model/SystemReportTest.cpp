/*
 * Checks the text report that BuildSystemReport makes from a TKALD_system. Systems are read from
 * .kls data files through Load or filled in by hand, and Report turns them into a vector of lines.
 * Some tests compare whole reports or fixed line positions; others ask Has whether a line with a
 * given beginning exists. What the report shows depends on the system type and on the current
 * model, which some tests swap through ScopedCurrentModel.
 */
#include "model/SystemReport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SystemDump.h"
#include "model/ModelTables.h"
#include "model/SystemFile.h"

namespace {

std::string DataPath(const std::string& name) { return std::string(KALD_TEST_DATA_DIR) + "/" + name; }

TStringList FileLines(const std::string& name)
{
    TStringList lines;
    std::string error;
    // EXPECT rather than ASSERT, because the ASSERT macros need a void function and this one
    // returns the lines.
    EXPECT_TRUE(lines.LoadFromFile(DataPath(name), &error)) << error;
    return lines;
}

void Load(TKALD_system& system, const std::string& kls)
{
    AnsiString error;
    ReadSystemFile(system, FileLines(kls), error);
    ASSERT_EQ(error, "");
}

std::vector<AnsiString> Report(const TKALD_system& system)
{
    TStringList lines;
    BuildSystemReport(system, lines);
    return lines.Lines();
}

// rfind with position 0 tries the start of the line only, so leading blanks are part of the match:
// "    Step" does not find "        Step". A prefix without the tab also finds longer labels, so "
// Emergency alert" covers "    Emergency alert mode".
bool Has(const std::vector<AnsiString>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const AnsiString& line) { return line.rfind(prefix, 0) == 0; });
}

struct ReportCase {
    const char* name;
    const char* kls;
    const char* expected;
};

class SystemReportFile : public ::testing::TestWithParam<ReportCase> {};

TEST_P(SystemReportFile, MatchesTheExpectedTextLineForLine)
{
    TKALD_system s;
    Load(s, GetParam().kls);
    const std::vector<AnsiString> expected = FileLines(GetParam().expected).Lines();
    const std::vector<AnsiString> actual = Report(s);
    // Runs to the longer of the two lengths, so a report that is too short or too long fails at
    // each line that has no partner.
    for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i)
        EXPECT_EQ(i < actual.size() ? actual[i] : "<missing>", i < expected.size() ? expected[i] : "<extra>")
            << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemReportFile,
    ::testing::Values(ReportCase{"Conventional", "conventional.kls", "report_conventional.txt"},
                      ReportCase{"MotorolaType1", "motorola_type1_fleet_map.kls", "report_motorola_type1.txt"},
                      ReportCase{"EdacsNarrow", "edacs_narrow.kls", "report_edacs_narrow.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemReport, ConventionalWithOneChannelHas26LinesAndAppends)
{
    TKALD_system s;
    s.Type = "CNV";
    s.AddChannelGroup().AddChannel();
    TStringList lines;
    lines.Add("heading");
    BuildSystemReport(s, lines);
    // One heading line that was there before plus 26 report lines; index 26 is the blank line that
    // closes the report.
    ASSERT_EQ(lines.Count(), 27);
    EXPECT_EQ(lines[0], "heading");
    EXPECT_EQ(lines[1], "System Data");
    EXPECT_EQ(lines[26], "");
}

TEST(SystemReport, LeavesTheSystemAsItWas)
{
    TKALD_system s;
    Load(s, "ltr.kls");
    const std::string before = DumpSystem(s);
    Report(s);
    EXPECT_EQ(DumpSystem(s), before);
}

TEST(SystemReport, RacingShowsCarNumberAndDriverCutFromTheGroupName)
{
    TKALD_system s;
    Load(s, "racing.kls");
    const auto lines = Report(s);
    // Stops the test before the fixed indexes below, up to 11, could run past the end.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[7], "    Data Skip\tON");
    EXPECT_EQ(lines[9], "  Car Information");
    EXPECT_EQ(lines[10], "    Car Number\t003");
    EXPECT_EQ(lines[11], "    Driver Name\tDale Sr");
    // The name keeps its trailing blank, and count compares whole lines, so a trimmed name would
    // give 0.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    Driver Name\tJeff Gordon "), 1);
    EXPECT_FALSE(Has(lines, "        Name"));
    EXPECT_FALSE(Has(lines, "  Channel Group"));

    TKALD_system shortName;
    shortName.Type = "RACE";
    // A one-character name goes wholly to the car number and leaves the driver name empty.
    shortName.AddChannelGroup().Name = "7";
    const auto cut = Report(shortName);
    EXPECT_EQ(cut[10], "    Car Number\t7");
    EXPECT_EQ(cut[11], "    Driver Name\t");
}

TEST(SystemReport, MotorolaP25HasNoStatusBitEndCodeOrControlChannelLines)
{
    TKALD_system s;
    s.Type = "MP25";
    const auto lines = Report(s);
    EXPECT_TRUE(Has(lines, "    I-CALL\t"));
    EXPECT_TRUE(Has(lines, "    Emergency alert mode\t"));
    EXPECT_FALSE(Has(lines, "    Motorola S bit"));
    EXPECT_FALSE(Has(lines, "    Motorola END code"));
    EXPECT_FALSE(Has(lines, "    Control Channel only"));
}

TEST(SystemReport, ScatShowsFrequenciesUnnumberedAndNoTalkGroups)
{
    TKALD_system s;
    Load(s, "edacs_scat.kls");
    // Gives the system a talk group to leave out, so the missing heading below comes from the
    // system type and not from an empty list.
    s.AddTalkGroup().AddTgid();
    const auto lines = Report(s);
    EXPECT_FALSE(Has(lines, "    EDACS AFS/Decimal"));
    EXPECT_FALSE(Has(lines, "    Emergency alert"));
    EXPECT_TRUE(Has(lines, "    I-CALL\tOFF"));
    EXPECT_FALSE(Has(lines, "    LCN"));
    EXPECT_FALSE(Has(lines, "  Talk Group"));
    const std::vector<AnsiString> tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, (std::vector<AnsiString>{"", "  System Frequencies", "                 \t 866.0000 MHz",
                                             "        Status\tUNLOCKED", ""}));
}

TEST(SystemReport, NoSystemFrequenciesNoTitle)
{
    TKALD_system s;
    s.Type = "M82S";
    EXPECT_FALSE(Has(Report(s), "  System Frequencies"));
}

TEST(SystemReport, FleetMapWithAPresetShowsOnlyThePreset)
{
    TKALD_system s;
    s.Type = "M81P";
    // The stored preset counts from 0, so "3" is shown as Preset 4. The blocks are filled as well,
    // so their absence shows that the preset wins.
    s.FleetMapPreset = "3";
    s.FleetMapBlock.fill("11");
    const auto lines = Report(s);
    const auto at = std::find(lines.begin(), lines.end(), "  Fleet Map");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "    Preset\tPreset 4");
    EXPECT_EQ(*(at + 2), "");
    EXPECT_FALSE(Has(lines, "    Block"));
}

TEST(SystemReport, BandPlanBlock)
{
    TKALD_system s;
    Load(s, "motorola_type2_band_plan.kls");
    const auto lines = Report(s);
    const auto at = std::find(lines.begin(), lines.end(), "  Band Plan");
    ASSERT_NE(at, lines.end());
    // Heading, three plans of base, step and offset, and a closing blank line: 1 + 9 + 1 = 11. The
    // empty third plan keeps its labels, and its base keeps the unit.
    const std::vector<AnsiString> block(at, at + 11);
    EXPECT_EQ(block, (std::vector<AnsiString>{"  Band Plan", "    Base1\t 136.0000 MHz", "    Step1\t 5.0 kHz",
                                              "    Offset1\t380", "    Base2\t 150.0000 MHz",
                                              "    Step2\t 6.25kHz", "    Offset2\t0", "    Base3\t MHz",
                                              "    Step3\t", "    Offset3\t", ""}));
}

TEST(SystemReport, ModelWithoutThe582SeriesFeature)
{
    // Declared ahead of the systems so that loading and reporting both run under this model.
    ScopedCurrentModel model("ZT418N");
    TKALD_system c;
    Load(c, "conventional.kls");
    const auto cnv = Report(c);
    EXPECT_TRUE(Has(cnv, "        Step\tAUTO"));
    EXPECT_TRUE(Has(cnv, "        Step\t12.5k"));
    EXPECT_TRUE(Has(cnv, "        Alert\tOFF"));
    EXPECT_FALSE(Has(cnv, "        Alert Mode"));

    TKALD_system t;
    Load(t, "motorola_type1_fleet_map.kls");
    const auto trunked = Report(t);
    // The tab ends the label here, so an "Emergency alert mode" line can't satisfy this check.
    EXPECT_TRUE(Has(trunked, "    Emergency alert\tEnabled"));
    EXPECT_FALSE(Has(trunked, "    Emergency alert mode"));
    EXPECT_FALSE(Has(trunked, "    Modulation"));
    EXPECT_FALSE(Has(trunked, "        Status"));
    EXPECT_TRUE(Has(trunked, "        Alert\tOFF"));
}

TEST(SystemReport, ModelWithTheP25FeatureShowsTheThreshold)
{
    ScopedCurrentModel model("KLM582P");
    TKALD_system s;
    s.Type = "MV2";
    s.P25Mode = "MAN";
    s.P25Level = "12";
    auto lines = Report(s);
    const auto at = std::find(lines.begin(), lines.end(), "    Apco P25 threshold\tMANUAL  Level=12");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at - 1), "");
    EXPECT_EQ(*(at + 1), "");

    s.P25Mode = "DFLT";
    // Level 12 is still stored; in DFLT mode the report leaves it out.
    lines = Report(s);
    EXPECT_TRUE(Has(lines, "    Apco P25 threshold\tDEFAULT"));
    EXPECT_FALSE(Has(lines, "    Apco P25 threshold\tDEFAULT  Level"));
}

}  // namespace
