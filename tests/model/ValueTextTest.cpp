#include "model/ValueText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Converter = AnsiString (*)(ConvMode, std::string_view);

// The modes every converter is asked for; 'X' stands for a letter no converter names.
constexpr std::array<ConvMode, 7> kModes = {'T', 'D', 'C', 'E', 'S', 'V', 'X'};

struct ConvCase {
    const char* name;
    Converter convert;
    std::string input;
    std::array<std::string, 7> expected;  // in the order of kModes
    bool roundTrip;  // a known form: the stored text survives every form and back
};

class Converters : public ::testing::TestWithParam<ConvCase> {};
class RoundTrip : public ::testing::TestWithParam<ConvCase> {};

std::string CaseName(const ::testing::TestParamInfo<ConvCase>& info) { return info.param.name; }

// The cases whose input is a known form of a value.
std::vector<ConvCase> KnownForms(const std::vector<ConvCase>& cases)
{
    std::vector<ConvCase> known;
    for (const ConvCase& c : cases)
        if (c.roundTrip) known.push_back(c);
    return known;
}

TEST_P(Converters, GiveEachModeItsForm)
{
    const ConvCase& c = GetParam();
    for (size_t m = 0; m < kModes.size(); ++m)
        EXPECT_EQ(c.convert(kModes[m], c.input), c.expected[m]) << "mode " << kModes[m];
    // 'P' is the report text of 'V'.
    EXPECT_EQ(c.convert('P', c.input), c.expected[5]);
}

TEST_P(RoundTrip, StoredTextSurvivesAnyFormAndBack)
{
    const ConvCase& c = GetParam();
    const AnsiString stored = c.convert('T', c.input);
    for (ConvMode mode : {'T', 'D', 'C', 'E', 'S', 'V', 'P', 'X'})
        EXPECT_EQ(c.convert('T', c.convert(mode, stored)), stored) << "via mode " << mode;
}

const std::string k16Blanks(16, ' ');

// Expected outputs in the order T, D, C, E, S, V, X.
const std::vector<ConvCase> kOnOffCases = {
        ConvCase{"Off", ConvOnOff, "OFF", {"OFF", "OFF", "0", "OFF", "OFF", "OFF", "OFF"}, true},
        ConvCase{"On", ConvOnOff, "ON", {"ON", "ON", "1", "ON", "ON", "ON", "ON"}, true},
        ConvCase{"Code0", ConvOnOff, "0", {"OFF", "OFF", "0", "OFF", "OFF", "OFF", "OFF"}, true},
        ConvCase{"Code1", ConvOnOff, "1", {"ON", "ON", "1", "ON", "ON", "ON", "ON"}, true},
        ConvCase{"LowerCaseIsUnknown", ConvOnOff, "on", {"OFF", "OFF", "0", "OFF", "OFF", "OFF", "OFF"}, false},
        ConvCase{"Empty", ConvOnOff, "", {"OFF", "OFF", "", "OFF", "OFF", "OFF", "OFF"}, false}};
INSTANTIATE_TEST_SUITE_P(OnOff, Converters, ::testing::ValuesIn(kOnOffCases), CaseName);
INSTANTIATE_TEST_SUITE_P(OnOff, RoundTrip, ::testing::ValuesIn(KnownForms(kOnOffCases)),
                         CaseName);

const std::vector<ConvCase> kOnOffValueCases = {
        ConvCase{"On", ConvOnOffValue, "ON", {"ON", "ON", "1", "ON", "ON", "ON", "ON"}, true},
        ConvCase{"Off", ConvOnOffValue, "OFF", {"OFF", "OFF", "0", "OFF", "OFF", "OFF", "OFF"}, true},
        ConvCase{"Auto", ConvOnOffValue, "AUTO", {"ON", "ON", "1", "ON", "ON", "ON", "ON"}, true},
        ConvCase{"ClampedHigh", ConvOnOffValue, "5", {"ON", "ON", "1", "ON", "ON", "ON", "ON"}, true},
        ConvCase{"ClampedLow", ConvOnOffValue, "-3", {"OFF", "OFF", "0", "OFF", "OFF", "OFF", "OFF"}, true},
        ConvCase{"LeadingBlankNumber", ConvOnOffValue, " 1", {"ON", "ON", "1", "ON", "ON", "ON", "ON"}, true},
        ConvCase{"TrailingBlankIsNoNumber", ConvOnOffValue, "1 ", {"OFF", "OFF", "0", "OFF", "OFF", "OFF", "OFF"}, false},
        ConvCase{"Word", ConvOnOffValue, "yes", {"OFF", "OFF", "0", "OFF", "OFF", "OFF", "OFF"}, false},
        ConvCase{"Empty", ConvOnOffValue, "", {"OFF", "OFF", "", "OFF", "OFF", "OFF", "OFF"}, false}};
INSTANTIATE_TEST_SUITE_P(OnOffValue, Converters, ::testing::ValuesIn(kOnOffValueCases), CaseName);
INSTANTIATE_TEST_SUITE_P(OnOffValue, RoundTrip, ::testing::ValuesIn(KnownForms(kOnOffValueCases)),
                         CaseName);

const std::vector<ConvCase> kOnOffInvertedCases = {
        ConvCase{"On", ConvOnOffInverted, "ON", {"ON", "ON", "0", "ON", "ON", "ON", "ON"}, true},
        ConvCase{"Off", ConvOnOffInverted, "OFF", {"OFF", "OFF", "1", "OFF", "OFF", "OFF", "OFF"}, true},
        ConvCase{"Code0IsOn", ConvOnOffInverted, "0", {"ON", "ON", "0", "ON", "ON", "ON", "ON"}, true},
        ConvCase{"Code1IsOff", ConvOnOffInverted, "1", {"OFF", "OFF", "1", "OFF", "OFF", "OFF", "OFF"}, true},
        ConvCase{"Unknown", ConvOnOffInverted, "x", {"ON", "ON", "0", "ON", "ON", "ON", "ON"}, false},
        ConvCase{"Empty", ConvOnOffInverted, "", {"ON", "ON", "0", "ON", "ON", "ON", "ON"}, false}};
INSTANTIATE_TEST_SUITE_P(OnOffInverted, Converters, ::testing::ValuesIn(kOnOffInvertedCases), CaseName);
INSTANTIATE_TEST_SUITE_P(OnOffInverted, RoundTrip, ::testing::ValuesIn(KnownForms(kOnOffInvertedCases)),
                         CaseName);

const std::vector<ConvCase> kEnabledDisabledCases = {
        ConvCase{"Disabled", ConvEnabledDisabled, "Disabled", {"Disabled", "Disabled", "0", "Disabled", "Disabled", "Disabled", "Disabled"}, true},
        ConvCase{"Enabled", ConvEnabledDisabled, "Enabled", {"Enabled", "Enabled", "1", "Enabled", "Enabled", "Enabled", "Enabled"}, true},
        ConvCase{"Code0", ConvEnabledDisabled, "0", {"Disabled", "Disabled", "0", "Disabled", "Disabled", "Disabled", "Disabled"}, true},
        ConvCase{"Code1", ConvEnabledDisabled, "1", {"Enabled", "Enabled", "1", "Enabled", "Enabled", "Enabled", "Enabled"}, true},
        ConvCase{"NonZeroNumber", ConvEnabledDisabled, "7", {"Enabled", "Enabled", "1", "Enabled", "Enabled", "Enabled", "Enabled"}, true},
        ConvCase{"NegativeNumber", ConvEnabledDisabled, "-2", {"Enabled", "Enabled", "1", "Enabled", "Enabled", "Enabled", "Enabled"}, true},
        ConvCase{"HexZero", ConvEnabledDisabled, "$0", {"Disabled", "Disabled", "0", "Disabled", "Disabled", "Disabled", "Disabled"}, true},
        ConvCase{"Word", ConvEnabledDisabled, "enabled", {"Disabled", "Disabled", "0", "Disabled", "Disabled", "Disabled", "Disabled"}, false},
        ConvCase{"Empty", ConvEnabledDisabled, "", {"Disabled", "Disabled", "0", "Disabled", "Disabled", "Disabled", "Disabled"}, false}};
INSTANTIATE_TEST_SUITE_P(EnabledDisabled, Converters, ::testing::ValuesIn(kEnabledDisabledCases), CaseName);
INSTANTIATE_TEST_SUITE_P(EnabledDisabled, RoundTrip, ::testing::ValuesIn(KnownForms(kEnabledDisabledCases)),
                         CaseName);

const std::vector<ConvCase> kLockoutCases = {
        ConvCase{"Unlocked", ConvLockout, "UNLOCKED", {"UNLOCKED", "UNLOCKED", "0", "UNLOCKED", "---", "UNLOCKED", "UNLOCKED"}, true},
        ConvCase{"Lockout", ConvLockout, "LOCKOUT", {"LOCKOUT", "LOCKOUT", "1", "LOCKOUT", "L/O", "LOCKOUT", "LOCKOUT"}, true},
        ConvCase{"Code0", ConvLockout, "0", {"UNLOCKED", "UNLOCKED", "0", "UNLOCKED", "---", "UNLOCKED", "UNLOCKED"}, true},
        ConvCase{"Code1", ConvLockout, "1", {"LOCKOUT", "LOCKOUT", "1", "LOCKOUT", "L/O", "LOCKOUT", "LOCKOUT"}, true},
        ConvCase{"ShortUnlocked", ConvLockout, "---", {"UNLOCKED", "UNLOCKED", "0", "UNLOCKED", "---", "UNLOCKED", "UNLOCKED"}, true},
        ConvCase{"ShortLockout", ConvLockout, "L/O", {"LOCKOUT", "LOCKOUT", "1", "LOCKOUT", "L/O", "LOCKOUT", "LOCKOUT"}, true},
        ConvCase{"Unknown", ConvLockout, "locked", {"UNLOCKED", "UNLOCKED", "0", "UNLOCKED", "---", "UNLOCKED", "UNLOCKED"}, false},
        ConvCase{"Empty", ConvLockout, "", {"UNLOCKED", "UNLOCKED", "0", "UNLOCKED", "---", "UNLOCKED", "UNLOCKED"}, false}};
INSTANTIATE_TEST_SUITE_P(Lockout, Converters, ::testing::ValuesIn(kLockoutCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Lockout, RoundTrip, ::testing::ValuesIn(KnownForms(kLockoutCases)),
                         CaseName);

const std::vector<ConvCase> kAlphaTagCases = {
        ConvCase{"TrailingBlanks", ConvAlphaTag, "Fire  ", {"Fire  ", "Fire", "Fire  ", "Fire" + std::string(12, ' '), "Fire  ", "Fire  ", "Fire  "}, false},
        ConvCase{"TrailingControl", ConvAlphaTag, "Fire\t", {"Fire\t", "Fire", "Fire\t", "Fire\t" + std::string(11, ' '), "Fire\t", "Fire\t", "Fire\t"}, false},
        ConvCase{"BlanksOnlyStay", ConvAlphaTag, "   ", {"   ", "   ", "   ", k16Blanks, "   ", "   ", "   "}, false},
        ConvCase{"OneLetter", ConvAlphaTag, "A", {"A", "A", "A", "A" + std::string(15, ' '), "A", "A", "A"}, false},
        ConvCase{"LeadingBlanksKept", ConvAlphaTag, "  A", {"  A", "  A", "  A", "  A" + std::string(13, ' '), "  A", "  A", "  A"}, false},
        ConvCase{"LongNameCutForEditor", ConvAlphaTag, "ABCDEFGHIJKLMNOPQRST", {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"}, false},
        ConvCase{"Empty", ConvAlphaTag, "", {"", "", "", k16Blanks, "", "", ""}, false}};
INSTANTIATE_TEST_SUITE_P(AlphaTag, Converters, ::testing::ValuesIn(kAlphaTagCases), CaseName);


const std::vector<ConvCase> kFrequencyCases = {
        ConvCase{"Typed", ConvFrequency, "851.0125", {"08510125", "08510125", "08510125", " 851.0125", " 851.0125", " 851.0125", " 851.0125"}, true},
        ConvCase{"Stored", ConvFrequency, "08510125", {"08510125", "08510125", "08510125", " 851.0125", " 851.0125", " 851.0125", " 851.0125"}, true},
        ConvCase{"Displayed", ConvFrequency, " 851.0125", {"08510125", "08510125", "08510125", " 851.0125", " 851.0125", " 851.0125", " 851.0125"}, true},
        ConvCase{"ShortFractionFilled", ConvFrequency, "162.55", {"01625500", "01625500", "01625500", " 162.5500", " 162.5500", " 162.5500", " 162.5500"}, true},
        ConvCase{"LongFractionCut", ConvFrequency, "0851.012567", {"08510125", "08510125", "08510125", " 851.0125", " 851.0125", " 851.0125", " 851.0125"}, true},
        ConvCase{"FourDigitMHz", ConvFrequency, "1300.", {"13000000", "13000000", "13000000", "1300.0000", "1300.0000", "1300.0000", "1300.0000"}, true},
        ConvCase{"SmallMHz", ConvFrequency, "0.1", {"00001000", "00001000", "00001000", "   0.1000", "   0.1000", "   0.1000", "   0.1000"}, true},
        ConvCase{"BlanksAroundTrimmed", ConvFrequency, "  146.25 ", {"01462500", "01462500", "01462500", " 146.2500", " 146.2500", " 146.2500", " 146.2500"}, true},
        ConvCase{"WholeNumberIsUnits", ConvFrequency, "1300", {"00001300", "00001300", "00001300", "   0.1300", "   0.1300", "   0.1300", "   0.1300"}, true},
        ConvCase{"DigitsBeyondEightDropped", ConvFrequency, "123456789", {"23456789", "23456789", "23456789", "2345.6789", "2345.6789", "2345.6789", "2345.6789"}, true},
        ConvCase{"BlanksOnly", ConvFrequency, "   ", {"00000000", "00000000", "00000000", "   0.0000", "   0.0000", "   0.0000", "   0.0000"}, false},
        ConvCase{"NotDigitsPassUnchecked", ConvFrequency, "abc.1", {"0abc1000", "0abc1000", "0abc1000", "   0.1000", "   0.1000", "   0.1000", "   0.1000"}, false},
        ConvCase{"Empty", ConvFrequency, "", {"", "", "", "", "", "", ""}, false}};
INSTANTIATE_TEST_SUITE_P(Frequency, Converters, ::testing::ValuesIn(kFrequencyCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Frequency, RoundTrip, ::testing::ValuesIn(KnownForms(kFrequencyCases)),
                         CaseName);

const std::vector<ConvCase> kSystemTypeCases = {
        ConvCase{"Code", ConvSystemType, "M81P", {"M81P", "M81P", "M81P", "Motorola Type1 800MHz Splinter", "M81P", "Motorola Type1 800MHz Splinter", "M81P"}, true},
        ConvCase{"Name", ConvSystemType, "EDACS Wide", {"EDW", "EDW", "EDW", "EDACS Wide", "EDW", "EDACS Wide", "EDW"}, true},
        ConvCase{"NameEqualsCode", ConvSystemType, "LTR", {"LTR", "LTR", "LTR", "LTR", "LTR", "LTR", "LTR"}, true},
        ConvCase{"Racing", ConvSystemType, "Racing", {"RACE", "RACE", "RACE", "Racing", "RACE", "Racing", "RACE"}, true},
        ConvCase{"P25", ConvSystemType, "MP25", {"MP25", "MP25", "MP25", "Motorola P25", "MP25", "Motorola P25", "MP25"}, true},
        ConvCase{"LowerCaseIsUnknown", ConvSystemType, "cnv", {"CNV", "CNV", "CNV", "Conventional", "CNV", "Conventional", "CNV"}, false},
        ConvCase{"Unknown", ConvSystemType, "Trunk", {"CNV", "CNV", "CNV", "Conventional", "CNV", "Conventional", "CNV"}, false},
        ConvCase{"Empty", ConvSystemType, "", {"CNV", "CNV", "CNV", "Conventional", "CNV", "Conventional", "CNV"}, false}};
INSTANTIATE_TEST_SUITE_P(SystemType, Converters, ::testing::ValuesIn(kSystemTypeCases), CaseName);
INSTANTIATE_TEST_SUITE_P(SystemType, RoundTrip, ::testing::ValuesIn(KnownForms(kSystemTypeCases)),
                         CaseName);

const std::vector<ConvCase> kModulationCases = {
        ConvCase{"Auto", ConvModulation, "AUTO", {"AUTO", "AUTO", "AUTO", "AUTO", "AUTO", "AUTO", "AUTO"}, true},
        ConvCase{"Am", ConvModulation, "AM", {"AM", "AM", "AM", "AM", "AM", "AM", "AM"}, true},
        ConvCase{"Nfm", ConvModulation, "NFM", {"NFM", "NFM", "NFM", "NFM", "NFM", "NFM", "NFM"}, true},
        ConvCase{"Wfm", ConvModulation, "WFM", {"WFM", "WFM", "WFM", "WFM", "WFM", "WFM", "WFM"}, true},
        ConvCase{"Unlisted", ConvModulation, "USB", {"AUTO", "AUTO", "AUTO", "AUTO", "AUTO", "AUTO", "AUTO"}, false},
        ConvCase{"Empty", ConvModulation, "", {"", "", "", "", "", "", ""}, false}};
INSTANTIATE_TEST_SUITE_P(Modulation, Converters, ::testing::ValuesIn(kModulationCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Modulation, RoundTrip, ::testing::ValuesIn(KnownForms(kModulationCases)),
                         CaseName);

const std::vector<ConvCase> kModulationAFNCases = {
        ConvCase{"Auto", ConvModulationAFN, "AUTO", {"AUTO", "AUTO", "AUTO", "AUTO", "AUTO", "AUTO", "AUTO"}, true},
        ConvCase{"Fm", ConvModulationAFN, "FM", {"FM", "FM", "FM", "FM", "FM", "FM", "FM"}, true},
        ConvCase{"Nfm", ConvModulationAFN, "NFM", {"NFM", "NFM", "NFM", "NFM", "NFM", "NFM", "NFM"}, true},
        ConvCase{"AmIsNotOffered", ConvModulationAFN, "AM", {"AUTO", "AUTO", "AUTO", "AUTO", "AUTO", "AUTO", "AUTO"}, false},
        ConvCase{"Empty", ConvModulationAFN, "", {"", "", "", "", "", "", ""}, false}};
INSTANTIATE_TEST_SUITE_P(ModulationAFN, Converters, ::testing::ValuesIn(kModulationAFNCases), CaseName);
INSTANTIATE_TEST_SUITE_P(ModulationAFN, RoundTrip, ::testing::ValuesIn(KnownForms(kModulationAFNCases)),
                         CaseName);

const std::vector<ConvCase> kStepCases = {
        ConvCase{"AutoText", ConvStep, "AUTO", {"0", "0", "AUTO", "AUTO", "0", "AUTO", "0"}, true},
        ConvCase{"AutoCode", ConvStep, "0", {"0", "0", "AUTO", "AUTO", "0", "AUTO", "0"}, true},
        ConvCase{"Code833", ConvStep, "833", {"833", "833", "833", "8.33k", "833", "8.33k", "833"}, true},
        ConvCase{"Text12k5", ConvStep, "12.5k", {"1250", "1250", "1250", "12.5k", "1250", "12.5k", "1250"}, true},
        ConvCase{"First", ConvStep, "5k", {"500", "500", "500", "5k", "500", "5k", "500"}, true},
        ConvCase{"Last", ConvStep, "10000", {"10000", "10000", "10000", "100k", "10000", "100k", "10000"}, true},
        ConvCase{"Unknown", ConvStep, "7k", {"0", "0", "AUTO", "AUTO", "0", "AUTO", "0"}, false},
        ConvCase{"Empty", ConvStep, "", {"", "", "", "", "", "", ""}, false}};
INSTANTIATE_TEST_SUITE_P(Step, Converters, ::testing::ValuesIn(kStepCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Step, RoundTrip, ::testing::ValuesIn(KnownForms(kStepCases)),
                         CaseName);

TEST(ValueText, EnsureDecimalPointAppendsOnlyWhenMissing)
{
    EXPECT_EQ(EnsureDecimalPoint("851"), "851.");
    EXPECT_EQ(EnsureDecimalPoint("851.5"), "851.5");
    EXPECT_EQ(EnsureDecimalPoint(""), ".");
    EXPECT_EQ(ConvFrequency('T', EnsureDecimalPoint("851")), "08510000");
}

TEST(ValueText, OnOffBitsJoinsCommandDigitsOfTheFirstItems)
{
    const std::array<AnsiString, 6> items = {"ON", "OFF", "", "1", "0", "maybe"};
    EXPECT_EQ(OnOffBits(items, 6), "10100");
    EXPECT_EQ(OnOffBits(items, 2), "10");
    EXPECT_EQ(OnOffBits(items, 0), "");
    EXPECT_EQ(OnOffBits(items, -1), "");
    EXPECT_EQ(OnOffBits(items, 99), "10100");  // never past the array
}

struct TypeRow {
    const char* name;
    const char* code;
};

constexpr TypeRow kTypes[kSystemTypeCount] = {
    {"Conventional", "CNV"},
    {"Motorola Type2 800MHz Standard", "M82S"},
    {"Motorola Type2 800MHz Splinter", "M82P"},
    {"Motorola Type2 900MHz", "M92"},
    {"Motorola Type2 VHF", "MV2"},
    {"Motorola Type2 UHF", "MU2"},
    {"Motorola Type1 800MHz Standard", "M81S"},
    {"Motorola Type1 800MHz Splinter", "M81P"},
    {"Motorola P25", "MP25"},
    {"EDACS Narrow", "EDN"},
    {"EDACS Wide", "EDW"},
    {"EDACS S.C.A.T.", "EDS"},
    {"LTR", "LTR"},
    {"Racing", "RACE"},
};

TEST(ValueText, EverySystemTypeHasItsIndexNameAndCode)
{
    for (int i = 0; i < kSystemTypeCount; ++i) {
        const TypeRow& row = kTypes[i];
        EXPECT_EQ(SystemTypeIndex(row.name), i) << row.name;
        EXPECT_EQ(SystemTypeIndex(row.code), i) << row.code;
        EXPECT_EQ(SystemTypeCode(i), row.code);
        EXPECT_EQ(ConvSystemType('E', row.code), row.name);
        EXPECT_EQ(ConvSystemType('T', row.name), row.code);
    }
    EXPECT_EQ(SystemTypeIndex("Motorola"), 0);
    EXPECT_EQ(SystemTypeCode(-1), "");
    EXPECT_EQ(SystemTypeCode(14), "");
}

TEST(ValueText, ModulationCompanions)
{
    EXPECT_EQ(ModulationList(), "AUTO,AM,FM,NFM,WFM");
    EXPECT_EQ(ModulationIndex("WFM"), 4);
    EXPECT_EQ(ModulationIndex("wfm"), 0);
    EXPECT_EQ(ModulationText(3), "NFM");
    EXPECT_EQ(ModulationText(5), "");
    EXPECT_EQ(ModulationAFNList(), "AUTO,FM,NFM");
    EXPECT_EQ(ModulationAFNIndex("NFM"), 2);
    EXPECT_EQ(ModulationAFNIndex("WFM"), 0);
}

TEST(ValueText, StepCompanions)
{
    EXPECT_EQ(StepList(), "AUTO,5k,6.25k,7.5k,8.33k,9k,10k,12.5k,15k,20k,25k,50k,100k");
    const char* const codes[] = {"0",    "500",  "625",  "750",  "833",  "900",  "1000",
                                 "1250", "1500", "2000", "2500", "5000", "10000"};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(StepCode(i), codes[i]);
        EXPECT_EQ(StepIndex(codes[i]), i);
        EXPECT_EQ(StepIndex(ConvStep('E', codes[i])), i);
    }
    EXPECT_EQ(StepIndex("8.33"), 0);
    EXPECT_EQ(StepCode(-1), "");
    EXPECT_EQ(StepCode(13), "0");
    EXPECT_EQ(StepCode(14), "500");
}

}  // namespace
