/*
 * Checks the per-model lookup functions, which answer from one current model shared by the whole
 * process. Tests that open no ScopedCurrentModel rely on the starting model, QM740C in row 3, so a
 * test that switches models has to put the old one back; the scoped object does this when its
 * block ends. Parameterised tables try lookups by model code, system type and feature tag.
 * ConfigModelHasFeature stands apart, because it takes the model as an argument instead of using
 * the current one.
 */
#include "model/ModelTables.h"

#include <gtest/gtest.h>

#include "platform/core/StringList.h"

namespace {

TEST(ModelTables, TheProgramStartsAsTheQM740C)
{
    EXPECT_EQ(ModelName(), "QM740C");
    EXPECT_EQ(ModelIndex(), 3);
    EXPECT_EQ(MaxSystemsPerConfig(), 200);
}

// The test name is kept apart from the code because gtest accepts just letters, digits and
// underscores there, while codes such as "QM740C " with its blank, or the empty one, break that
// rule.
struct IndexCase {
    const char* name;
    const char* code;
    int index;
};

class ModelIndexOfCode : public ::testing::TestWithParam<IndexCase> {};

// A code that is not found gives 0, which is also the row of ZT418N. VN204H, "qm740c" and "" all
// answer 0, so the index alone cannot tell a miss from a hit on the first row.
TEST_P(ModelIndexOfCode, SearchesTheFirstFiveCodesExactly)
{
    EXPECT_EQ(ModelIndexOf(GetParam().code), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelIndexOfCode,
    ::testing::Values(IndexCase{"ZT418N", "ZT418N", 0}, IndexCase{"RV615", "RV615", 1},
                      IndexCase{"KLM582P", "KLM582P", 2}, IndexCase{"QM740C", "QM740C", 3},
                      IndexCase{"XKLM582P", "XKLM582P", 4},
                      IndexCase{"UnsearchedCode", "VN204H", 0},
                      IndexCase{"LetterCaseCounts", "qm740c", 0},
                      IndexCase{"TrailingBlank", "QM740C ", 0}, IndexCase{"Empty", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModelTables, QM740CAnswers)
{
    EXPECT_EQ(GetMinQuickKey(), 1);
    EXPECT_EQ(GetMaxQuickKey(), 99);
    EXPECT_EQ(QuickKeyDigits(), "1234567890.");
    EXPECT_EQ(GetDefaultSystemHoldTime(), 2);
    EXPECT_EQ(GetMaxBaudRate(), 115200);
    EXPECT_EQ(GetModelMemorySize(), 3749);
    EXPECT_TRUE(HasOnAirProgramming());

    // Loading the limits for the model already selected must leave the system limit at the 200 it
    // has from program start.
    LoadModelLimits();
    EXPECT_EQ(MaxSystemsPerConfig(), 200);
    EXPECT_EQ(MaxGroupsPerSystem(), 20);
    EXPECT_EQ(MaxTgids(), 200);
    EXPECT_EQ(MaxCars(), 1110);
    EXPECT_EQ(CarTableSize(), 1110);
    EXPECT_EQ(MaxChannelEntries(), 2500);
    // A newly built TKALD_system takes this value as its FormatVariant.
    EXPECT_EQ(ModelRecordVariant(), 1);
}

TEST(ModelTables, QM740CQuickKeyChoicesAreNoneThenOneToNinetyNine)
{
    TStringList items;
    // Proves that the fill empties the list first. If it appended, the count would be 101 and
    // items[0] would be the old text.
    items.Add("left over");
    FillQuickKeyChoices(items);
    ASSERT_EQ(items.Count(), 100);
    EXPECT_EQ(items[0], "None");
    EXPECT_EQ(items[1], "1");
    EXPECT_EQ(items[99], "99");
}

TEST(ModelTables, QM740CBaudRates)
{
    TStringList list;
    // The return value is the position of the wanted rate: 38400 is the third of the five, hence
    // 2.
    EXPECT_EQ(FillBaudRateList(38400, &list), 2);
    EXPECT_EQ(list.CommaText(), "\"9600 bps\",\"19200 bps\",\"38400 bps\",\"57600 bps\",\"115200 bps\"");
    // A null list asks for the position alone. 4800 is not on offer, and the answer is then 4, the
    // last entry, which GetBaudRate turns into 115200.
    EXPECT_EQ(FillBaudRateList(4800, nullptr), 4);
    EXPECT_EQ(FillBaudRateList(9600, nullptr), 0);
    EXPECT_EQ(GetBaudRate(0), 9600);
    EXPECT_EQ(GetBaudRate(4), 115200);
    // An index outside the list gives 0 at both ends instead of the nearest rate, so 0 has to be
    // handled before it is used as a speed.
    EXPECT_EQ(GetBaudRate(5), 0);
    EXPECT_EQ(GetBaudRate(-1), 0);
}

TEST(ModelTables, QM740COpeningMessageLinesAreSixteenCharacters)
{
    // The trailing blanks count: "QM740C Trunking" has 15 characters and one blank fills it to 16.
    // Trimming these texts would break the size check below.
    const char* const lines[] = {"Halvex Tormack  ", "QM740C Trunking ", "Dynamic Scanning",
                                 "Racing Operation"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GetDefaultOpeningLine(i), lines[i]);
        EXPECT_EQ(GetDefaultOpeningLine(i).size(), 16u);
    }
    // Outside the four lines the answer is empty text, not sixteen blanks.
    EXPECT_EQ(GetDefaultOpeningLine(4), "");
    EXPECT_EQ(GetDefaultOpeningLine(-1), "");
}

struct TypeCase {
    const char* type;
    bool supported;
};

class QM740CSystemTypes : public ::testing::TestWithParam<TypeCase> {};

// Type support agrees with the P25 feature tag: this model has neither MP25 nor P25, while
// KLM582P, tested further down, has both.
TEST_P(QM740CSystemTypes, EveryTypeButP25)
{
    EXPECT_EQ(IsSystemTypeSupported(GetParam().type), GetParam().supported);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QM740CSystemTypes,
    ::testing::Values(TypeCase{"CNV", true}, TypeCase{"M82S", true}, TypeCase{"M82P", true},
                      TypeCase{"M92", true}, TypeCase{"MV2", true}, TypeCase{"MU2", true},
                      TypeCase{"M81S", true}, TypeCase{"M81P", true}, TypeCase{"MP25", false},
                      TypeCase{"Motorola P25", false}, TypeCase{"EDN", true},
                      TypeCase{"EDW", true}, TypeCase{"EDS", true}, TypeCase{"LTR", true},
                      TypeCase{"RACE", true}, TypeCase{"NoType", true}),
    [](const auto& info) {
        std::string name = info.param.type;
        // gtest refuses blanks in a parameter name, so the one inside a type text becomes an
        // underscore. The cast is needed because isalnum is undefined for negative char values.
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

struct FeatureCase {
    const char* tag;
    bool present;
};

class QM740CFeatures : public ::testing::TestWithParam<FeatureCase> {};

// Tags are compared whole and by letter case: "Pause" is found and "pause" is not. TGID is absent
// here although ConfigModelHasFeature grants it to QM740C, so the two functions cannot stand in
// for each other.
TEST_P(QM740CFeatures, ByExactTag) { EXPECT_EQ(ModelHasFeature(GetParam().tag), GetParam().present); }

INSTANTIATE_TEST_SUITE_P(
    Cases, QM740CFeatures,
    ::testing::Values(FeatureCase{"P25", false}, FeatureCase{"BroadcastScreen", true},
                      FeatureCase{"ServiceSearch", true}, FeatureCase{"ToneOut", true},
                      FeatureCase{"WXOpt", true}, FeatureCase{"Pause", true},
                      FeatureCase{"582series", true}, FeatureCase{"p25", false},
                      FeatureCase{"pause", false}, FeatureCase{"TGID", false},
                      FeatureCase{"", false}),
    [](const auto& info) {
        return info.param.tag[0] ? "Tag" + std::string(info.param.tag) : std::string("Empty");
    });

TEST(ModelTables, QM740CShowsEveryConfigSection)
{
    const char* const titles[] = {"General Search",  "Close Call Search",
                                  "Custom Search",   "Service Search",
                                  "Tone Out",        "Weather Search",
                                  "Miscellaneous Settings", "Locked Out Frequencies",
                                  "Locked Out TGID", "Active Quick Keys"};
    for (int i = 0; i < 10; ++i) {
        // Preset afresh for each section, so a call that returned true without writing the title
        // would be caught.
        AnsiString title = "old";
        EXPECT_TRUE(GetConfigSectionTitle(i, title));
        EXPECT_EQ(title, titles[i]);
    }
    // Index 10 is one past the last section. The call must return false and leave the caller's
    // text as it was.
    AnsiString title = "kept";
    EXPECT_FALSE(GetConfigSectionTitle(10, title));
    EXPECT_EQ(title, "kept");
}

struct ConfigFeatureCase {
    const char* name;
    const char* tag;
    const char* model;
    bool present;
};

class ConfigFeature : public ::testing::TestWithParam<ConfigFeatureCase> {};

// Of the models tried, RV615 alone lacks TGID; an unlisted code, "N/A" and an empty model all have
// it. A tag that is not known stays false even when the model is empty.
TEST_P(ConfigFeature, AnswersByTheConfigurationsOwnModel)
{
    EXPECT_EQ(ConfigModelHasFeature(GetParam().tag, GetParam().model), GetParam().present);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFeature,
    ::testing::Values(ConfigFeatureCase{"TgidRV615", "TGID", "RV615", false},
                      ConfigFeatureCase{"TgidZT418N", "TGID", "ZT418N", true},
                      ConfigFeatureCase{"TgidQM740C", "TGID", "QM740C", true},
                      ConfigFeatureCase{"TgidUnlistedModel", "TGID", "XKLM582P", true},
                      ConfigFeatureCase{"TgidNA", "TGID", "N/A", true},
                      ConfigFeatureCase{"TgidEmptyModel", "TGID", "", true},
                      ConfigFeatureCase{"UnknownTagQM740C", "P25", "QM740C", false},
                      ConfigFeatureCase{"UnknownTagEmptyModel", "P25", "", false},
                      ConfigFeatureCase{"TagCaseCounts", "tgid", "QM740C", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The few rules that differ for the other rows of the tables.
TEST(ModelTables, OtherModelsKeepTheirRows)
{
    {
        // Every block owns its model, so the previous one is restored before the next is chosen.
        ScopedCurrentModel model("RV615");
        EXPECT_EQ(ModelIndex(), 1);
        EXPECT_EQ(QuickKeyDigits(), "123456789.");
        TStringList items;
        FillQuickKeyChoices(items);
        // None comes last here but first on QM740C, so its position cannot be assumed from the
        // model in use.
        EXPECT_EQ(items.CommaText(), "1,2,3,4,5,6,7,8,9,None");
        EXPECT_EQ(GetMinQuickKey(), 1);
        EXPECT_EQ(GetMaxQuickKey(), 9);
        EXPECT_EQ(GetMaxBaudRate(), 57600);
        // 115200 lies above this model's 57600, so the answer is 3, not the 4 that QM740C gives.
        EXPECT_EQ(FillBaudRateList(115200, nullptr), 3);
        EXPECT_TRUE(IsSystemTypeSupported("RACE"));
        EXPECT_FALSE(IsSystemTypeSupported("LTR"));
        EXPECT_EQ(ModelRecordVariant(), 0);
        AnsiString title = "x";
        // Section 3 has no title on this model, yet the call still returns true and empties the
        // text. Callers must look at the text as well as the result.
        EXPECT_TRUE(GetConfigSectionTitle(3, title));
        EXPECT_EQ(title, "");
        EXPECT_EQ(GetDefaultOpeningLine(0), "RV615 Racing    ");
        EXPECT_EQ(GetDefaultOpeningLine(2), "");
    }
    {
        ScopedCurrentModel model("ZT418N");
        TStringList items;
        FillQuickKeyChoices(items);
        EXPECT_EQ(items.CommaText(), "1,2,3,4,5,6,7,8,9,0,None");
        EXPECT_FALSE(HasOnAirProgramming());
        EXPECT_EQ(GetModelMemorySize(), 3349);
    }
    {
        ScopedCurrentModel model("KLM582P");
        TStringList items;
        FillQuickKeyChoices(items);
        // Quick key 0 is a choice here, which makes 101 entries and puts "0" at index 1, where
        // QM740C has "1".
        ASSERT_EQ(items.Count(), 101);
        EXPECT_EQ(items[1], "0");
        EXPECT_TRUE(ModelHasFeature("P25"));
        EXPECT_TRUE(IsSystemTypeSupported("MP25"));
        EXPECT_EQ(MaxSystemsPerConfig(), 400);
        EXPECT_EQ(MaxChannelEntries(), 6000);
    }
    {
        // An unsearched code keeps its name but takes the first row.
        ScopedCurrentModel model("VN204H");
        EXPECT_EQ(ModelName(), "VN204H");
        EXPECT_EQ(ModelIndex(), 0);
        EXPECT_EQ(QuickKeyDigits(), "1234567890.");
    }
    // With all scopes closed, name, row and limits must be back together. Restoring the name alone
    // would leave limits of another model behind.
    EXPECT_EQ(ModelName(), "QM740C");
    EXPECT_EQ(ModelIndex(), 3);
    EXPECT_EQ(MaxSystemsPerConfig(), 200);
}

}  // namespace
