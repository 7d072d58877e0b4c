/*
 * Drives the reader and writer of .kls system files through two helpers: Read collects the error
 * text and the log, Write returns the lines and checks that no error came back. Fixture files must
 * survive being read, written and read again, in memory and over a disk file, with DumpSystem as
 * the measure of equality. Other tests feed in short hand-made inputs to pin error texts, layouts,
 * the records of each type and the quoting of awkward texts. FormatVariant 0 is the base layout
 * and 1 the extended one; new systems start at 1, so tests of the base layout set 0 first.
 */
#include "model/SystemFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "SystemDump.h"
#include "model/LinesFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/CommaText.h"

namespace {

// KALD_TEST_DATA_DIR has to be supplied by the build as a string.
std::string DataPath(const std::string& name) { return std::string(KALD_TEST_DATA_DIR) + "/" + name; }

// Gives the file undivided, so a comparison also covers line ends. A failed read marks the test as
// failed but does not stop it; the caller goes on with whatever was returned.
std::string FileBytes(const std::string& name)
{
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(DataPath(name), bytes, error)) << error;
    return bytes;
}

TStringList FileLines(const std::string& name)
{
    TStringList lines;
    std::string error;
    EXPECT_TRUE(lines.LoadFromFile(DataPath(name), &error)) << error;
    return lines;
}

TStringList Lines(std::initializer_list<std::string> lines)
{
    TStringList list;
    for (const auto& line : lines) list.Add(line);
    return list;
}

struct ReadResult {
    AnsiString error;
    std::vector<AnsiString> log;
};

ReadResult Read(TKALD_system& system, const TStringList& lines)
{
    ReadResult result;
    // Seeded so that a reader which never touches the error text fails the tests that expect an
    // empty one.
    result.error = "stale";
    ReadSystemFile(system, lines, result.error, [&](const AnsiString& line) { result.log.push_back(line); });
    return result;
}

TStringList Write(const TKALD_system& system, const TFileStamp& stamp = {})
{
    TStringList lines;
    // A leftover entry: a writer that appended instead of starting afresh would shift every line
    // index and count checked below.
    lines.Add("stale");
    AnsiString error = "stale";
    WriteSystemFile(system, lines, error, stamp);
    EXPECT_EQ(error, "");
    return lines;
}

// ---------------------------------------------------------------------------------------------
// One fixture per type group: read, written byte for byte as it was, read again to the same
// system.

struct FixtureCase {
    // Serves as the test's name suffix and as part of its temporary file name, so it must be
    // unique and plain.
    const char* name;
    const char* file;
    const char* type;
    int startVariant;  // the new system's FormatVariant before the read
    int variant;       // after it
};

class SystemFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(SystemFixture, ReadWriteReadGivesTheSameSystemAndTheSameBytes)
{
    const FixtureCase& c = GetParam();
    TKALD_system first;
    first.FormatVariant = c.startVariant;
    const ReadResult read = Read(first, FileLines(c.file));
    EXPECT_EQ(read.error, "");
    // An empty log shows that the reader met no unknown record in the fixture.
    EXPECT_TRUE(read.log.empty());
    EXPECT_EQ(first.Type, c.type);
    EXPECT_EQ(first.FormatVariant, c.variant);

    const TStringList written = Write(first);
    // Compares the whole text and not single lines, so the line end after the last record counts
    // as well.
    EXPECT_EQ(written.Text(), FileBytes(c.file));

    TKALD_system second;
    // The second read must start from the same variant as the first, because reading can raise it
    // but not lower it. With the default 1, a base layout file would dump "FormatVariant=[1]"
    // against "[0]".
    second.FormatVariant = c.startVariant;
    EXPECT_EQ(Read(second, written).error, "");
    EXPECT_EQ(DumpSystem(second), DumpSystem(first));
}

TEST_P(SystemFixture, SurvivesTheTripThroughADiskFile)
{
    const FixtureCase& c = GetParam();
    TKALD_system first;
    first.FormatVariant = c.startVariant;
    Read(first, FileLines(c.file));

    // The process id and the case name keep test processes that run at the same time out of each
    // other's files.
    const std::string path = std::filesystem::temp_directory_path() /
                             ("kald_system_" + std::to_string(::getpid()) + "_" + c.name + ".kls");
    AnsiString error;
    WriteLinesToFile(Write(first), path, error);
    ASSERT_EQ(error, "");
    TStringList loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    // Removed before the comparison, so a mismatch leaves no file behind.
    std::filesystem::remove(path);

    TKALD_system second;
    second.FormatVariant = c.startVariant;
    Read(second, loaded);
    EXPECT_EQ(DumpSystem(second), DumpSystem(first));
}

// Going from 0 to 1 shows that the file holds at least one extended field; staying at 0 shows that
// it holds none. The row that starts at 1 says nothing about detection, only that the variant is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Types, SystemFixture,
    ::testing::Values(FixtureCase{"Conventional", "conventional.kls", "CNV", 0, 1},
                      FixtureCase{"ConventionalBaseLayout", "conventional_base.kls", "CNV", 0, 0},
                      FixtureCase{"Racing", "racing.kls", "RACE", 0, 1},
                      FixtureCase{"EdacsNarrow", "edacs_narrow.kls", "EDN", 0, 1},
                      FixtureCase{"EdacsWide", "edacs_wide.kls", "EDW", 1, 1},
                      FixtureCase{"EdacsScat", "edacs_scat.kls", "EDS", 0, 1},
                      FixtureCase{"Ltr", "ltr.kls", "LTR", 0, 1},
                      FixtureCase{"MotorolaType1FleetMap", "motorola_type1_fleet_map.kls", "M81S", 0, 1},
                      FixtureCase{"MotorolaType2BandPlan", "motorola_type2_band_plan.kls", "MV2", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemFile, ConventionalFixtureFieldsLandWhereTheyBelong)
{
    TKALD_system s;
    Read(s, FileLines("conventional.kls"));
    EXPECT_EQ(s.Name, "Fire Dept");
    EXPECT_EQ(s.QuickKey, "5");
    EXPECT_EQ(s.EmergencyAlert, "0");
    EXPECT_EQ(s.P25Level, "8");
    // The size checks use ASSERT because the element accesses after them would run out of bounds
    // if the test went on.
    ASSERT_EQ(s.ChannelGroups.size(), 2u);
    const TKALD_cgroup& station = *s.ChannelGroups[0];
    EXPECT_EQ(station.Name, "Station 1");
    EXPECT_EQ(station.QuickKey, "1");
    ASSERT_EQ(station.Channels.size(), 2u);
    const TKALD_channel& tac = *station.Channels[1];
    EXPECT_EQ(tac.Name, "Fire Tac 2");
    EXPECT_EQ(tac.Frequency, "04605750");
    EXPECT_EQ(tac.Step, "1250");
    EXPECT_EQ(tac.Modulation, "NFM");
    EXPECT_EQ(tac.Tone, "D023");
    EXPECT_EQ(tac.ToneLockout, "ON");
    EXPECT_EQ(tac.Lockout, "LOCKOUT");
    EXPECT_EQ(tac.Priority, "OFF");
    EXPECT_EQ(tac.Attenuator, "ON");
    EXPECT_EQ(tac.AlertMode, "3");
    EXPECT_EQ(tac.AlertLevel, "0");
    // A dot is also what a missing or unreadable quick key turns into, as the error cases below
    // show.
    EXPECT_EQ(s.ChannelGroups[1]->QuickKey, ".");
    EXPECT_EQ(s.ChannelGroups[1]->Channels[0]->Name, "{Ch 3}");
}

TEST(SystemFile, TrunkedFixtureFieldsLandWhereTheyBelong)
{
    TKALD_system s;
    Read(s, FileLines("motorola_type2_band_plan.kls"));
    EXPECT_EQ(s.P25Mode, "MAN");
    EXPECT_EQ(s.P25Level, "12");
    EXPECT_EQ(s.IdSearch, "SEARCH");
    EXPECT_EQ(s.EndCode, "Enabled");
    EXPECT_EQ(s.ICall, "ON");
    EXPECT_EQ(s.Modulation, "FM");
    EXPECT_EQ(s.Mfid, "0");
    // The array has a fixed size of nine, so positions without a value in the file stay empty.
    EXPECT_EQ(s.BandPlan, (std::array<AnsiString, 9>{"01360000", "500", "380", "01500000", "625", "0", "", "", ""}));
    ASSERT_EQ(s.Lcns.size(), 1u);
    // This type's frequencies are written without a number, which
    // MotorolaFrequenciesAreWrittenWithoutNumbers pins on the writing side.
    EXPECT_EQ(s.Lcns[0]->LcnNumber, "");
    EXPECT_EQ(s.Lcns[0]->Frequency, "01521250");

    TKALD_system t;
    Read(t, FileLines("motorola_type1_fleet_map.kls"));
    EXPECT_EQ(t.FleetMapPreset, "Custom");
    EXPECT_EQ(t.FleetMapBlock, (std::array<AnsiString, 8>{"11", "11", "4", "0", "14", "2", "11", "11"}));
    ASSERT_EQ(t.TalkGroups.size(), 1u);
    ASSERT_EQ(t.TalkGroups[0]->Tgids.size(), 2u);
    const TKALD_tgid& patrol = *t.TalkGroups[0]->Tgids[1];
    EXPECT_EQ(patrol.Tgid, "2384");
    EXPECT_EQ(patrol.AlertLevel, "3");
    EXPECT_EQ(patrol.Priority, "ON");
}

// ---------------------------------------------------------------------------------------------
// What the reader does with files it cannot read whole.

struct ErrorCase {
    const char* name;
    const char* file;
    const char* error;
    std::vector<AnsiString> log;
    // Runs on the system left behind by the read, after the error and log comparisons, to show how
    // much of the file was kept.
    std::function<void(const TKALD_system&)> check;
};

class SystemFileError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SystemFileError, GivesItsErrorTextAndKeepsWhatWasRead)
{
    TKALD_system s;
    // Starts at the base layout, so that a case can tell whether the file raised it.
    s.FormatVariant = 0;
    const ReadResult read = Read(s, FileLines(GetParam().file));
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_EQ(read.log, GetParam().log);
    GetParam().check(s);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SystemFileError,
    ::testing::Values(
        ErrorCase{"UnknownRecordStopsTheRead", "error_unknown_record.kls",
                  "Unrecognizable .kls record : \"Foo12\"",
                  {"Unknown command : Foo,1,2,,,,,,"},
                  [](const TKALD_system& s) {
                      // Records ahead of the unknown one stay in the system. The error text joins
                      // that record's fields without separators, so "Foo", "1" and "2" become
                      // "Foo12", while the log line keeps the commas and is padded with empty
                      // fields.
                      EXPECT_EQ(s.Name, "Park");
                      ASSERT_EQ(s.ChannelGroups.size(), 1u);
                      ASSERT_EQ(s.ChannelGroups[0]->Channels.size(), 1u);
                      EXPECT_EQ(s.ChannelGroups[0]->Channels[0]->Name, "Base");
                  }},
        ErrorCase{"BadFieldsReadAsTheirConvertersDefaults", "error_bad_fields.kls", "", {},
                  [](const TKALD_system& s) {
                      // An unreadable value raises no error: each field falls back to a fixed text
                      // of its own, such as "5" for the hold time and "2" for the delay.
                      EXPECT_EQ(s.QuickKey, ".");
                      EXPECT_EQ(s.HoldTime, "5");
                      EXPECT_EQ(s.Lockout, "UNLOCKED");
                      EXPECT_EQ(s.Attenuator, "OFF");
                      EXPECT_EQ(s.DelayTime, "2");
                      EXPECT_EQ(s.DataSkip, "OFF");
                      EXPECT_EQ(s.EmergencyAlert, "0");
                      EXPECT_EQ(s.EmergencyAlertLevel, "0");
                      EXPECT_EQ(s.P25Mode, "AUTO");
                      EXPECT_EQ(s.P25Level, "8");
                      ASSERT_EQ(s.ChannelGroups.size(), 1u);
                      EXPECT_EQ(s.ChannelGroups[0]->QuickKey, ".");
                      EXPECT_EQ(s.ChannelGroups[0]->Lockout, "UNLOCKED");
                      ASSERT_EQ(s.ChannelGroups[0]->Channels.size(), 1u);
                      const TKALD_channel& c = *s.ChannelGroups[0]->Channels[0];
                      EXPECT_EQ(c.Step, "0");
                      EXPECT_EQ(c.Modulation, "AUTO");
                      EXPECT_EQ(c.Tone, "NONE");
                      EXPECT_EQ(c.ToneLockout, "ON");
                      EXPECT_EQ(c.Lockout, "LOCKOUT");
                      EXPECT_EQ(c.Priority, "OFF");
                      EXPECT_EQ(c.AlertMode, "0");
                      EXPECT_EQ(c.AlertLevel, "0");
                  }},
        ErrorCase{"TruncatedFileReadsTheMissingFieldsAsEmpty", "error_truncated.kls", "", {},
                  [](const TKALD_system& s) {
                      // Fields that are absent count as blank, so a cut-off file does not raise
                      // the layout.
                      EXPECT_EQ(s.FormatVariant, 0);
                      EXPECT_EQ(s.Type, "CNV");
                      EXPECT_EQ(s.Name, "Short");
                      EXPECT_EQ(s.QuickKey, ".");
                      EXPECT_EQ(s.HoldTime, "5");
                      EXPECT_EQ(s.P25Mode, "AUTO");
                      ASSERT_EQ(s.ChannelGroups.size(), 1u);
                      ASSERT_EQ(s.ChannelGroups[0]->Channels.size(), 1u);
                      const TKALD_channel& c = *s.ChannelGroups[0]->Channels[0];
                      // The open quote runs to the end of the line, and no further.
                      EXPECT_EQ(c.Name, "Fire Dis");
                      EXPECT_EQ(c.Frequency, "");
                      // A missing step stays empty, whereas an unreadable one reads as "0" in the
                      // case above. The tone gives "NONE" either way.
                      EXPECT_EQ(c.Step, "");
                      EXPECT_EQ(c.Modulation, "");
                      EXPECT_EQ(c.Tone, "NONE");
                      EXPECT_EQ(c.AlertLevel, "0");
                  }},
        ErrorCase{"BlankLinesAreSkippedAndTheRestIsRead", "error_blank_line.kls", "", {},
                  [](const TKALD_system& s) {
                      ASSERT_EQ(s.ChannelGroups.size(), 2u);
                      EXPECT_EQ(s.ChannelGroups[1]->Name, "Second");
                      ASSERT_EQ(s.ChannelGroups[1]->Channels.size(), 1u);
                      EXPECT_EQ(s.ChannelGroups[1]->Channels[0]->Name, "Two");
                  }},
        ErrorCase{"EmptyFileGivesASystemWithoutType", "error_empty.kls", "", {},
                  [](const TKALD_system& s) {
                      EXPECT_FALSE(s.HasType());
                      // With no lines to read, no field may change. The comparison system needs
                      // variant 0 too, since the dump includes it and the system under test
                      // started there.
                      EXPECT_EQ(DumpSystem(s), [] {
                          TKALD_system fresh;
                          fresh.FormatVariant = 0;
                          return DumpSystem(fresh);
                      }());
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemFile, AnErrorTextFromAnEarlierReadIsCleared)
{
    TKALD_system s;
    AnsiString error = "old";
    // The empty list shows that the text is cleared even when there is no line to process. The log
    // callback is optional and left out here.
    ReadSystemFile(s, TStringList(), error);
    EXPECT_EQ(error, "");
}

TEST(SystemFile, CommentsAndKeywordsInAnyLetterCase)
{
    TKALD_system s;
    // The comment is recognised despite its leading blanks and is not split at its commas.
    // Keywords match in any letter case, after a leading blank, and inside quotes.
    const ReadResult read = Read(s, Lines({"  \t// a comment, with commas", "systemct,CNV,a", "SYSTEMCT,CNV,b",
                                           " CGROUP,g", "\"channel\",c"}));
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(s.Name, "b");  // a second SystemCT overwrites the first
    ASSERT_EQ(s.ChannelGroups.size(), 1u);
    ASSERT_EQ(s.ChannelGroups[0]->Channels.size(), 1u);
    EXPECT_EQ(s.ChannelGroups[0]->Channels[0]->Name, "c");
}

TEST(SystemFile, MembersBeforeTheirGroupAreDropped)
{
    TKALD_system s;
    // The orphans are dropped without an error and are not attached to a group that follows. An
    // FGroup record does not count as a group for the TGID after it either.
    const ReadResult read = Read(s, Lines({"Channel,orphan", "TGID,orphan,1", "FGroup,\"System Frequency\"",
                                           "TGroup,t", "TGID,kept,2"}));
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(s.ChannelGroups.empty());
    ASSERT_EQ(s.TalkGroups.size(), 1u);
    ASSERT_EQ(s.TalkGroups[0]->Tgids.size(), 1u);
    EXPECT_EQ(s.TalkGroups[0]->Tgids[0]->Name, "kept");
}

TEST(SystemFile, ALineOfCommasIsAnUnknownRecord)
{
    TKALD_system s;
    // The line ",x" is not blank, so it is not skipped like an empty line; its keyword is the
    // empty text, which matches no record. The read stops there and the CGroup after it is lost.
    const ReadResult read = Read(s, Lines({"SystemCT,CNV,a", ",x", "CGroup,lost"}));
    EXPECT_EQ(read.error, "Unrecognizable .kls record : \"x\"");
    EXPECT_EQ(read.log, std::vector<AnsiString>{"Unknown command : ,x,,,,,,"});
    EXPECT_TRUE(s.ChannelGroups.empty());
}

// ---------------------------------------------------------------------------------------------
// The layouts.

struct VariantCase {
    const char* name;
    std::string line;
    int variant;
};

class LayoutDetection : public ::testing::TestWithParam<VariantCase> {};

TEST_P(LayoutDetection, ASingleNonBlankExtendedFieldMeansTheExtendedLayout)
{
    TKALD_system s;
    s.FormatVariant = 0;
    // The tested line comes last because a Channel or TGID needs its group in front of it; without
    // one it would be dropped and could not raise the layout. The SystemCT line here has just the
    // ten base fields.
    Read(s, Lines({"SystemCT,CNV,a,.,2,UNLOCKED,OFF,2,OFF,Disabled", "CGroup,g", "TGroup,t", GetParam().line}));
    EXPECT_EQ(s.FormatVariant, GetParam().variant);
}

// Each row but the first two fills one field beyond the base record. SystemCT has ten base fields,
// so the level is its 11th and the P25 level its 13th, reached over two empty ones. A blank and a
// tab in the 11th field do not count as filled.
INSTANTIATE_TEST_SUITE_P(
    Fields, LayoutDetection,
    ::testing::Values(VariantCase{"BaseRecordsOnly", "Channel,c,01510000,0,FM,NONE,OFF,UNLOCKED,OFF,OFF,OFF", 0},
                      VariantCase{"BlankExtendedField", "SystemCT,CNV,a,.,2,UNLOCKED,OFF,2,OFF,0,\" \t\"", 0},
                      VariantCase{"SystemCTLevel", "SystemCT,CNV,a,.,2,UNLOCKED,OFF,2,OFF,0,0", 1},
                      VariantCase{"SystemCTP25Level", "SystemCT,CNV,a,.,2,UNLOCKED,OFF,2,OFF,0,,,8", 1},
                      VariantCase{"SystemTModulation", "SystemT,SEARCH,Disabled,Enabled,DECIMAL,OFF,OFF,FM", 1},
                      VariantCase{"SystemTMfid", "SystemT,SEARCH,Disabled,Enabled,DECIMAL,OFF,OFF,,MODE1", 1},
                      VariantCase{"ChannelAlertLevel", "Channel,c,01510000,0,FM,NONE,OFF,UNLOCKED,OFF,OFF,OFF,1", 1},
                      VariantCase{"LcnStatus", "LCN,1,08510125,UNLOCKED", 1},
                      VariantCase{"TgidAlertLevel", "TGID,n,1,UNLOCKED,OFF,2", 1},
                      VariantCase{"TgidPriority", "TGID,n,1,UNLOCKED,OFF,,ON", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemFile, OrphanChannelDoesNotRaiseTheLayout)
{
    TKALD_system s;
    s.FormatVariant = 0;
    // The same 12th field that raises the layout in the ChannelAlertLevel row has no effect here,
    // because no CGroup precedes the channel.
    Read(s, Lines({"Channel,c,1,0,FM,NONE,OFF,UNLOCKED,OFF,OFF,OFF,1"}));
    EXPECT_EQ(s.FormatVariant, 0);
}

TEST(SystemFile, ReadingNeverLowersTheLayout)
{
    TKALD_system s;
    // A precondition: starting from 0, the check at the end could not tell keeping the variant
    // from lowering it.
    ASSERT_EQ(s.FormatVariant, 1);
    Read(s, FileLines("conventional_base.kls"));
    EXPECT_EQ(s.FormatVariant, 1);
}

TEST(SystemFile, BaseLayoutWritesTheEmergencyAlertAsASwitch)
{
    TKALD_system s;
    s.FormatVariant = 0;
    s.Type = "M82S";
    s.EmergencyAlert = "3";
    const TStringList lines = Write(s);
    const auto fields = SplitCommaText(lines[0]);
    ASSERT_EQ(fields.size(), 10u);
    // The base layout has room only for on or off, so the level is lost on the way: "3" is written
    // as "Enabled" and comes back as "1".
    EXPECT_EQ(fields[9], "Enabled");
    EXPECT_EQ(SplitCommaText(lines[1]).size(), 7u);

    TKALD_system back;
    back.FormatVariant = 0;
    Read(back, lines);
    EXPECT_EQ(back.EmergencyAlert, "1");
    EXPECT_EQ(back.FormatVariant, 0);

    s.EmergencyAlert = "0";
    EXPECT_EQ(SplitCommaText(Write(s)[0])[9], "Disabled");
}

TEST(SystemFile, FieldCountsPerLayout)
{
    for (int variant : {0, 1}) {
        TKALD_system s;
        s.FormatVariant = variant;
        // This type writes neither a Fleet-Map nor a Band-Plan record, which makes the six lines
        // SystemCT, SystemT, FGroup, LCN, TGroup and TGID.
        s.Type = "LTR";
        s.AddLcn().LcnNumber = "1";
        s.AddTalkGroup().AddTgid();
        const TStringList lines = Write(s);
        ASSERT_EQ(lines.Count(), 6) << variant;
        const bool ext = variant == 1;
        EXPECT_EQ(SplitCommaText(lines[0]).size(), ext ? 13u : 10u);
        EXPECT_EQ(SplitCommaText(lines[1]).size(), ext ? 9u : 7u);
        EXPECT_EQ(lines[2], "FGroup,\"System Frequency\"");
        EXPECT_EQ(SplitCommaText(lines[3]).size(), ext ? 4u : 3u);
        // The talk group record is the one here whose length does not depend on the layout.
        EXPECT_EQ(SplitCommaText(lines[4]).size(), 4u);
        EXPECT_EQ(SplitCommaText(lines[5]).size(), ext ? 7u : 5u);

        TKALD_system c;
        c.FormatVariant = variant;
        c.Type = "RACE";
        c.AddChannelGroup().AddChannel();
        const TStringList race = Write(c);
        // The three lines are SystemCT, CGroup and Channel, so index 2 is the channel record.
        ASSERT_EQ(race.Count(), 3);
        EXPECT_EQ(SplitCommaText(race[2]).size(), ext ? 12u : 11u);
    }
}

TEST(SystemFile, RecordsPresentByType)
{
    // Reduces the written lines to their keywords, each followed by a blank, so that one text
    // shows both which records appear and in what order.
    const auto keywords = [](const TKALD_system& s) {
        std::string text;
        for (const auto& line : Write(s)) text += SplitCommaText(line)[0] + " ";
        return text;
    };
    TKALD_system s;
    s.Type = "EDS";
    s.AddTalkGroup().AddTgid();
    s.AddChannelGroup().AddChannel();
    // The system has a talk group and a channel group, but this type writes neither of them.
    EXPECT_EQ(keywords(s), "SystemCT SystemT ");  // no frequencies: no FGroup either
    s.AddLcn();
    EXPECT_EQ(keywords(s), "SystemCT SystemT FGroup LCN ");
    s.Type = "M81P";
    EXPECT_EQ(keywords(s), "SystemCT SystemT Fleet-Map FGroup LCN TGroup TGID ");
    s.Type = "MU2";
    EXPECT_EQ(keywords(s), "SystemCT SystemT Band-Plan FGroup LCN TGroup TGID ");
    // From here only the conventional records are written, although the system still holds its
    // frequency and talk group: the type decides what reaches the file, not the content.
    s.Type = "CNV";
    EXPECT_EQ(keywords(s), "SystemCT CGroup Channel ");
}

TEST(SystemFile, MotorolaFrequenciesAreWrittenWithoutNumbers)
{
    TKALD_system s;
    s.Type = "M92";
    auto& lcn = s.AddLcn();
    lcn.LcnNumber = "5";
    lcn.Frequency = "09351250";
    // Index 3 follows SystemCT, SystemT and FGroup. The number 5 stays in the system and only its
    // field is left empty, so the same entry shows it again once the type changes. A status that
    // was never set is written as "UNLOCKED".
    EXPECT_EQ(Write(s)[3], "LCN,,09351250,UNLOCKED");
    s.Type = "EDW";
    EXPECT_EQ(Write(s)[3], "LCN,5,09351250,UNLOCKED");
}

TEST(SystemFile, NullEntriesAreSkipped)
{
    TKALD_system s;
    s.Type = "CNV";
    s.ChannelGroups.push_back(nullptr);
    // A real group holding only a null channel still writes its own record, so the two lines are
    // SystemCT and CGroup.
    s.AddChannelGroup().Channels.push_back(nullptr);
    s.Lcns.push_back(nullptr);
    EXPECT_EQ(Write(s).Count(), 2);
    s.Type = "LTR";
    EXPECT_EQ(Write(s).Count(), 2);  // only null frequencies: no FGroup
}

TEST(SystemFile, TimeStampLineComesFirstWhenSwitchedOn)
{
    TKALD_system s;
    s.Type = "CNV";
    TFileStamp stamp;
    stamp.ProductTag = "QM740C KALD";
    stamp.VersionText = "1.0.0";
    stamp.LocalTime = [] {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so 126 is printed as 26 and 11 as
        // month 12.
        t.tm_year = 126;
        t.tm_mon = 11;
        t.tm_mday = 31;
        t.tm_hour = 9;
        t.tm_min = 5;
        t.tm_sec = 7;
        return t;
    };
    // A stamp that is filled in but not enabled adds no line.
    EXPECT_EQ(Write(s, stamp).Count(), 1);
    stamp.Enabled = true;
    const TStringList lines = Write(s, stamp);
    ASSERT_EQ(lines.Count(), 2);
    // The C locale's short date and long time; the program runs in the user's locale.
    EXPECT_EQ(lines[0], "// QM740C KALD 1.0.0 12/31/26 09:05:07");

    TKALD_system back;
    // The stamp line starts with the comment marker, so the reader passes over it and still finds
    // the type in the line after it.
    EXPECT_EQ(Read(back, lines).error, "");
    EXPECT_EQ(back.Type, "CNV");
}

// ---------------------------------------------------------------------------------------------
// Texts that the line syntax would cut survive a write and a read.

struct OddTextCase {
    const char* name;
    std::string text;
    bool overDisk;  // a line end inside a field cannot survive the file's line structure
};

class OddText : public ::testing::TestWithParam<OddTextCase> {};

// Puts one text into five fields across four kinds of record. The type has to be one that writes
// frequency numbers and talk groups, or some of the copies would never reach the file. The
// frequency keeps an ordinary value as a marker next to the odd number.
TKALD_system SystemWithOddTexts(const std::string& text)
{
    TKALD_system s;
    s.Type = "LTR";
    s.Name = text;
    auto& lcn = s.AddLcn();
    lcn.LcnNumber = text;
    lcn.Frequency = "08601250";
    auto& group = s.AddTalkGroup();
    group.Name = text;
    auto& tgid = group.AddTgid();
    tgid.Name = text;
    tgid.Tgid = text;
    return s;
}

TEST_P(OddText, SurvivesWriteThenRead)
{
    const TKALD_system s = SystemWithOddTexts(GetParam().text);
    TStringList lines = Write(s);
    // Texts that contain a line end are tested in memory only, where each list entry can hold one.
    if (GetParam().overDisk) {
        const std::string path = std::filesystem::temp_directory_path() /
                                 ("kald_odd_" + std::to_string(::getpid()) + "_" + GetParam().name + ".kls");
        AnsiString error;
        WriteLinesToFile(lines, path, error);
        ASSERT_EQ(error, "");
        ASSERT_TRUE(lines.LoadFromFile(path));
        std::filesystem::remove(path);
    }
    TKALD_system back;
    EXPECT_EQ(Read(back, lines).error, "");
    const std::string& text = GetParam().text;
    EXPECT_EQ(back.Name, text);
    ASSERT_EQ(back.Lcns.size(), 1u);
    EXPECT_EQ(back.Lcns[0]->LcnNumber, text);
    // The neighbours of the odd texts are checked as well: a comma or quote that was not protected
    // would push these values into other fields.
    EXPECT_EQ(back.Lcns[0]->Frequency, "08601250");
    ASSERT_EQ(back.TalkGroups.size(), 1u);
    EXPECT_EQ(back.TalkGroups[0]->Name, text);
    EXPECT_EQ(back.TalkGroups[0]->QuickKey, ".");
    ASSERT_EQ(back.TalkGroups[0]->Tgids.size(), 1u);
    EXPECT_EQ(back.TalkGroups[0]->Tgids[0]->Name, text);
    EXPECT_EQ(back.TalkGroups[0]->Tgids[0]->Tgid, text);
    EXPECT_EQ(back.TalkGroups[0]->Tgids[0]->Lockout, "UNLOCKED");
}

// A hex escape takes in every hex digit that follows it, so the character after each one is chosen
// to end it: "\x01z" is byte 1 and then "z", not a longer number.
INSTANTIATE_TEST_SUITE_P(
    Texts, OddText,
    ::testing::Values(OddTextCase{"Comma", "a,b", true}, OddTextCase{"Commas", ",,", true},
                      OddTextCase{"Quote", "say \"hi\"", true}, OddTextCase{"LoneQuote", "\"", true},
                      OddTextCase{"InnerBlank", "Fire Dept", true}, OddTextCase{"LeadingBlanks", "  lead", true},
                      OddTextCase{"Tab", "a\tb", true}, OddTextCase{"ControlByte1", "a\x01z", true},
                      OddTextCase{"ControlByte31", "\x1f", true}, OddTextCase{"Delete", "a\x7f", true},
                      OddTextCase{"EightBit", "Caf\xe9 \xff", true}, OddTextCase{"Braces", "{Ch 3}", true},
                      OddTextCase{"CommentMarker", "//x", true}, OddTextCase{"Cr", "a\rb", false},
                      OddTextCase{"Lf", "a\nb", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemFile, TrailingBlanksOfANameAreDroppedByTheFileForm)
{
    TKALD_system s;
    s.Type = "CNV";
    s.Name = "Fire  ";
    s.AddChannelGroup().Name = "   ";
    const TStringList lines = Write(s);
    // The 18 characters are exactly "SystemCT,CNV,Fire,", so the comma right after the name proves
    // that its two blanks are gone. A name made only of blanks is kept instead, in quotes.
    EXPECT_EQ(lines[0].substr(0, 18), "SystemCT,CNV,Fire,");
    EXPECT_EQ(lines[1], "CGroup,\"   \",.,UNLOCKED");
}

TEST(SystemFile, OddValuesInJoinedRecordsDoNotShiftTheFieldsAfterThem)
{
    TKALD_system s;
    s.Type = "MV2";
    // "3,8" and "1 2" each hold a character that would split the field if it were written without
    // quotes.
    s.BandPlan = {"01360000", "500", "3,8", "01500000", "625", "1 2", "", "", ""};
    auto& lcn = s.AddLcn();
    lcn.Frequency = "01521250";
    // The type is changed so that the frequency number gets written at all. The band plan stays in
    // the system and is tested after the type is set back.
    s.Type = "LTR";
    lcn.LcnNumber = "7 b";
    TKALD_system back;
    Read(back, Write(s));
    ASSERT_EQ(back.Lcns.size(), 1u);
    EXPECT_EQ(back.Lcns[0]->LcnNumber, "7 b");
    EXPECT_EQ(back.Lcns[0]->Frequency, "01521250");

    s.Type = "MV2";
    TKALD_system plan;
    Read(plan, Write(s));
    EXPECT_EQ(plan.BandPlan, s.BandPlan);
}

TEST(SystemFile, CheckSystemRecordNamesTheKindOrTheUnknownCommand)
{
    AnsiString error;
    // The keyword is matched without its outer blanks and in any letter case, and the result is
    // the kind of the record.
    EXPECT_EQ(CheckSystemRecord({" tgid ", "x"}, error), klsTGID);
    EXPECT_EQ(error, "");
    EXPECT_EQ(CheckSystemRecord({"Fleet-Map"}, error), klsFleetMap);
    // An unknown keyword gives -1. Fields with inner blanks are quoted in the message, and the
    // empty last field leaves only its comma at the end.
    EXPECT_EQ(CheckSystemRecord({"Sys tem", "a b", ""}, error), -1);
    EXPECT_EQ(error, "Unknown command : \"Sys tem\",\"a b\",");
    EXPECT_EQ(KlsRecordKeywords().Count(), 10);
    // The record kinds are used as positions in the keyword list, so the two must stay in the same
    // order. The list holds the keywords in upper case, though files are written with "Band-Plan".
    EXPECT_EQ(KlsRecordKeywords()[klsBandPlan], "BAND-PLAN");
}

}  // namespace
