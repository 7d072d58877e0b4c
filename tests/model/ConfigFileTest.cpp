/*
 * Checks the reading and writing of configuration files as lists of text lines, mostly without
 * touching a disk. Tests build a configuration from defaults, a fixture file or a few literal
 * lines, pass it through the Read and Write helpers and compare members or records. FormatVariant
 * tells the two layouts apart, 0 for the base and 1 for the extended one, and reading sets it from
 * the records it meets. Reading adds to the configuration it is given, so a test that needs a
 * clean result reads into a new one.
 */
#include "model/ConfigFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/LinesFile.h"
#include "model/ModelTables.h"
#include "platform/core/AtomicFile.h"

namespace {

// A stamp with a fixed clock, so the header line is the same on every call and two written files
// can be compared whole. In std::tm the months count from 0, so 11 is December.
TFileStamp FixedStamp()
{
    TFileStamp stamp;
    stamp.ProductTag = "QM740C KALD";
    stamp.VersionText = "Ver. 1.0.0";
    stamp.LocalTime = [] {
        std::tm t{};
        t.tm_year = 126;
        t.tm_mon = 11;
        t.tm_mday = 31;
        t.tm_hour = 9;
        t.tm_min = 30;
        return t;
    };
    return stamp;
}

TStringList Lines(std::initializer_list<const char*> lines)
{
    TStringList list;
    for (const char* line : lines) list.Add(line);
    return list;
}

// Uses EXPECT and not ASSERT, because ASSERT can only stand in a function that returns nothing. A
// missing file is therefore reported here, and the test goes on with the lines there are.
TStringList Fixture(const std::string& name)
{
    TStringList lines;
    std::string error;
    EXPECT_TRUE(lines.LoadFromFile(std::string(KALD_TEST_DATA_DIR) + "/" + name, &error)) << error;
    return lines;
}

// The error starts with a leftover text, so the check also proves that the writer clears it.
TStringList Write(const TKALD_config& config)
{
    TStringList lines;
    AnsiString error = "stale";
    WriteConfigFile(config, lines, error, FixedStamp());
    EXPECT_EQ(error, "");
    return lines;
}

// Returns the error for the test to judge. It starts as a leftover text too, so an empty result
// means that the reader cleared it.
AnsiString Read(TKALD_config& config, const TStringList& lines)
{
    AnsiString error = "stale";
    ReadConfigFile(config, lines, error);
    return error;
}

// The lines of a written file that begin with the keyword and a comma.
std::vector<AnsiString> RecordsOf(const TStringList& lines, const std::string& keyword)
{
    std::vector<AnsiString> found;
    for (const AnsiString& line : lines)
        if (line.rfind(keyword + ",", 0) == 0) found.push_back(line);
    return found;
}

// ForEachSetting walks both configurations in step and hands over the values in pairs. The lists
// are compared separately below it.
void ExpectSameSettings(const TKALD_config& a, const TKALD_config& b)
{
    ForEachSetting(a, b, [](const AnsiString& x, const AnsiString& y) { EXPECT_EQ(x, y); });
    EXPECT_EQ(a.LockedOutFrequencies, b.LockedOutFrequencies);
    EXPECT_EQ(a.LockedOutTgids, b.LockedOutTgids);
    EXPECT_EQ(a.GroupQuickKeys, b.GroupQuickKeys);
    EXPECT_EQ(a.Systems.Names(), b.Systems.Names());
}

TEST(ConfigFile, DefaultsWrittenReadAndWrittenAgainAreAFixedPoint)
{
    TKALD_config first;
    first.ApplyDefaults();
    const TStringList written = Write(first);

    TKALD_config second;
    EXPECT_EQ(Read(second, written), "");
    EXPECT_EQ(second.FormatVariant, 1);
    EXPECT_EQ(Write(second), written);

    TKALD_config third;
    Read(third, Write(second));
    // Compares the second and third configuration, not the first. A read may bring a value into
    // another form, as it turns the priority mode "PLUS ON" into "2", and from the second one on
    // nothing may change any more.
    ExpectSameSettings(second, third);
}

TEST(ConfigFile, DefaultsAreWrittenRecordByRecordInTheExtendedLayout)
{
    TKALD_config config;
    config.ApplyDefaults();
    const TStringList written = Write(config);
    const TStringList expected = Fixture("defaults_extended.klc");
    ASSERT_EQ(written.Count(), expected.Count());
    EXPECT_EQ(written.Strings(0), FileStampLine(FixedStamp()));
    for (int i = 1; i < written.Count(); ++i) EXPECT_EQ(written.Strings(i), expected.Strings(i)) << "line " << i;
}

TEST(ConfigFile, TheHeaderLineIsWrittenEvenWithTimeStampsSwitchedOff)
{
    TKALD_config config;
    TFileStamp stamp = FixedStamp();
    stamp.Enabled = false;
    TStringList lines;
    AnsiString error;
    WriteConfigFile(config, lines, error, stamp);
    EXPECT_EQ(lines.Strings(0), "// QM740C KALD Ver. 1.0.0 " + ShortDateText(stamp.LocalTime()) + " " +
                                    LongTimeText(stamp.LocalTime()));
    EXPECT_EQ(lines.Strings(1), "MDL,QM740C");
}

TEST(ConfigFile, BaseLayoutFixtureReadsAsTheBaseLayout)
{
    TKALD_config config;
    EXPECT_EQ(Read(config, Fixture("base_layout.klc")), "");
    EXPECT_EQ(config.FormatVariant, 0);
    EXPECT_EQ(config.Model, "ZT418N");
    EXPECT_EQ(config.FirmwareVersion, "1.03");
    // The pager switch travels in the general search record.
    EXPECT_EQ(config.GeneralSearch.PagerScreen, "ON");
    EXPECT_EQ(config.BroadcastScreen1[0], "ON");
    EXPECT_EQ(config.CloseCall.Bands[5], "OFF");
    EXPECT_EQ(config.CustomSearches[9].Name, "Marine");
    EXPECT_EQ(config.OpeningMessage[1], "Dynamic Scanning");
    EXPECT_EQ(config.KeyBeep, "AUTO");  // "ON" read through the extended key-beep converter
    // A single quick-key field still gives 100 digits.
    EXPECT_EQ(config.SystemQuickKeys, "1010101010" + AnsiString(90, '0'));
    ASSERT_EQ(config.Systems.Count(), 2);
    EXPECT_EQ(config.Systems[0], "Fire Dept");
}

TEST(ConfigFile, ExtendedLayoutFixtureReadsAsTheExtendedLayout)
{
    TKALD_config config;
    // Set to the base layout first, so the 1 below can only come from the records that were read.
    config.FormatVariant = 0;
    EXPECT_EQ(Read(config, Fixture("filled_extended.klc")), "");
    EXPECT_EQ(config.FormatVariant, 1);
    EXPECT_EQ(config.ToneOuts[SlotOfIndex(3)].Name, "Station 3");
    EXPECT_EQ(config.ToneOuts[SlotOfIndex(3)].ToneA, "03497");
    EXPECT_EQ(config.ServiceSearches[13].Lockout, "UNLOCKED");
    EXPECT_EQ(config.Contrast, "12");
    EXPECT_EQ(config.LockedOutTgids.Count(), 3);
}

TEST(ConfigFile, ABaseLayoutFileWrittenByThisProgramReadsBackExtended)
{
    // The QM740C's quick keys reach up to 99, so even the base layout writes all ten quick-key
    // groups, and groups 2 to 10 mark the extended layout.
    TKALD_config config;
    config.ApplyDefaults();
    config.FormatVariant = 0;
    const TStringList written = Write(config);
    // The ten groups share one record, so the layout is recognised by the number of its fields and
    // not by the number of records. The base fixture, with a single field, stays at 0.
    EXPECT_EQ(RecordsOf(written, "SystemQuickKeys").size(), 1u);
    TKALD_config back;
    Read(back, written);
    EXPECT_EQ(back.FormatVariant, 1);
}

TEST(ConfigFile, CommentLinesAreSkipped)
{
    TKALD_config config;
    Read(config, Fixture("comment_lines.klc"));
    EXPECT_EQ(config.FormatVariant, 0);
    EXPECT_EQ(config.FirmwareVersion, "2.00");
    EXPECT_EQ(config.Backlight, "SQ");
    EXPECT_TRUE(config.Systems.Empty());
}

TEST(ConfigFile, UnknownRecordsAndBlankLinesAreIgnoredAndTheRestIsRead)
{
    TKALD_config config;
    EXPECT_EQ(Read(config, Fixture("unknown_records.klc")), "");
    EXPECT_EQ(config.FirmwareVersion, "3.01");
    EXPECT_EQ(config.BatterySave, "OFF");
    ASSERT_EQ(config.Systems.Count(), 1);
    EXPECT_EQ(config.Systems[0], "Police");
    EXPECT_EQ(config.GeneralSearch.Step, "1250");  // keywords in any letter case
}

// The defaults are applied before the read, so a member whose record is absent must still hold its
// default afterwards. The reader does not clear anything first.
TEST(ConfigFile, MissingRecordsLeaveTheirMembersAsTheyWere)
{
    TKALD_config config;
    config.ApplyDefaults();
    EXPECT_EQ(Read(config, Fixture("missing_records.klc")), "");
    EXPECT_EQ(config.Volume, "3");
    EXPECT_EQ(config.Squelch, "4");
    EXPECT_EQ(config.ToneOuts[0].Name, "Tone-Out 1");
    EXPECT_EQ(config.CustomSearches[3].Name, "Custom 4");
    EXPECT_EQ(config.FormatVariant, 1);  // the volume record belongs to the extended layout
}

// Number n goes to slot n - 1, and 0 counts as ten and goes to slot 9, so "5" lands in slot 4.
// Service searches carry a name instead of a number and are placed by it, and they take the name
// that belongs to the slot.
TEST(ConfigFile, NumberedRecordsGoToTheSlotOfTheirNumber)
{
    TKALD_config config;
    Read(config, Fixture("slot_placement.klc"));
    EXPECT_EQ(config.CustomSearches[9].Name, "Zero");
    EXPECT_EQ(config.CustomSearches[9].Index, "0");
    EXPECT_EQ(config.CustomSearches[0].Name, "One");
    EXPECT_EQ(config.ToneOuts[9].Name, "Channel 0");
    EXPECT_EQ(config.ToneOuts[4].Name, "Channel 5");
    EXPECT_EQ(config.ToneOuts[4].Index, "5");
    EXPECT_EQ(config.BroadcastBands[9].LowerLimit, "01080000");
    EXPECT_EQ(config.SameGroups[2].Name, "Third");
    EXPECT_EQ(config.ServiceSearches[13].Name, "UHF CB Radio");
    EXPECT_EQ(config.ServiceSearches[0].Name, "Public Safety");  // "Police" is slot 0
    EXPECT_EQ(config.ServiceSearches[0].HoldTime, "9");
}

TEST(ConfigFile, RecordsWithNumbersOutOfRangeAreIgnored)
{
    TKALD_config config;
    config.ApplyDefaults();
    Read(config, Fixture("out_of_range_indexes.klc"));
    // A second set of defaults serves as the reference, so a stray record in whichever slot would
    // show as a difference.
    TKALD_config defaults;
    defaults.ApplyDefaults();
    EXPECT_EQ(config.CustomSearches, defaults.CustomSearches);
    EXPECT_EQ(config.ToneOuts, defaults.ToneOuts);
    EXPECT_EQ(config.BroadcastBands, defaults.BroadcastBands);
    EXPECT_EQ(config.SameGroups, defaults.SameGroups);
    EXPECT_EQ(config.ServiceSearches, defaults.ServiceSearches);
    EXPECT_EQ(config.FormatVariant, 1);  // ignored extended records still mark the layout
}

// Text that is no number must not be taken for 0, because 0 is a valid number and would overwrite
// slot 9.
TEST(ConfigFile, AToneOutWithoutANumberDoesNotOverwriteChannelZero)
{
    TKALD_config config;
    config.ApplyDefaults();
    Read(config, Lines({"ToneOut,x,Intruder,01500000,FM,OFF,2,OFF,AUTO,10000,,20000,,",
                        "ToneOut,,Blank,01500000,FM,OFF,2,OFF,AUTO,10000,,20000,,"}));
    EXPECT_EQ(config.ToneOuts[9].Name, "Tone-Out 10");
    EXPECT_EQ(config.ToneOuts[9].Index, "0");
}

TEST(ConfigFile, ToneOutLinesFollowTheSlotsAndComeBackToTheirOwnSlots)
{
    TKALD_config config;
    config.ApplyDefaults();
    const std::vector<AnsiString> tones = RecordsOf(Write(config), "ToneOut");
    ASSERT_EQ(tones.size(), 10u);
    // The lines start with the second slot and end with the first: numbers 2 to 9, then 0 for slot
    // 9, then 1 for slot 0. Position 8 is the first character after "ToneOut,".
    const char* numbers = "2345678901";
    for (size_t i = 0; i < tones.size(); ++i) EXPECT_EQ(tones[i][8], numbers[i]) << tones[i];

    // An index that is no number is written as its slot's own number, so no two lines clash.
    config.ToneOuts[3].Index = "?";
    TKALD_config back;
    back.ApplyDefaults();
    Read(back, Write(config));
    EXPECT_EQ(back.ToneOuts[3].Index, "4");
    EXPECT_EQ(back.ToneOuts[9].Name, "Tone-Out 10");
}

TEST(ConfigFile, PriorityModeTravelsInDoubleQuotes)
{
    TKALD_config config;
    config.ApplyDefaults();
    config.PriorityMode = "PLUS ON";
    const std::vector<AnsiString> records = RecordsOf(Write(config), "PriorityMode");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], "PriorityMode,\"PLUS ON\"");
    TKALD_config back;
    Read(back, Write(config));
    // The quotes keep the blank inside one field. The reader gives the mode back as its code and
    // not as the text that was written.
    EXPECT_EQ(back.PriorityMode, "2");
}

TEST(ConfigFile, FreeTextWithBlanksSurvivesWhereTheLayoutWouldCutIt)
{
    TKALD_config config;
    config.ApplyDefaults();
    config.FirmwareVersion = "V1.02 beta, \"x\"";
    config.CloseCall.AlertMode = "BEEP LIGHT";
    const TStringList written = Write(config);
    // Quotes around the field protect its blank and comma, and a quote inside it is doubled, so
    // the reader can tell it from the closing one.
    EXPECT_EQ(RecordsOf(written, "VER")[0], "VER,\"V1.02 beta, \"\"x\"\"\"");
    TKALD_config back;
    Read(back, written);
    EXPECT_EQ(back.FirmwareVersion, "V1.02 beta, \"x\"");
    EXPECT_EQ(back.CloseCall.AlertMode, "BEEP LIGHT");
}

// Five digits are too few and seven too many, but both codes are kept as they were read. The error
// names the first of them, and neither the valid codes after it nor the second bad one replaces
// it.
TEST(ConfigFile, TheFirstInvalidFipsCodeIsReportedEvenWhenValidOnesFollow)
{
    TKALD_config config;
    const AnsiString error =
        Read(config, Lines({"WeatherSearch,1,North,12345,---,012345,,,,,", "WeatherSearch,2,South,1234567,,,,,,,"}));
    EXPECT_EQ(error, "Invalid FIPS code : 12345");
    EXPECT_EQ(config.SameGroups[0].Fips[0], "12345");
    EXPECT_EQ(config.SameGroups[0].Fips[2], "012345");
    // An empty field is stored as "---", the same text the file may carry itself.
    EXPECT_EQ(config.SameGroups[0].Fips[3], "---");
    EXPECT_EQ(config.SameGroups[1].Fips[0], "1234567");
}

// An empty field is skipped with or without quotes. 851.0125 is brought to eight digits without
// the point, 08510125, which makes the last line a duplicate, so one entry remains.
TEST(ConfigFile, AnEmptyLockedOutFrequencyAddsNothing)
{
    TKALD_config config;
    Read(config, Lines({"LOFreq,", "LOFreq,\"\"", "LOFreq,851.0125", "LOFreq,08510125"}));
    ASSERT_EQ(config.LockedOutFrequencies.Count(), 1);
    EXPECT_EQ(config.LockedOutFrequencies[0], "08510125");
}

TEST(ConfigFile, BaseLayoutWritesTheFirstBroadcastScreenOnlyWhenUhfTvIsOn)
{
    TKALD_config config;
    config.ApplyDefaults();
    config.FormatVariant = 0;
    // The first field is ON by default, as the record below shows, and still no record is written.
    // It takes the third one to bring it out, and the "1" set there is written as ON.
    EXPECT_TRUE(RecordsOf(Write(config), "BroadcastScreen1").empty());
    config.BroadcastScreen1[2] = "1";
    const TStringList written = Write(config);
    EXPECT_EQ(RecordsOf(written, "BroadcastScreen1")[0], "BroadcastScreen1,ON,OFF,ON,OFF,OFF,OFF");
    EXPECT_TRUE(RecordsOf(written, "BroadcastScreen2").empty());
    EXPECT_TRUE(RecordsOf(written, "ToneOut").empty());
    EXPECT_EQ(RecordsOf(written, "GeneralSearch")[0], "GeneralSearch,0,AUTO,OFF,2,OFF,OFF,OFF,OFF,100");
}

// The system name is matched without regard to letter case, so "fire dept" belongs to "Fire Dept"
// and its keys are written in their own spelling. Gone is not in the configuration and loses its
// quick keys, but locked-out talk groups are not filtered this way. Names with a blank are quoted.
TEST(ConfigFile, GroupQuickKeysAreWrittenOnlyForSystemsOfTheConfiguration)
{
    TKALD_config config;
    config.ApplyDefaults();
    config.Systems.Add("Fire Dept");
    config.GroupQuickKeys.Add("\"fire dept\",1000000001");
    config.GroupQuickKeys.Add("Gone,1111111111");
    config.LockedOutTgids.Add("Gone,1234");
    const TStringList written = Write(config);
    EXPECT_EQ(RecordsOf(written, "GroupQuickKeys"), std::vector<AnsiString>{"GroupQuickKeys,\"fire dept\",1000000001"});
    EXPECT_EQ(RecordsOf(written, "LOTGID"), std::vector<AnsiString>{"LOTGID,Gone,1234"});
    EXPECT_EQ(RecordsOf(written, "System"), std::vector<AnsiString>{"System,\"Fire Dept\""});
}

TEST(ConfigFile, ReadingAddsToWhatTheConfigurationHolds)
{
    TKALD_config config;
    config.Systems.Add("First");
    config.LockedOutFrequencies.Add("01000000");
    // No lines at all is valid input: no error, and the layout is the base one.
    EXPECT_EQ(Read(config, TStringList()), "");
    EXPECT_EQ(config.FormatVariant, 0);
    Read(config, Lines({"System,Second", "LOFreq,01000000", "LOFreq,02000000"}));
    EXPECT_EQ(config.Systems.Count(), 2);
    // One entry was there, one line repeats it and one is new, so two remain. The system list
    // grows from 1 to 2 in the same way.
    EXPECT_EQ(config.LockedOutFrequencies.Count(), 2);
}

TEST(ConfigFile, SavedThroughTheAtomicWriteAndLoadedBackGivesTheSameConfiguration)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kald_config_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Home.klc").string();

    TKALD_config config;
    Read(config, Fixture("filled_extended.klc"));
    const TStringList written = Write(config);
    AnsiString error;
    WriteLinesToFile(written, path, error);
    EXPECT_EQ(error, "");

    TStringList loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    // The lines must survive the disk unchanged before the configurations are compared. Those are
    // compared by writing them again, which covers whatever the file can hold.
    EXPECT_EQ(loaded, written);
    TKALD_config back;
    Read(back, loaded);
    EXPECT_EQ(back.FormatVariant, 1);
    EXPECT_EQ(Write(back), written);
    std::filesystem::remove_all(folder);
}

// None of these lines may stop the read or set an error. A quote without its end runs to the end
// of the line, and a record with too few fields still delivers those it has.
TEST(ConfigFile, DamagedLinesAreReadWithoutHarm)
{
    TKALD_config config;
    config.ApplyDefaults();
    TStringList lines;
    lines.Add("VER,\"1.0 unterminated");
    lines.Add("ToneOut,3,\"half");
    // The length is given because a plain literal would end at the zero character. "System," is 7
    // characters and the name with its zero 5, which makes 12. The reader cuts the name at the
    // zero and keeps "Fi".
    lines.Add(std::string("System,Fi\0re", 12));
    lines.Add("CustomSearch,1," + std::string(100000, 'x'));
    // This number exceeds 64 bits, so it checks that an overflow is not turned into some valid
    // slot.
    lines.Add("WeatherSearch,99999999999999999999,x");
    lines.Add(",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,");
    // A keyword without a comma has no field at all, and the quick keys become 100 zeros, not an
    // empty text.
    lines.Add("SystemQuickKeys");
    EXPECT_EQ(Read(config, lines), "");
    EXPECT_EQ(config.FirmwareVersion, "1.0 unterminated");
    EXPECT_EQ(config.ToneOuts[SlotOfIndex(3)].Name, "half");
    ASSERT_EQ(config.Systems.Count(), 1);
    EXPECT_EQ(config.Systems[0], "Fi");
    EXPECT_EQ(config.CustomSearches[0].Name.size(), 100000u);
    EXPECT_EQ(config.SystemQuickKeys, AnsiString(100, '0'));
    // What was read is written and read back as it is.
    TKALD_config back;
    Read(back, Write(config));
    EXPECT_EQ(Write(back), Write(config));
}

}  // namespace
