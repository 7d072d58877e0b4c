/*
 * Checks the converters that turn system and channel values from one text form into another,
 * together with the pick lists and lookups for the same values. A mode letter selects the form:
 * 'T' gives the stored text, 'E' a display text such as "5 sec". SystemCases supplies the accepted
 * and rejected inputs for a shared table test. The later tests cover model limits, empty input,
 * list indexes, and the band plan step and tone tables.
 */
#include "model/SystemValues.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model/ModelTables.h"
#include "platform/core/CommaText.h"
#include "tests/model/ConverterCases.h"

namespace {

using converter_cases::Case;
using converter_cases::Forms;
using converter_cases::Same;
using converter_cases::Stored;

// Both quick key converters give these forms for "." and "None" as well as for input they reject,
// so a bad key turns into no key.
const Forms kNoGroupKey = {".", ".", ".", "None", ".", "None"};

// Each case holds a name, the converter, groups of accepted spellings with the forms they must
// give, the texts that are rejected, and the forms given for those. The fallback differs by
// converter: hold time "256" gives the forms of 5, delay time "6" those of 2, and level "21" those
// of 8.
std::vector<Case> SystemCases()
{
    // How strictly text is matched differs between converters, and the cases fix it. ConvHoldTime
    // takes "OFF" as 0 but falls back to 5 on "off"; ConvP25Mode ignores case yet refuses " AUTO";
    // ConvLevel20 takes " 20" and refuses "20 ". Fleet map presets are stored from 0, so "Preset
    // 11" is "10". Size code 11 has the code "B", and "b" is refused. A step text keeps its
    // leading blank, so "5.0 kHz" is refused.
    return {
        {"SystemQuickKey", ConvSystemQuickKey,
         {{{"7", "07", " 7 ", "+7"}, Same("7")},
          {{"1"}, Same("1")},
          {{"99", " 99"}, Same("99")},
          {{" 42 "}, Same("42")},
          {{".", "None"}, kNoGroupKey}},
         {"0", "100", "abc", "", "-5", "4 2"},
         kNoGroupKey},
        {"GroupQuickKey", ConvGroupQuickKey,
         {{{"0"}, Same("0")}, {{"5"}, Same("5")}, {{"9"}, Same("9")}, {{".", "None"}, kNoGroupKey}},
         {"12", "10", "", " 5", "none", "-"},
         kNoGroupKey},
        {"HoldTime", ConvHoldTime,
         {{{"5", "  5", "5 sec", "  5 sec", " 5 "}, Stored("5", "5", "  5 sec", "  5", "5 sec")},
          {{"0", "OFF", "OFF sec"}, Stored("0", "0", "  0 sec", "  0", "0 sec")},
          {{"12", "12 sec"}, Stored("12", "12", " 12 sec", " 12", "12 sec")},
          {{"255", "255 sec"}, Stored("255", "255", "255 sec", "255", "255 sec")}},
         {"256", "300", "-1", "abc", "", "off"},
         Stored("5", "5", "  5 sec", "  5", "5 sec")},
        {"DelayTime", ConvDelayTime,
         {{{"0", "OFF", "OFF sec"}, Stored("0", "0", "OFF", "OFF", "OFF")},
          {{"3", "3 sec", " 3 sec "}, Stored("3", "3", "3 sec", "3", "3 sec")},
          {{"5"}, Stored("5", "5", "5 sec", "5", "5 sec")}},
         {"6", "7", "-1", "abc", ""},
         Stored("2", "2", "2 sec", "2", "2 sec")},
        {"EmergencyAlertMode", ConvEmergencyAlertMode,
         {{{"0", "OFF", "Disabled"}, Stored("0", "0", "OFF", "0", "OFF")},
          {{"1", "Enabled", " 1 "}, Same("1")},
          {{"9"}, Same("9")}},
         {"10", "12", "-1", "enabled", ""},
         Stored("0", "0", "OFF", "0", "OFF")},
        {"EmergencyAlertLevel", ConvEmergencyAlertLevel,
         {{{"0", "AUTO"}, Stored("0", "0", "AUTO", "0", "AUTO")},
          {{"1", " 1"}, Same("1")},
          {{"15"}, Same("15")}},
         {"16", "-1", "x", ""},
         Stored("0", "0", "AUTO", "0", "AUTO")},
        {"P25Mode", ConvP25Mode,
         {{{"AUTO", "auto"}, Same("AUTO")},
          {{"MANUAL", "MAN", "manual", "Man"}, Stored("MAN", "MAN", "MANUAL", "MANUAL", "MANUAL")},
          {{"DEFAULT", "DFLT", "dflt"}, Stored("DFLT", "DFLT", "DEFAULT", "DEFAULT", "DEFAULT")},
          {{"NONE", "none"}, Same("NONE")}},
         {"XYZ", "", " AUTO", "MANU"},
         Same("AUTO")},
        {"Level20", ConvLevel20,
         {{{"0"}, Same("0")}, {{"8", "08"}, Same("8")}, {{"20", " 20"}, Same("20")}},
         {"21", "-1", "", "abc", "20 "},
         Same("8")},
        {"IdScanSearch", ConvIdScanSearch,
         {{{"SCAN", "0", "ID SCAN"}, Stored("SCAN", "0", "SCAN", "SCAN", "ID SCAN")},
          {{"SEARCH", "1", "ID SEARCH"}, Stored("SEARCH", "1", "SEARCH", "SEARCH", "ID SEARCH")}},
         {"scan", "", "2"},
         Stored("SCAN", "0", "SCAN", "SCAN", "ID SCAN")},
        {"TalkGroupFormat", ConvTalkGroupFormat,
         {{{"DECIMAL", "0"}, Stored("DECIMAL", "0", "DECIMAL", "DECIMAL", "DECIMAL")},
          {{"AFS", "1"}, Stored("AFS", "1", "AFS", "AFS", "AFS")}},
         {"afs", "", "2"},
         Stored("DECIMAL", "0", "DECIMAL", "DECIMAL", "DECIMAL")},
        {"ICall", ConvICall,
         {{{"OFF", "0"}, Stored("OFF", "0", "OFF", "OFF", "OFF")},
          {{"ON", "1"}, Stored("ON", "1", "ON", "ON", "ON")},
          {{"ONLY", "2"}, Stored("ONLY", "2", "ONLY", "ONLY", "ONLY")}},
         {"only", "", "3"},
         Stored("OFF", "0", "OFF", "OFF", "OFF")},
        {"DefaultMode", ConvDefaultMode,
         {{{"DEFAULT", "0"}, {"0", "DEFAULT", "0", "DEFAULT", "0", "DEFAULT"}},
          {{"MODE1", "1"}, {"1", "MODE1", "1", "MODE1", "1", "MODE1"}},
          {{"MODE2", "2"}, {"2", "MODE2", "2", "MODE2", "2", "MODE2"}}},
         {"MODE3", "mode1", "3"},
         {"0", "DEFAULT", "0", "DEFAULT", "0", "DEFAULT"}},
        {"FleetMapPreset", ConvFleetMapPreset,
         {{{""}, Same("")},
          {{"Custom", "16"}, Stored("Custom", "16", "Custom", "Custom", "Custom")},
          {{"Preset 1", "0"}, Stored("0", "0", "Preset 1", "Preset 1", "Preset 1")},
          {{"Preset 11", "10"}, Stored("10", "10", "Preset 11", "Preset 11", "Preset 11")},
          {{"Preset 16", "15"}, Stored("15", "15", "Preset 16", "Preset 16", "Preset 16")}},
         {"17", "custom", "Preset 17", "Preset 0"},
         Same("")},
        {"SizeCode", ConvSizeCode,
         {{{"0", "Size Code 0"}, Stored("0", "0", "Size Code 0", "Size Code 0", "Size Code 0")},
          {{"9", "Size Code 9"}, Stored("9", "9", "Size Code 9", "Size Code 9", "Size Code 9")},
          {{"11", "B", "Size Code 11"},
           Stored("11", "B", "Size Code 11", "Size Code 11", "Size Code 11")},
          {{"14", "E"}, Stored("14", "E", "Size Code 14", "Size Code 14", "Size Code 14")}},
         {"15", "F", "b", ""},
         Stored("0", "0", "Size Code 0", "Size Code 0", "Size Code 0")},
        {"BandPlanStep",
         [](char mode, std::string_view text) { return ConvBandPlanStep(mode, text, "M82S"); },
         {{{"500", " 5.0 kHz"}, Stored("500", "500", " 5.0 kHz", "500", " 5.0 kHz")},
          {{"625", " 6.25kHz"}, Stored("625", "625", " 6.25kHz", "625", " 6.25kHz")},
          {{"5000", "50.0 kHz"}, Stored("5000", "5000", "50.0 kHz", "5000", "50.0 kHz")},
          {{"10000", "100.0kHz"}, Stored("10000", "10000", "100.0kHz", "10000", "100.0kHz")}},
         {"5.0 kHz", "6.25kHz", "501", "x"},
         Stored("500", "500", " 5.0 kHz", "500", " 5.0 kHz")},
        {"Tone", ConvTone,
         {{{"NONE", "0", "None"}, Stored("NONE", "0", "None", "NONE", "None")},
          {{"SEARCH", "127", "Search"}, Stored("SEARCH", "127", "Search", "SEARCH", "Search")},
          {{"C670", "64", "CTCSS 67.0Hz"},
           Stored("C670", "64", "CTCSS 67.0Hz", "C670", "CTCSS 67.0Hz")},
          {{"C1000", "76", "CTCSS 100.0Hz"},
           Stored("C1000", "76", "CTCSS 100.0Hz", "C1000", "CTCSS 100.0Hz")},
          {{"C2541", "113", "CTCSS 254.1Hz"},
           Stored("C2541", "113", "CTCSS 254.1Hz", "C2541", "CTCSS 254.1Hz")},
          {{"D023", "128", "DCS 023"}, Stored("D023", "128", "DCS 023", "D023", "DCS 023")},
          {{"D754", "231", "DCS 754"}, Stored("D754", "231", "DCS 754", "D754", "DCS 754")}},
         {"C671", "none", "", "63", "114", "232", "D23", "CTCSS 67.0 Hz"},
         Stored("NONE", "0", "None", "NONE", "None")},
        {"AlertPattern", ConvAlertPattern,
         {{{"0", "OFF"}, {"0", "OFF", "0", "OFF", "OFF", "OFF"}},
          {{"1", "ON", " 1 "}, Same("1")},
          {{"9"}, Same("9")}},
         {"10", "on", "", "x"},
         {"0", "OFF", "0", "OFF", "OFF", "OFF"}},
        {"AlertLevel", ConvAlertLevel,
         {{{"0", "AUTO"}, {"0", "AUTO", "0", "AUTO", "AUTO", "AUTO"}},
          {{"1", "ON"}, Same("1")},
          {{"15", " 15"}, Same("15")}},
         {"16", "auto", "", "x"},
         {"0", "AUTO", "0", "AUTO", "AUTO", "AUTO"}},
    };
}

class SystemValues : public converter_cases::ConverterTable {};
KALD_CONVERTER_TABLE_TESTS(SystemValues, SystemCases());

TEST(SystemQuickKey, RangeFollowsTheModel)
{
    // The table, under the model current there, refuses "0" and takes "99". With this model "0" is
    // a key and "10" falls back to None.
    ScopedCurrentModel model("ZT418N");  // quick keys 0 to 9
    EXPECT_EQ(ConvSystemQuickKey('T', "0"), "0");
    EXPECT_EQ(ConvSystemQuickKey('T', "9"), "9");
    EXPECT_EQ(ConvSystemQuickKey('E', "10"), "None");
}

TEST(EmptyInput, GivesTheEmptyTextWhereTheConverterSaysSo)
{
    // For empty text 'C' returns empty while 'T' and 'D' return the default, which does not fit
    // the fallback forms in the table; hence this separate test.
    EXPECT_EQ(ConvDefaultMode('C', ""), "");
    EXPECT_EQ(ConvDefaultMode('T', ""), "0");
    EXPECT_EQ(ConvDefaultMode('D', ""), "DEFAULT");
    for (char mode : converter_cases::kModes)
        EXPECT_EQ(ConvBandPlanStep(mode, "", "CNV"), "") << mode;
}

TEST(AlertValues, NegativeNumbersPassUnchanged)
{
    // Numbers above the range fall back, as "10" does in the table, but a number below 0 is
    // returned as given. ConvHoldTime and ConvDelayTime refuse "-1".
    EXPECT_EQ(ConvAlertPattern('T', "-3"), "-3");
    EXPECT_EQ(ConvAlertPattern('E', "-3"), "-3");
    EXPECT_EQ(ConvAlertLevel('D', "-1"), "-1");
}

TEST(PickLists, HoldTimesCountEveryValueAndBeginWithAComma)
{
    const AnsiString editor = HoldTimePickList('E');
    ASSERT_EQ(editor.rfind(",\"0 sec\",\"1 sec\"", 0), 0u);
    const auto fields = SplitCommaText(editor);
    // The leading comma makes an empty first field, so the 256 values 0 to 255 give 257 fields and
    // "0 sec" is at index 1.
    ASSERT_EQ(fields.size(), 257u);
    EXPECT_EQ(fields.front(), "");
    EXPECT_EQ(fields[1], "0 sec");
    EXPECT_EQ(fields.back(), "255 sec");
    EXPECT_EQ(HoldTimePickList('T').substr(0, 12), ",\"0\",\"1\",\"2\"");
    EXPECT_EQ(HoldTimePickList('V'), HoldTimePickList('T'));
}

TEST(PickLists, DelayTimesAndAlerts)
{
    EXPECT_EQ(DelayTimePickList('E'), "\"OFF\",\"1 sec\",\"2 sec\",\"3 sec\",\"4 sec\",\"5 sec\"");
    EXPECT_EQ(DelayTimePickList('S'), "\"OFF\",\"1\",\"2\",\"3\",\"4\",\"5\"");
    EXPECT_EQ(AlertPatternList(), "OFF,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(AlertLevelList(), "AUTO,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");
}

// --- P25 threshold list ---------------------------------------------------------------------

TEST(P25LevelList, HoldsAutoDefaultAndTheLevels)
{
    TStringList list;
    // The old item must vanish: two words plus the levels 0 to 20 make 23, and a kept item would
    // make 24. Level n stands at index n + 2.
    list.Add("stale");
    FillP25LevelList(list);
    ASSERT_EQ(list.Count(), 23);
    EXPECT_EQ(list[0], "AUTO");
    EXPECT_EQ(list[1], "DEFAULT");
    EXPECT_EQ(list[2], "0");
    EXPECT_EQ(list[22], "20");
    EXPECT_EQ(P25LevelList(), "AUTO,DEFAULT,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
}

class P25ListOperations : public ::testing::TestWithParam<char> {};

// Every item of the list: its index, its text and the stored pair agree whichever way they are
// reached.
TEST_P(P25ListOperations, AgreeOnEveryItem)
{
    const char mode = GetParam();
    TStringList list;
    FillP25LevelList(list);
    for (int index = 0; index < list.Count(); ++index) {
        SCOPED_TRACE(list[index]);
        // AUTO and DEFAULT carry no level and leave the argument as it was. Both levels start as
        // "unset" to show that the two routes leave it alone for the same items.
        AnsiString fromMode, fromLevel = "unset";
        P25LevelFromIndex(mode, index, fromMode, fromLevel);
        AnsiString splitMode, splitLevel = "unset";
        SplitP25Level(mode, list[index], splitMode, splitLevel);
        EXPECT_EQ(fromMode, splitMode);
        EXPECT_EQ(fromLevel, splitLevel);
        EXPECT_EQ(P25LevelIndexOfText(list[index]), index);

        // The index and text of a pair read its stored form.
        const AnsiString storedMode = ConvP25Mode('T', fromMode);
        // P25LevelIndex knows the stored mode only, hence the conversion to 'T' first. Under 'E'
        // index 1 gives "DEFAULT", which becomes "DFLT" and leads back to 1, while "DEFAULT"
        // itself would give 10.
        EXPECT_EQ(P25LevelIndex(storedMode, fromLevel), index);
        EXPECT_EQ(P25LevelText(storedMode, fromLevel), list[index]);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, P25ListOperations, ::testing::Values('T', 'C', 'E', 'V'));

TEST(P25List, FormsOfTheModeFollowTheLetter)
{
    AnsiString mode, level = "unset";
    P25LevelFromIndex('T', 7, mode, level);
    EXPECT_EQ(mode, "MAN");
    EXPECT_EQ(level, "5");
    P25LevelFromIndex('E', 7, mode, level);
    EXPECT_EQ(mode, "MANUAL");
    level = "unset";
    P25LevelFromIndex('T', 1, mode, level);
    EXPECT_EQ(mode, "DFLT");
    EXPECT_EQ(level, "unset");
    SplitP25Level('E', "DEFAULT", mode, level);
    EXPECT_EQ(mode, "DEFAULT");
}

TEST(P25List, ANegativeIndexOnlyResetsTheMode)
{
    AnsiString mode = "MAN", level = "12";
    // The level is not written for -1, so the caller keeps its old "12" beside the new AUTO.
    P25LevelFromIndex('T', -1, mode, level);
    EXPECT_EQ(mode, "AUTO");
    EXPECT_EQ(level, "12");
}

TEST(P25List, OnlyTheStoredModeTextIsRecognised)
{
    // Index 10 is the fallback: level 8, the default of ConvLevel20, plus 2. A level over 20, a
    // mode that is not in stored form, and an item text that matches nothing all end there.
    EXPECT_EQ(P25LevelIndex("MAN", "25"), 10);
    EXPECT_EQ(P25LevelIndex("DEFAULT", ""), 10);
    EXPECT_EQ(P25LevelIndex("MAN", "5"), 7);
    EXPECT_EQ(P25LevelText("MAN", "25"), "8");
    EXPECT_EQ(P25LevelText("MAN", "05"), "5");
    EXPECT_EQ(P25LevelIndexOfText("21"), 10);
    EXPECT_EQ(P25LevelIndexOfText("auto"), 10);
}

TEST(P25List, AnItemThatIsNoLevelKeepsAuto)
{
    AnsiString mode, level = "unset";
    SplitP25Level('T', "-1", mode, level);
    // Text that is neither a mode nor a level gives AUTO and leaves the level unwritten, whereas
    // P25LevelIndexOfText answers unknown text such as "21" with index 10.
    EXPECT_EQ(mode, "AUTO");
    SplitP25Level('T', "xyz", mode, level);
    EXPECT_EQ(mode, "AUTO");
    EXPECT_EQ(level, "unset");
}

// --- Band plan ------------------------------------------------------------------------------

TEST(BandPlanStep, EveryStepIsEightCharactersAndItsCodeInTensOfHertz)
{
    int previous = 0;
    // Strictly rising codes that are multiples of 500 or 625 and end at 10000 leave room for
    // exactly 20 + 16 - 4 = 32 values. The checks together therefore fix the whole table: a
    // missing, doubled or misplaced step fails.
    for (int index = 0; index < 32; ++index) {
        const AnsiString text = BandPlanStepText(index);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.size(), 8u);
        const AnsiString code = ConvBandPlanStep('T', text, "M82S");
        // A code counts tens of hertz: " 6.25kHz" is 625, thus 6250 Hz. The stod call below skips
        // the blank that pads the text to eight characters.
        const int hz10 = std::stoi(code);
        EXPECT_GT(hz10, previous);
        EXPECT_TRUE(hz10 % 500 == 0 || hz10 % 625 == 0);
        previous = hz10;
        EXPECT_EQ(BandPlanStepIndex(text), index);
        EXPECT_EQ(BandPlanStepIndex(code), index);
        EXPECT_EQ(ConvBandPlanStep('E', code, "EDW"), text);
        // The text names the same step in kHz.
        EXPECT_DOUBLE_EQ(std::stod(text.substr(0, text.find('k'))) * 100, hz10);
    }
    EXPECT_EQ(previous, 10000);
}

TEST(BandPlanStep, IndexAndTextOutsideTheTable)
{
    // An unlisted text gives index 15, the 50.0 kHz step, whereas ConvBandPlanStep falls back to
    // 500, which is index 0.
    EXPECT_EQ(BandPlanStepIndex("unlisted"), 15);
    EXPECT_EQ(BandPlanStepIndex(""), 15);
    // Index 33 gives the text of 33 - 32 = 1, and 63 that of 31, while 64 and -1 give empty text.
    EXPECT_EQ(BandPlanStepText(33), " 6.25kHz");
    EXPECT_EQ(BandPlanStepText(63), "100.0kHz");
    EXPECT_EQ(BandPlanStepText(64), "");
    EXPECT_EQ(BandPlanStepText(-1), "");
}

// --- Tones ----------------------------------------------------------------------------------

TEST(ToneTable, HoldsNoneSearchFiftyCtcssAndHundredFourDcs)
{
    // Entry takes the form first, then the value: 0 is the stored text, 1 the code, 2 the display
    // text. 2 + 50 + 104 = 156 values in three forms make 468 entries. Indexes 2 to 51 are CTCSS
    // and 52 to 155 DCS; between them the codes jump from 113 to 128, which is why ConvTone
    // refuses "114".
    const ValueTable& table = ToneTable();
    EXPECT_EQ(table.valueCount, 156);
    EXPECT_EQ(table.entries.size(), 468u);
    EXPECT_EQ(table.Entry(0, 2), "C670");
    EXPECT_EQ(table.Entry(0, 51), "C2541");
    EXPECT_EQ(table.Entry(1, 51), "113");
    EXPECT_EQ(table.Entry(0, 52), "D023");
    EXPECT_EQ(table.Entry(1, 52), "128");
    EXPECT_EQ(table.Entry(2, 155), "DCS 754");
    EXPECT_EQ(table.Entry(2, 28), "CTCSS 159.8Hz");
    EXPECT_EQ(table.Entry(0, 28), "C1598");
}

TEST(ToneTable, TonesAndCodesAscendAndCodesAreOctal)
{
    const ValueTable& table = ToneTable();
    int previous = 0;
    for (int index = 2; index < 52; ++index) {
        // Drops the letter: "C670" gives 670, the frequency in tenths of a hertz.
        const int tenths = std::stoi(table.Entry(0, index).substr(1));
        EXPECT_GT(tenths, previous) << index;
        previous = tenths;
    }
    // Starts over, since the first DCS code, 023, is below the last CTCSS number, 2541.
    previous = 0;
    for (int index = 52; index < 156; ++index) {
        const AnsiString code = table.Entry(0, index).substr(1);
        ASSERT_EQ(code.size(), 3u);
        EXPECT_EQ(code.find_first_not_of("01234567"), AnsiString::npos) << code;
        // The octal digits are read as decimal here; with three digits in each code the order is
        // the same.
        EXPECT_GT(std::stoi(code), previous) << code;
        previous = std::stoi(code);
    }
}

TEST(ToneTable, EveryToneIsReadBackFromEachOfItsForms)
{
    const ValueTable& table = ToneTable();
    // ConvTone is not told which form its text is in, so a text shared by two tones would be
    // ambiguous. The set collects the texts of all three forms to prove that each occurs once.
    std::set<std::string> seen;
    for (int index = 0; index < table.valueCount; ++index) {
        const AnsiString stored = table.Entry(0, index);
        for (int block = 0; block < 3; ++block) {
            const AnsiString form = table.Entry(block, index);
            EXPECT_TRUE(seen.insert(form).second) << "duplicate " << form;
            EXPECT_EQ(ConvTone('T', form), stored);
        }
    }
}

TEST(TonePickList, ListsTheTonesOfAKind)
{
    const auto ctcss = SplitCommaText(TonePickList("CTCSS"));
    ASSERT_EQ(ctcss.size(), 50u);
    EXPECT_EQ(ctcss.front(), "67.0Hz");
    EXPECT_EQ(ctcss[1], "69.3Hz");
    EXPECT_EQ(ctcss.back(), "254.1Hz");
    const auto dcs = SplitCommaText(TonePickList("DCS"));
    ASSERT_EQ(dcs.size(), 104u);
    EXPECT_EQ(dcs.front(), "023");
    EXPECT_EQ(dcs.back(), "754");
    // The items lack their kind, so "CTCSS " is put back before the conversion: "67.0Hz" becomes
    // "CTCSS 67.0Hz", then "C670", then the same display text again.
    for (size_t i = 0; i < ctcss.size(); ++i)
        EXPECT_EQ("CTCSS " + ctcss[i], ConvTone('E', ConvTone('T', "CTCSS " + ctcss[i])));
    // The kind must match in case; a kind that is not known, or is empty, gives an empty list.
    EXPECT_EQ(TonePickList("dcs"), "");
    EXPECT_EQ(TonePickList(""), "");
}

}  // namespace
