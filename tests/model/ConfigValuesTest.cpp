#include "model/ConfigValues.h"

#include <gtest/gtest.h>

#include "model/ModelTables.h"
#include "platform/core/CommaText.h"
#include "tests/model/ConverterCases.h"

namespace {

using converter_cases::Case;
using converter_cases::Forms;
using converter_cases::Same;
using converter_cases::Stored;

// A word for the value in every form but the command's.
Forms Word(const std::string& word, const std::string& command)
{
    return {word, word, command, word, word, word};
}

AnsiString ToneOutOrEmpty(char mode, std::string_view text)
{
    return ConvToneOutFrequency(mode, text, "");
}

std::vector<Case> ConfigCases()
{
    return {
        {"QuickKeyState", ConvQuickKeyState,
         {{{"0", "Disable"}, Stored("0", "0", "Disable", "Disable", "Disable")},
          {{"1", "Enable", " "}, Stored("1", "1", " ", "Enable", "Enable")},
          // "2" is the scanner's inactive; its texts read back as the program's "0".
          {{"2"}, Stored("2", "2", "Disable", "Disable", "Disable"), false}},
         {"3", "enable", "", "  "},
         Stored("0", "0", "Disable", "Disable", "Disable")},
        {"PriorityMode", ConvPriorityMode,
         {{{"OFF", "0"}, {"0", "\"OFF\"", "0", "OFF", "0", "OFF"}},
          {{"ON", "1"}, {"1", "\"ON\"", "1", "ON", "1", "ON"}},
          {{"PLUS ON", "2"}, {"2", "\"PLUS ON\"", "2", "PLUS ON", "2", "PLUS ON"}}},
         {"on", "3", "", "\"ON\""},
         {"0", "\"OFF\"", "0", "OFF", "0", "OFF"},
         "D"},
        {"Backlight", ConvBacklight,
         {{{"10 sec", "10"}, Stored("10", "10", "10", "10", "10 sec")},
          {{"30 sec", "30"}, Stored("30", "30", "30", "30", "30 sec")},
          {{"KEY PRESS", "KY"}, Stored("KY", "KY", "KY", "KY", "KEY PRESS")},
          {{"SQUELCH", "SQ"}, Stored("SQ", "SQ", "SQ", "SQ", "SQUELCH")},
          {{"INFINITE", "IF"}, Stored("IF", "IF", "IF", "IF", "INFINITE")}},
         {"ky", "20", ""},
         Stored("10", "10", "10", "10", "10 sec")},
        {"AlertOverride", ConvAlertOverride,
         {{{"NONE", "N"}, Word("NONE", "N")},
          {{"BEEP", "B"}, Word("BEEP", "B")},
          {{"LIGHT", "L"}, Word("LIGHT", "L")},
          {{"BEEP+LIGHT", "A"}, Word("BEEP+LIGHT", "A")}},
         {"X", "", "beep"},
         Word("NONE", "N")},
        {"DelayInfinite", ConvDelayInfinite,
         {{{"0", "OFF"}, Stored("0", "0", "OFF", "OFF", "OFF")},
          {{"3", "3 sec", " 3 sec "}, Stored("3", "3", "3 sec", "3", "3 sec")},
          {{"5"}, Stored("5", "5", "5 sec", "5", "5 sec")},
          {{"INF", "INFINITE", "INF sec"}, Stored("INF", "INF", "INFINITE", "INFINITE", "INFINITE")}},
         {"6", "7", "-1", "x", ""},
         Stored("2", "2", "2 sec", "2", "2 sec")},
        {"Pause", ConvPause,
         {{{"3", "3 sec", " 3 "}, Stored("3", "3", "3 sec", "3 sec", "3 sec")},
          {{"45", " 45 ", "45 sec"}, Stored("45", "45", "45 sec", "45 sec", "45 sec")},
          {{"60", "60 sec"}, Stored("60", "60", "60 sec", "60 sec", "60 sec")},
          {{"INF", "Infinite"}, Stored("INF", "INF", "Infinite", "Infinite", "Infinite")}},
         {"4", "infinite", "", "45sec"},
         Stored("3", "3", "3 sec", "3 sec", "3 sec")},
        {"Seconds255", ConvSeconds255,
         {{{"0", "0 sec"}, Stored("0", "0", "0 sec", "0", "0 sec")},
          {{"17", " 17 sec"}, Stored("17", "17", "17 sec", "17", "17 sec")},
          {{"255"}, Stored("255", "255", "255 sec", "255", "255 sec")}},
         {"OFF", "256", "-1", ""},
         Stored("2", "2", "2 sec", "2", "2 sec")},
        {"Level9Off", ConvLevel9Off,
         {{{"0", " 0", "OFF"}, Word("OFF", "0")},
          {{"9", " 9"}, Same("9")},
          {{"4"}, Same("4")}},
         {"10", "9 ", "-1", ""},
         Word("OFF", "0")},
        {"Level15Auto", ConvLevel15Auto,
         {{{"0", "AUTO"}, Word("AUTO", "0")}, {{"15", " 15"}, Same("15")}, {{"1"}, Same("1")}},
         {"16", "15 ", "-1", ""},
         Word("AUTO", "0")},
        {"KeyBeep", ConvKeyBeep,
         {{{"0", "AUTO", " AUTO "}, Word("AUTO", "0")},
          {{"99", "OFF", " OFF"}, Word("OFF", "99")},
          {{"7", " 7"}, Same("7")},
          {{"15"}, Same("15")}},
         {"x", "", "off"},
         Word("AUTO", "0")},
        {"Squelch", ConvSquelch,
         {{{"0", "OPEN", " 0 "}, Word("OPEN", "0")},
          {{"15", "CLOSED"}, Word("CLOSED", "15")},
          {{"3", " 3 "}, Same("3")}},
         {"20", "-1", "x", "", "closed"},
         Same("8")},
        {"Volume", ConvVolume,
         {{{"0", "OFF"}, Word("OFF", "0")}, {{"15", " 15 "}, Same("15")}, {{"9"}, Same("9")}},
         {"16", "-1", "LOUD", ""},
         Same("4")},
        {"Contrast",
         [](char mode, std::string_view text) { return ClampIntText(mode, text, 1, 15, 8); },
         {{{"3", " 3", " 3 "}, Same("3")}, {{"1"}, Same("1")}, {{"15"}, Same("15")}},
         {"0", "16", "", "x"},
         Same("8")},
        {"ToneOutFrequency", ToneOutOrEmpty,
         {{{"10000", "1000.0", "1000.", "1000.04", "1000.0Hz", "1000.0 Hz", "10000Hz"},
           Stored("10000", "10000", "1000.0", "10000", "1000.0")},
          {{"02505", "250.5", " 250.5 "}, Stored("02505", "02505", " 250.5", "02505", " 250.5")},
          {{"0", "0.0", "00000"}, Stored("00000", "00000", "   0.0", "00000", "   0.0")},
          {{"3500.9", "35009"}, Stored("35009", "35009", "3500.9", "35009", "3500.9")}},
         {"200.0", "3600.0", "abc", "", "1000", "1000.x", "1000.-5"},
         Same("")},
    };
}

class ConfigValues : public converter_cases::ConverterTable {};
KALD_CONVERTER_TABLE_TESTS(ConfigValues, ConfigCases());

// --- Quick keys -----------------------------------------------------------------------------

TEST(GroupQuickKeys, FillsTenPositionsAndGivesTheScannerItsInactive)
{
    EXPECT_EQ(ConvGroupQuickKeys('C', "0120"), "2122000000");
    EXPECT_EQ(ConvGroupQuickKeys('T', "0120"), "0120000000");
    EXPECT_EQ(ConvGroupQuickKeys('T', "1111111111222"), "1111111111");
    EXPECT_EQ(ConvGroupQuickKeys('T', ""), "0000000000");
    EXPECT_EQ(ConvGroupQuickKeys('C', ""), "0000000000");
    EXPECT_EQ(ConvGroupQuickKeys('T', "2121212121"), "2121212121");
}

TEST(SystemQuickKeys, TenGroupsOfTenSeparatedByCommas)
{
    const AnsiString zeros = "0000000000";
    const AnsiString empty = ConvSystemQuickKeys('T', "");
    EXPECT_EQ(empty.size(), 109u);
    EXPECT_EQ(empty, zeros + "," + zeros + "," + zeros + "," + zeros + "," + zeros + "," +
                         zeros + "," + zeros + "," + zeros + "," + zeros + "," + zeros);

    AnsiString stored(100, '1');
    stored[9] = '0';   // key 0
    stored[19] = '0';  // key 10
    const auto groups = SplitCommaText(ConvSystemQuickKeys('C', stored));
    ASSERT_EQ(groups.size(), 10u);
    EXPECT_EQ(groups[0], "1111111112");
    EXPECT_EQ(groups[1], "1111111112");
    EXPECT_EQ(groups[9], "1111111111");

    // A short text: the missing keys are "0" even for the scanner.
    EXPECT_EQ(SplitCommaText(ConvSystemQuickKeys('C', "0"))[0], "2000000000");
}

// --- Tables and companions ------------------------------------------------------------------

TEST(PriorityMode, FileFormIsTheQuotedWord)
{
    for (const char* stored : {"0", "1", "2"}) {
        const AnsiString file = ConvPriorityMode('D', stored);
        const auto fields = SplitCommaText(file);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(ConvPriorityMode('T', fields[0]), stored);
    }
    EXPECT_EQ(PriorityModeIndex("PLUS ON"), 2);
    EXPECT_EQ(PriorityModeIndex("1"), 1);
    EXPECT_EQ(PriorityModeIndex("plus on"), 0);
}

TEST(Backlight, IndexAndCode)
{
    EXPECT_EQ(BacklightIndex("SQUELCH"), 3);
    EXPECT_EQ(BacklightIndex("IF"), 4);
    EXPECT_EQ(BacklightIndex("x"), 0);
    EXPECT_EQ(BacklightCode(2), "KY");
    EXPECT_EQ(BacklightCode(7), "KY");
    EXPECT_EQ(BacklightCode(-1), "IF");
}

TEST(AlertOverride, IndexAndText)
{
    EXPECT_EQ(AlertOverrideIndex("A"), 3);
    EXPECT_EQ(AlertOverrideIndex("LIGHT"), 2);
    EXPECT_EQ(AlertOverrideIndex("?"), 0);
    EXPECT_EQ(AlertOverrideText(3), "BEEP+LIGHT");
    EXPECT_EQ(AlertOverrideText(5), "BEEP");
}

TEST(Delays, ValuesAndPickList)
{
    EXPECT_EQ(DelayInfiniteValue("OFF"), 0);
    EXPECT_EQ(DelayInfiniteValue(" 4 sec"), 4);
    EXPECT_EQ(DelayInfiniteValue("INFINITE"), 6);
    EXPECT_EQ(DelayInfiniteValue("6"), 2);
    EXPECT_EQ(DelayInfinitePickList('E'),
              "\"OFF\",\"1 sec\",\"2 sec\",\"3 sec\",\"4 sec\",\"5 sec\",\"INFINITE\"");
    EXPECT_EQ(DelayInfinitePickList('S'), "\"OFF\",\"1\",\"2\",\"3\",\"4\",\"5\",\"INFINITE\"");
}

TEST(Pause, ListHoldsTheEightTexts)
{
    TStringList list;
    list.Add("stale");
    FillPauseList(list);
    EXPECT_EQ(list.CommaText(),
              "\"3 sec\",\"5 sec\",\"10 sec\",\"15 sec\",\"30 sec\",\"45 sec\",\"60 sec\",Infinite");
}

TEST(KeyBeep, CommandKeepsANumberOutOfRange)
{
    EXPECT_EQ(ConvKeyBeep('C', "16"), "16");
    EXPECT_EQ(ConvKeyBeep('T', "16"), "AUTO");
    EXPECT_EQ(ConvKeyBeep('C', "OFF"), "99");
}

// --- Tone-out frequencies -------------------------------------------------------------------

struct ToneOutCase {
    const char* name;
    const char* input;
    const char* stored;
    const char* error;
};

class ToneOut : public ::testing::TestWithParam<ToneOutCase> {};

TEST_P(ToneOut, GivesTheStoredFormOrTheReason)
{
    const auto& c = GetParam();
    AnsiString error = "stale";
    EXPECT_EQ(ToneOutFrequency('T', c.input, error), c.stored);
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToneOut,
    ::testing::Values(ToneOutCase{"WithTenths", "1000.0", "10000", ""},
                      ToneOutCase{"StoredForm", "10000", "10000", ""},
                      ToneOutCase{"HertzSuffixNoPoint", "10000Hz", "10000", ""},
                      ToneOutCase{"ExtraDigitsDropped", "1000.04", "10000", ""},
                      ToneOutCase{"LowestTone", "250.0", "02500", ""},
                      ToneOutCase{"HighestTone", "3500.9", "35009", ""},
                      ToneOutCase{"Zero", "0", "00000", ""},
                      ToneOutCase{"BelowRange", "200.0", "", "Tone frequency out of range"},
                      ToneOutCase{"JustBelowRange", "249.9", "", "Tone frequency out of range"},
                      ToneOutCase{"AboveRange", "3600.0", "", "Tone frequency out of range"},
                      ToneOutCase{"JustAboveRange", "3501.0", "", "Tone frequency out of range"},
                      ToneOutCase{"LetterBeforePoint", "1a00.0", "", "Invalid number"},
                      ToneOutCase{"Empty", "", "", "Invalid number"},
                      ToneOutCase{"OnlyHz", "Hz", "", "Invalid number"},
                      // Only the first tenth is kept; a sign or blank there is no digit.
                      ToneOutCase{"SignedTenths", "1000.-5", "", "Invalid number"},
                      ToneOutCase{"BlankTenths", "1000. 5", "", "Invalid number"},
                      ToneOutCase{"HexTenths", "1000.x5", "", "Invalid number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToneOutFrequency, EditorFormRightAlignsTheHertz)
{
    AnsiString error;
    EXPECT_EQ(ToneOutFrequency('E', "10000", error), "1000.0");
    EXPECT_EQ(ToneOutFrequency('V', "250.5Hz", error), " 250.5");
    EXPECT_EQ(ToneOutFrequency('P', "250.5Hz", error), " 250.5");
    EXPECT_EQ(error, "");
}

TEST(ToneOutFrequency, ConverterFallsBackOnError)
{
    EXPECT_EQ(ConvToneOutFrequency('T', "abc", "10000"), "10000");
    EXPECT_EQ(ConvToneOutFrequency('T', "5000.0", "20000"), "20000");
    EXPECT_EQ(ConvToneOutFrequency('T', "1500.0", "20000"), "15000");
}

// --- Service searches and broadcast bands ---------------------------------------------------

TEST(ServiceSearch, NamesGiveTheirSlots)
{
    EXPECT_EQ(ServiceTypeValue("Public Safety"), 0);
    EXPECT_EQ(ServiceTypeValue("Police"), 0);
    EXPECT_EQ(ServiceTypeValue(" News "), 1);
    EXPECT_EQ(ServiceTypeValue("Special"), 11);
    EXPECT_EQ(ServiceTypeValue("UHF CB Radio"), 13);
    EXPECT_EQ(ServiceTypeValue("Weather"), -1);
    EXPECT_EQ(ServiceTypeValue(""), -1);
    EXPECT_EQ(ServiceTypeValue("news"), -1);
}

TEST(ServiceSearch, SlotNamesAndNumbers)
{
    EXPECT_EQ(ServiceTypeName(0), "Public Safety");
    EXPECT_EQ(ServiceTypeName(12), "AM Broadcast");
    EXPECT_EQ(ServiceTypeName(13), "UHF CB Radio");
    EXPECT_EQ(ServiceTypeName(15), "");
    EXPECT_EQ(ServiceTypeName(-1), "");
    EXPECT_EQ(ServiceNumberText(0), "1");
    EXPECT_EQ(ServiceNumberText(11), "12");
    EXPECT_EQ(ServiceNumberText(12), "13");
    EXPECT_EQ(ServiceNumberText(13), "12");
    EXPECT_EQ(ServiceNumberText(14), "");
    EXPECT_EQ(ServiceNumberText(-1), "");
    for (int slot = 0; slot < 14; ++slot)
        EXPECT_EQ(ServiceTypeValue(ServiceTypeName(slot)), slot) << slot;
}

TEST(ServiceSearch, QM740CListsSlotsInOrder)
{
    for (int row = 0; row < 13; ++row) EXPECT_EQ(ServiceSlotForModel(row), row);
    EXPECT_EQ(ServiceIndexForModel(11), 11);
    EXPECT_EQ(ServiceSlotForModel(13), 0);
    EXPECT_EQ(ServiceSlotForModel(-1), 0);
}

TEST(ServiceSearch, ModelFourHasPoliceAndUhfCb)
{
    ScopedCurrentModel model("XKLM582P");
    ASSERT_EQ(ModelIndex(), 4);
    EXPECT_EQ(ServiceTypeName(0), "Police");
    EXPECT_EQ(ServiceIndexForModel(11), 13);
    EXPECT_EQ(ServiceIndexForModel(12), 12);
    const int expected[13] = {0, 3, 4, 5, 6, 8, 9, 10, 13, 0, 0, 0, 0};
    for (int row = 0; row < 13; ++row) EXPECT_EQ(ServiceSlotForModel(row), expected[row]) << row;
}

TEST(BroadcastBands, NamesAndCaptions)
{
    EXPECT_EQ(BroadcastBandName(0), "Pager");
    EXPECT_EQ(BroadcastBandName(4), "NOAA WX");
    EXPECT_EQ(BroadcastBandName(5), "AM");
    EXPECT_EQ(BroadcastBandName(6), "");
    EXPECT_EQ(BroadcastBandName(-1), "");
    EXPECT_EQ(BandCaption(0), "Band 1");
    EXPECT_EQ(BandCaption(9), "Band 10");
}

}  // namespace
