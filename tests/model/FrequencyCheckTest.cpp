/*
 * Checks how typed frequency text is parsed, tested against the ranges of a system type, rounded
 * to a channel raster and stepped to the next channel. Most cases are table rows run through one
 * parameterized test, which compares both the returned text and the error text. A second
 * parameterized test walks the range tables and probes each bound from both sides. Separate tests
 * cover the older model's rules, the untouched error text and the rounding function. Table
 * frequencies and steps are integers in units of 10 Hz, so 100000 is 1 MHz.
 */
#include "model/FrequencyCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelTables.h"

namespace {

const std::string kInvalid = "Invalid frequency";
const std::string kOutOfRange = "Frequency out of range";
// Put into the error text before each call; finding it again afterwards shows that the call wrote
// nothing there.
const std::string kUntouched = "untouched";

enum class Op { Check, Next };

struct CheckCase {
    const char* name;
    Op op;
    const char* type;
    std::string input;
    // -2 detects the raster, -1 leaves the value unrounded, 0 takes the default step of the range,
    // and 1 to 12 choose fixed steps from 5 to 100 kHz. With -2, a value on no known raster moves
    // to the nearer 5 or 6.25 kHz channel, and a tie goes to 5 kHz: 100.11125 is 1.25 kHz away
    // from both and becomes 100.1100.
    int stepIndex;
    // Empty without an error text also occurs: stepping up from the top channel finds nothing and
    // reports nothing.
    std::string result;  // empty: fails
    std::string error;   // the error text after the call (kUntouched when not written)
};

std::string CheckCaseName(const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; }

AnsiString RunCase(const CheckCase& c, AnsiString& error)
{
    return c.op == Op::Next ? NextFrequency(c.type, c.input, error, c.stepIndex)
                            : CheckFrequency(c.type, c.input, error, c.stepIndex);
}

class FrequencyChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(FrequencyChecks, GiveTheResultAndError)
{
    const CheckCase& c = GetParam();
    AnsiString error = kUntouched;
    EXPECT_EQ(RunCase(c, error), c.result);
    EXPECT_EQ(error, c.error);
}

// Expects success, and with it an error text that was not written.
CheckCase Ok(const char* name, const char* type, std::string input, int stepIndex,
                   std::string result)
{
    return {name, Op::Check, type, std::move(input), stepIndex, std::move(result), kUntouched};
}
// Uses step index -2 and expects an empty result, so a row states just the input and its error.
CheckCase Fails(const char* name, const char* type, std::string input, std::string error)
{
    return {name, Op::Check, type, std::move(input), -2, "", std::move(error)};
}
CheckCase Next(const char* name, const char* type, std::string input, int stepIndex,
                     std::string result)
{
    return {name, Op::Next, type, std::move(input), stepIndex, std::move(result), kUntouched};
}

// Results are right-aligned in 9 places with four decimals. The fifth decimal is cut, not rounded:
// 146.52345 gives 146.5234. A wrong character gives the invalid text, while empty input and
// numbers too large to hold count as out of range.
INSTANTIATE_TEST_SUITE_P(
    Text, FrequencyChecks,
    ::testing::Values(
        Ok("Kept", "M82S", "851.0125", -2, " 851.0125"),
        Ok("BlanksRemoved", "CNV", "  851.0125 \t", -2, " 851.0125"),
        Ok("TypeByName", "Motorola Type2 800MHz Standard", "851.0125", -2, " 851.0125"),
        Ok("NoPointIsWholeMHz", "CNV", "146", -2, " 146.0000"),
        Ok("LeadingPoint", "CNV", "0.53", -2, "   0.5300"),
        Ok("TenHertzDigitCut", "CNV", "146.52345", -1, " 146.5234"),
        Ok("FractionBeyondFiveDigitsIgnored", "CNV", "851.01250000000000000000000009", -2, " 851.0125"),
        Ok("TopAccepted", "CNV", "1300.0000", -2, "1300.0000"),
        Fails("BelowLowest", "CNV", "0.0500", kOutOfRange),
        Fails("InTheGap", "CNV", "825.0000", kOutOfRange),
        Fails("AboveTop", "CNV", "1300.0001", kOutOfRange),
        Fails("FiveDigitMHz", "CNV", "10000", kOutOfRange),
        Fails("TooManyDigitsForANumber", "CNV", "123456789012345678901234567890.1", kOutOfRange),
        Fails("Empty", "CNV", "", kOutOfRange),
        Fails("BlanksOnly", "CNV", "   ", kOutOfRange),
        Fails("Letter", "CNV", "85a.0125", kInvalid),
        Fails("SecondPoint", "CNV", "851.01.25", kInvalid),
        Fails("Minus", "CNV", "-851.0125", kInvalid),
        Fails("InnerBlank", "CNV", "851 .0125", kInvalid),
        Fails("Comma", "CNV", "851,0125", kInvalid)),
    CheckCaseName);

// Step index -2: a frequency on a raster is kept; asking for the next channel shows the step.
INSTANTIATE_TEST_SUITE_P(
    DetectStep, FrequencyChecks,
    ::testing::Values(
        Ok("FiveKilohertz", "CNV", "154.6000", -2, " 154.6000"),
        Ok("EightThirtyThree", "CNV", "118.0083", -2, " 118.0083"),
        Ok("NineKilohertz", "CNV", "0.5310", -2, "   0.5310"),
        Ok("SevenAndAHalfFrom150815", "CNV", "150.8225", -2, " 150.8225"),
        Ok("NoRasterFiveKilohertzNearer", "CNV", "118.00833", -2, " 118.0100"),
        Ok("NoRasterSixPointTwoFiveNearer", "CNV", "150.8325", -2, " 150.8312"),
        Ok("NoRasterTieGoesToFiveKilohertz", "CNV", "100.11125", -2, " 100.1100"),
        Next("DefaultStepFirst", "CNV", "100.1000", -2, " 100.2000"),
        Next("NineBeforeFive", "CNV", "0.5310", -2, "   0.5400"),
        Next("NineBeforeTwelveAndAHalf", "CNV", "100.1250", -2, " 100.1340"),
        Next("Five", "CNV", "100.1050", -2, " 100.1100"),
        Next("TwelveAndAHalf", "CNV", "100.1125", -2, " 100.1250"),
        Next("SixPointTwoFive", "CNV", "100.10625", -2, " 100.1125"),
        Next("SevenAndAHalf", "CNV", "100.1025", -2, " 100.1100"),
        Next("SevenAndAHalfShifted", "CNV", "150.8225", -2, " 150.8300"),
        Next("EightThirtyThreeAddsItsStep", "CNV", "118.0083", -2, " 118.0166")),
    CheckCaseName);

// Conventional types round to multiples of the step, M82S to steps counted from its lower bound:
// with 25 kHz, 851.0125 becomes 851.0250 for CNV but stays for M82S. The 15 kHz raster starts at
// each whole 100 kHz. A result outside the range moves one step back inside: 1.7051 rounds to
// 1.7000, below the bound 1.7050, and is raised to 1.7150; 869.9870 in 100 kHz steps rounds to
// 870.0125 and is lowered to 869.9125.
INSTANTIATE_TEST_SUITE_P(
    RoundToStep, FrequencyChecks,
    ::testing::Values(
        Ok("DefaultStepOfTheRange", "CNV", "162.0031", 0, " 162.0000"),
        Ok("Step5k", "CNV", "146.0030", 1, " 146.0050"),
        Ok("Step6k25", "CNV", "146.0040", 2, " 146.0062"),
        Ok("Step7k5", "CNV", "146.0030", 3, " 146.0025"),
        Ok("Step8k33Down", "CNV", "118.0012", 4, " 118.0000"),
        Ok("Step8k33Up", "CNV", "118.0050", 4, " 118.0083"),
        Ok("Step8k33NextBlock", "CNV", "118.0210", 4, " 118.0250"),
        Ok("Step9k", "CNV", "146.0030", 5, " 146.0070"),
        Ok("Step10k", "CNV", "146.0060", 6, " 146.0100"),
        Ok("Step12k5", "CNV", "146.0070", 7, " 146.0125"),
        Ok("Step15kFromWhole100k", "CNV", "146.0130", 8, " 146.0150"),
        Ok("Step15kRaisedIntoTheRange", "CNV", "1.7051", 8, "   1.7150"),
        Ok("Step20k", "CNV", "146.0130", 9, " 146.0200"),
        Ok("Step25k", "CNV", "146.0130", 10, " 146.0250"),
        Ok("Step50k", "CNV", "146.0300", 11, " 146.0500"),
        Ok("Step100k", "CNV", "146.0600", 12, " 146.1000"),
        Ok("ConventionalRasterFromMultiplesOfTheStep", "CNV", "851.0125", 10, " 851.0250"),
        Ok("TrunkedRasterFromTheLowerBound", "M82S", "851.0125", 10, " 851.0125"),
        Ok("TrunkedRoundsToItsRaster", "M82S", "851.0130", 0, " 851.0125"),
        Ok("LoweredBelowTheUpperBound", "M82S", "869.9870", 12, " 869.9125"),
        Ok("NoRaster", "CNV", "146.52345", -1, " 146.5234")),
    CheckCaseName);

// A step past the upper bound lands on the lower bound of the next range: 823.9875 plus 12.5 kHz
// falls in a gap, so 849.0125 follows. At 0.5300, where two ranges meet, the lower one's 5 kHz
// step counts. Empty input starts from the lowest bound and gives the channel above it, 0.1050 for
// CNV, but blanks are an error.
INSTANTIATE_TEST_SUITE_P(
    NextFrequency, FrequencyChecks,
    ::testing::Values(
        Next("OneDefaultStep", "EDN", "851.0125", 0, " 851.0250"),
        Next("IntoTheNextRange", "CNV", "823.9875", 0, " 849.0125"),
        Next("AcrossTheSecondGap", "CNV", "868.9875", 0, " 894.0125"),
        Next("SharedBoundUsesTheLowerRangesStep", "CNV", "0.5300", 0, "   0.5350"),
        Next("ReachesTheSharedBound", "CNV", "0.5250", 0, "   0.5300"),
        Next("FromEmptyAboveTheLowestBound", "CNV", "", 0, "   0.1050"),
        Next("FromEmptyMotorola", "M92", "", 0, " 935.0250"),
        Next("NoneAboveTheTop", "CNV", "1300.0000", 0, ""),
        Next("NoneAboveTheMotorolaTop", "M82S", "869.9875", 0, ""),
        CheckCase{"BlanksAreNotEmpty", Op::Next, "CNV", "   ", 0, "", kOutOfRange},
        CheckCase{"BadTextStillFails", Op::Next, "CNV", "x", 0, "", kInvalid}),
    CheckCaseName);

// The rules of the two oldest models.
TEST(FrequencyCheck, OldestModelsKnowNoEightThirtyThreeOrNineKilohertzRaster)
{
    // The check functions take no model argument, so the model is set for the scope of this test.
    ScopedCurrentModel model("ZT418N");
    AnsiString error;
    EXPECT_EQ(CheckFrequency("CNV", "118.0083", error, -2), " 118.0100");
    // The 5 kHz channel 0.5300 is 1 kHz away and the 6.25 kHz channel 0.53125 just 0.25 kHz, so
    // the latter wins and loses its last digit.
    EXPECT_EQ(CheckFrequency("CNV", "0.5310", error, -2), "   0.5312");
    EXPECT_EQ(CheckFrequency("CNV", "118.0050", error, 4), " 118.0027");  // plain multiples of 833
    EXPECT_EQ(NextFrequency("CNV", "100.1250", error, -2), " 100.1375");  // 12.5 kHz before 9 kHz
    EXPECT_EQ(error, "");
}

// Every coverage range of every system type: both bounds inside, 10 Hz beyond a bound outside
// where no neighbouring range takes it, and the range's own default step.
struct Band {
    // Both bounds belong to the range. Where two ranges meet, the same value is the upper bound of
    // one and the lower bound of the next.
    int lower;
    int upper;
    int step;
};

// Must stay in ascending order, because the test compares each range with its neighbours to find
// the gaps. There are two: 823.9875 to 849.0125 and 868.9875 to 894.0125.
const std::vector<Band> kMainBands = {
    {10000, 53000, 500},        {53000, 170500, 1000},      {170500, 2800000, 500},
    {2800000, 2970000, 2000},   {2970000, 5000000, 1000},   {5000000, 5400000, 2000},
    {5400000, 7200000, 5000},   {7200000, 7600000, 500},    {7600000, 8800000, 5000},
    {8800000, 10800000, 10000}, {10800000, 13700000, 2500}, {13700000, 14400000, 1250},
    {14400000, 14800000, 500},  {14800000, 15080000, 1250}, {15080000, 16200000, 500},
    {16200000, 17400000, 1250}, {17400000, 21600000, 5000}, {21600000, 22500000, 2000},
    {22500000, 38000000, 2500}, {38000000, 40000000, 1250}, {40000000, 51200000, 1250},
    {51200000, 76400000, 5000}, {76400000, 77600000, 1250}, {77600000, 79400000, 5000},
    {79400000, 82398750, 1250}, {84901250, 86898750, 1250}, {89401250, 95602500, 1250},
    {95602500, 130000000, 2500},
};

struct TypeBands {
    const char* type;
    std::vector<Band> bands;
};

class BandBounds : public ::testing::TestWithParam<TypeBands> {};

// Writes 10 Hz units as MHz with five decimals. The zeros in front matter: 14600005 has the
// fraction 5, which must become 146.00005 and not 146.5.
std::string Typed(int f)
{
    std::string fraction = std::to_string(f % 100000);
    fraction.insert(0, 5 - fraction.size(), '0');
    return std::to_string(f / 100000) + "." + fraction;
}

// As the check gives it back: the 10 Hz digit cut off, right-aligned in 9 places.
std::string Shown(int f)
{
    std::string text = Typed(f);
    text.pop_back();
    // The text may have at most 9 characters, since a longer one would make the unsigned count
    // wrap round. The top bound, 1300.0000, has exactly 9.
    return std::string(9 - text.size(), ' ') + text;
}

TEST_P(BandBounds, BoundsGapsAndSteps)
{
    const TypeBands& t = GetParam();
    for (size_t i = 0; i < t.bands.size(); ++i) {
        const Band& b = t.bands[i];
        SCOPED_TRACE(Typed(b.lower) + " - " + Typed(b.upper));
        AnsiString error;
        // Step index -1 keeps the value as typed, so these calls test the bounds without any
        // rounding.
        EXPECT_EQ(CheckFrequency(t.type, Typed(b.lower), error, -1), Shown(b.lower));
        EXPECT_EQ(CheckFrequency(t.type, Typed(b.upper), error, -1), Shown(b.upper));
        EXPECT_EQ(error, "");

        // Just below a bound shared with the previous range the frequency is still valid: 0.52999
        // belongs to the first main range and is shown as 0.5299.
        const bool gapBelow = i == 0 || t.bands[i - 1].upper < b.lower;
        const bool gapAbove = i + 1 == t.bands.size() || t.bands[i + 1].lower > b.upper;
        error.clear();
        EXPECT_EQ(CheckFrequency(t.type, Typed(b.lower - 1), error, -1),
                  gapBelow ? "" : Shown(b.lower - 1));
        EXPECT_EQ(error, gapBelow ? kOutOfRange : "");
        // A successful call leaves the error text alone, so a message from the probe below the
        // range would otherwise be taken for one from the probe above.
        error.clear();
        EXPECT_EQ(CheckFrequency(t.type, Typed(b.upper + 1), error, -1),
                  gapAbove ? "" : Shown(b.upper + 1));
        EXPECT_EQ(error, gapAbove ? kOutOfRange : "");

        // 10 Hz past half a default step rounds up to the next channel of this range.
        EXPECT_EQ(CheckFrequency(t.type, Typed(b.lower + b.step / 2 + 1), error, 0),
                  Shown(b.lower + b.step));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, BandBounds,
    ::testing::Values(
        TypeBands{"CNV", kMainBands}, TypeBands{"MP25", kMainBands}, TypeBands{"EDN", kMainBands},
        TypeBands{"EDW", kMainBands}, TypeBands{"EDS", kMainBands}, TypeBands{"LTR", kMainBands},
        TypeBands{"RACE", kMainBands}, TypeBands{"NotAType", kMainBands},
        TypeBands{"M82S", {{85101250, 86998750, 2500}}},
        TypeBands{"M81S", {{85101250, 86998750, 2500}}},
        TypeBands{"M82P", {{85100000, 86997500, 2500}}},
        TypeBands{"M81P", {{85100000, 86997500, 2500}}},
        TypeBands{"M92", {{93501250, 93998750, 1250}}},
        TypeBands{"MV2", {{13600000, 17400000, 500}}},
        TypeBands{"MU2", {{40600000, 51200000, 1250}}}),
    [](const auto& info) { return std::string(info.param.type); });

// An old message survives a successful call, so a caller must judge by the result or clear the
// text first.
TEST(FrequencyCheck, SuccessLeavesTheErrorTextAlone)
{
    AnsiString error = "earlier";
    EXPECT_EQ(CheckFrequencyStep("CNV", "146.0000", error, 0), " 146.0000");
    EXPECT_EQ(error, "earlier");
}

// For the step 833 the channels repeat in blocks of 2500, at 0, 830 and 1660, rather than at
// multiples of 833. Rounding switches to the next channel at 414 and 1244, and at 2084 to the
// start of the next block.
TEST(FrequencyCheck, RoundStepNearest)
{
    EXPECT_EQ(RoundStepNearest(249, 500), 0);
    EXPECT_EQ(RoundStepNearest(250, 500), 500);  // a half step rounds up
    EXPECT_EQ(RoundStepNearest(413, 833), 0);
    EXPECT_EQ(RoundStepNearest(414, 833), 830);
    EXPECT_EQ(RoundStepNearest(1243, 833), 830);
    EXPECT_EQ(RoundStepNearest(1244, 833), 1660);
    EXPECT_EQ(RoundStepNearest(2083, 833), 1660);
    EXPECT_EQ(RoundStepNearest(2084, 833), 2500);
}

}  // namespace
