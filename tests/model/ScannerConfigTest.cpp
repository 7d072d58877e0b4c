/*
 * Checks a scanner configuration in three states: freshly constructed, filled by ApplyDefaults,
 * and holding systems attached to its names. The defaults are driven by one table, in which each
 * row pairs a field accessor with an expected text and runs against a configuration of its own.
 * ForEachSetting walks two configurations side by side, so a test can count or compare the
 * settings without naming them. Some defaults depend on the current model; the test that needs
 * another model switches it for its own scope.
 */
#include "model/ScannerConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/ModelTables.h"
#include "model/RadioSystem.h"

namespace {

// The ten indices run 1 to 9 and then 0, while slots run 0 to 9. Index 1 therefore sits in slot 0,
// index 9 in slot 8 and index 0 in slot 9.
TEST(ConfigSlots, IndexZeroLivesInTheLastSlotAndTheHelpersAreInverse)
{
    EXPECT_EQ(SlotOfIndex(1), 0);
    EXPECT_EQ(SlotOfIndex(9), 8);
    EXPECT_EQ(SlotOfIndex(0), 9);
    EXPECT_EQ(IndexOfSlot(0), 1);
    EXPECT_EQ(IndexOfSlot(9), 0);
    // Coming back to the start for all ten indices also proves that no two share a slot, since a
    // shared slot could return only one of them.
    for (int n = 0; n <= 9; ++n) EXPECT_EQ(IndexOfSlot(SlotOfIndex(n)), n);
}

TEST(ScannerConfig, ANewConfigurationHoldsNothingAndTheModelsLayout)
{
    TKALD_config config;
    EXPECT_EQ(config.FormatVariant, ModelRecordVariant());
    // The literal pins the value itself; the check above would still pass if the constructor and
    // the model table changed together.
    EXPECT_EQ(config.FormatVariant, 1);
    TKALD_config blank;  // compare against itself: every setting empty
    int settings = 0;
    ForEachSetting(config, blank, [&settings](const AnsiString& a, const AnsiString&) {
        EXPECT_TRUE(a.empty());
        ++settings;
    });
    // Guards against a walk that visits nothing, in which case the emptiness checks in the
    // callback would pass unexecuted. It is a lower bound, so new settings do not break it.
    EXPECT_GT(settings, 300);
    EXPECT_TRUE(config.LockedOutFrequencies.Empty());
    EXPECT_TRUE(config.LockedOutTgids.Empty());
    EXPECT_TRUE(config.ScannerLockouts.Empty());
    EXPECT_TRUE(config.GroupQuickKeys.Empty());
    EXPECT_TRUE(config.Systems.Empty());
}

TEST(ScannerConfig, SortedListsIgnoreDuplicatesAndCountCaseWhileSystemsKeepEveryName)
{
    TKALD_config config;
    // The loop holds pointers so that the additions reach the configuration's own lists and not
    // copies.
    for (TStringList* list : {&config.LockedOutFrequencies, &config.LockedOutTgids, &config.GroupQuickKeys}) {
        list->Add("b");
        list->Add("a");
        list->Add("b");
        list->Add("A");
        // Four additions leave three entries: the second "b" is dropped, while "A" and "a" count
        // as different texts and the upper-case one sorts first.
        ASSERT_EQ(list->Count(), 3);
        EXPECT_EQ(list->Strings(0), "A");
        EXPECT_EQ(list->Strings(1), "a");
        EXPECT_EQ(list->Strings(2), "b");
    }
    // This list is not sorted: "2,x" stays in front of "1,x" because it was added first.
    config.ScannerLockouts.Add("2,x");
    config.ScannerLockouts.Add("1,x");
    EXPECT_EQ(config.ScannerLockouts.Strings(0), "2,x");

    config.Systems.Add("Fire");
    config.Systems.Add("Police");
    config.Systems.Add("Fire");
    ASSERT_EQ(config.Systems.Count(), 3);
    EXPECT_EQ(config.Systems[1], "Police");
    // The lookup ignores letter case, unlike the sorted lists above.
    EXPECT_EQ(config.Systems.IndexOf("POLICE"), 1);
}

TEST(ScannerConfig, OwnsTheSystemsAttachedToItsNames)
{
    // Leak and double-free checking comes from the sanitizer build.
    auto config = std::make_unique<TKALD_config>();
    auto fire = std::make_unique<TKALD_system>();
    fire->Name = "Fire";
    // Taken before the move below, which leaves the unique_ptr empty. It serves only for comparing
    // addresses.
    TKALD_system* held = fire.get();
    config->Systems.AddObject("Fire", std::move(fire));
    config->Systems.Add("Unloaded");
    config->Systems.AddObject("Police", std::make_unique<TKALD_system>());
    EXPECT_EQ(config->Systems.Objects(0), held);
    // A name added without a system has a null object, and so does an index past the end: the list
    // has three entries when 7 is asked for.
    EXPECT_EQ(config->Systems.Objects(1), nullptr);
    EXPECT_EQ(config->Systems.Objects(7), nullptr);

    config->Systems.SetObject(2, std::make_unique<TKALD_system>());  // frees the one before
    // Removes the entry together with its system, so the remaining names move down by one and
    // "held" must not be used from here on.
    config->Systems.Delete(0);
    EXPECT_EQ(config->Systems[0], "Unloaded");
    // One system is still attached at this point, so the configuration's own destruction has to
    // release it.
    config.reset();
}

// One default of the table, by field.
struct DefaultCase {
    const char* name;
    // Returns a reference into the configuration it is given, so that configuration must outlive
    // the result.
    std::function<const AnsiString&(const TKALD_config&)> field;
    const char* expected;
};

class ApplyDefaultsTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(ApplyDefaultsTest, GivesTheTablesDefault)
{
    TKALD_config config;
    config.ApplyDefaults();
    EXPECT_EQ(GetParam().field(config), GetParam().expected);
}

// The explicit return type matters: without it the lambda would return a copy, and the
// std::function would hand out a reference to a temporary. The expression is pasted after "c.", so
// nested paths such as CloseCall.Bands[7] work.
#define FIELD(expr) [](const TKALD_config& c) -> const AnsiString& { return c.expr; }

// Rows expecting "" state that ApplyDefaults leaves the field empty. Rows for slots 0 and 9 pin
// both ends of the index order: slot 9 has index 0, yet its name counts on to 10. The row names
// become test names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, ApplyDefaultsTest,
    ::testing::Values(
        DefaultCase{"Model", FIELD(Model), "N/A"},
        DefaultCase{"FirmwareVersion", FIELD(FirmwareVersion), "N/A"},
        DefaultCase{"MemoryUsed", FIELD(MemoryUsed), ""},
        DefaultCase{"UnusedMemoryBlocks", FIELD(UnusedMemoryBlocks), ""},
        DefaultCase{"P25Value", FIELD(P25Value), ""},
        DefaultCase{"GeneralStep", FIELD(GeneralSearch.Step), "AUTO"},
        DefaultCase{"GeneralDelay", FIELD(GeneralSearch.DelayTime), "2"},
        DefaultCase{"GeneralPagerScreen", FIELD(GeneralSearch.PagerScreen), ""},
        DefaultCase{"GeneralMaxAutoStore", FIELD(GeneralSearch.MaxAutoStore), "100"},
        DefaultCase{"GeneralP25Level", FIELD(GeneralSearch.P25ThresholdLevel), "8"},
        DefaultCase{"PagerBandOnForQM740C", FIELD(BroadcastScreen1[0]), "ON"},
        DefaultCase{"AmBand", FIELD(BroadcastScreen1[5]), "OFF"},
        DefaultCase{"CustomBand10", FIELD(BroadcastScreen2[9]), "OFF"},
        DefaultCase{"BandSlot0Index", FIELD(BroadcastBands[0].Index), "1"},
        DefaultCase{"BandSlot9Index", FIELD(BroadcastBands[9].Index), "0"},
        DefaultCase{"BandLimit", FIELD(BroadcastBands[4].UpperLimit), "00000000"},
        DefaultCase{"CloseCallOverride", FIELD(CloseCall.Override), "ON"},
        DefaultCase{"CloseCallAlert", FIELD(CloseCall.AlertMode), "BEEP+LIGHT"},
        DefaultCase{"CloseCallPause", FIELD(CloseCall.Pause), "3"},
        DefaultCase{"CloseCallBand8", FIELD(CloseCall.Bands[7]), "ON"},
        DefaultCase{"CustomStatus", FIELD(CustomSearchStatus[3]), "ON"},
        DefaultCase{"CustomSlot0Index", FIELD(CustomSearches[0].Index), "1"},
        DefaultCase{"CustomSlot9Index", FIELD(CustomSearches[9].Index), "0"},
        DefaultCase{"CustomSlot9Name", FIELD(CustomSearches[9].Name), "Custom 10"},
        DefaultCase{"CustomSlot0Lower", FIELD(CustomSearches[0].LowerLimit), "00250000"},
        DefaultCase{"CustomSlot9Upper", FIELD(CustomSearches[9].UpperLimit), "09560000"},
        DefaultCase{"CustomSlot6Lower", FIELD(CustomSearches[6].LowerLimit), "04060000"},
        DefaultCase{"CustomSearchWithScan", FIELD(CustomSearches[2].SearchWithScan), "LOCKOUT"},
        DefaultCase{"CustomHold", FIELD(CustomSearches[2].HoldTime), "2"},
        DefaultCase{"WeatherDelay", FIELD(Weather.DelayTime), "2"},
        DefaultCase{"SameIndex", FIELD(SameGroups[4].Index), "5"},
        DefaultCase{"SameName", FIELD(SameGroups[4].Name), "SAME 5"},
        DefaultCase{"SameFips", FIELD(SameGroups[2].Fips[7]), "---"},
        DefaultCase{"ServiceName0", FIELD(ServiceSearches[0].Name), "Public Safety"},
        DefaultCase{"ServiceName13", FIELD(ServiceSearches[13].Name), "UHF CB Radio"},
        DefaultCase{"ServiceLockout", FIELD(ServiceSearches[5].Lockout), "LOCKOUT"},
        DefaultCase{"ToneSlot0Index", FIELD(ToneOuts[0].Index), "1"},
        DefaultCase{"ToneSlot9Index", FIELD(ToneOuts[9].Index), "0"},
        DefaultCase{"ToneSlot9Name", FIELD(ToneOuts[9].Name), "Tone-Out 10"},
        DefaultCase{"ToneSlot0Frequency", FIELD(ToneOuts[0].Frequency), "137.0000"},
        DefaultCase{"ToneSlot9Frequency", FIELD(ToneOuts[9].Frequency), "146.0000"},
        DefaultCase{"ToneModulation", FIELD(ToneOuts[3].Modulation), "FM"},
        DefaultCase{"ToneA", FIELD(ToneOuts[3].ToneA), "1000.0"},
        DefaultCase{"ToneB", FIELD(ToneOuts[3].ToneB), "2000.0"},
        DefaultCase{"ToneReserved", FIELD(ToneOuts[3].Reserved2), ""},
        DefaultCase{"OpeningLine0", FIELD(OpeningMessage[0]), "Halvex Tormack  "},
        DefaultCase{"OpeningLine3", FIELD(OpeningMessage[3]), "Racing Operation"},
        DefaultCase{"Backlight", FIELD(Backlight), "10"},
        DefaultCase{"Volume", FIELD(Volume), "8"},
        DefaultCase{"Squelch", FIELD(Squelch), "4"},
        DefaultCase{"OnAirFrequency", FIELD(OnAirCloneFrequency), "01518200"},
        DefaultCase{"OnAirModulation", FIELD(OnAirCloneModulation), "AUTO"}),
    [](const ::testing::TestParamInfo<DefaultCase>& info) { return info.param.name; });

#undef FIELD

TEST(ScannerConfig, DefaultQuickKeysAreOneDigitPerKeyAllActive)
{
    TKALD_config config;
    config.ApplyDefaults();
    EXPECT_EQ(config.SystemQuickKeys, AnsiString(100, '1'));
}

TEST(ScannerConfig, ApplyDefaultsNeverReplacesATextAndIsIdempotent)
{
    TKALD_config config;
    // Not a usable value on purpose: a field that has any text is kept, whether or not the text
    // makes sense.
    config.Squelch = "no such squelch";
    config.ToneOuts[4].Index = "7";
    // Differs from the 1 that a new configuration starts with, so a reset by ApplyDefaults would
    // show.
    config.FormatVariant = 0;
    config.ApplyDefaults();
    EXPECT_EQ(config.Squelch, "no such squelch");
    EXPECT_EQ(config.ToneOuts[4].Index, "7");
    EXPECT_EQ(config.FormatVariant, 0);
    EXPECT_TRUE(config.Systems.Empty());
    EXPECT_TRUE(config.LockedOutFrequencies.Empty());

    // Starts from the same preset texts as the first configuration, so the two differ only in how
    // often the defaults were applied.
    TKALD_config twice;
    twice.Squelch = "no such squelch";
    twice.ToneOuts[4].Index = "7";
    twice.ApplyDefaults();
    twice.ApplyDefaults();
    ForEachSetting(config, twice, [](const AnsiString& a, const AnsiString& b) { EXPECT_EQ(a, b); });
}

TEST(ScannerConfig, PagerScreenDefaultsOffOnTheModelWithoutPager)
{
    // Must come before the configuration, so that both its construction and its defaults see this
    // model.
    const ScopedCurrentModel model("XKLM582P");
    TKALD_config config;
    config.ApplyDefaults();
    // Under the model used by the table above, the same two fields default to "ON" and "Public
    // Safety".
    EXPECT_EQ(config.BroadcastScreen1[0], "OFF");
    EXPECT_EQ(config.ServiceSearches[0].Name, "Police");
}

}  // namespace
