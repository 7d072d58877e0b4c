// The service search: its band tables, the typed range, and the commands of a scan as the
// front panel's cycle asks for them one after the other.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "online/ServiceSearch.h"
#include "platform/core/AtomicFile.h"

namespace {

using Lines = std::vector<std::string>;

// The search's commands are collected in a list and its other two callbacks stay empty. There is
// no link or timer here: the tests themselves ask for each next command.
class ServiceSearchTest : public ::testing::Test {
protected:
    ServiceSearchTest() { search.Show(); }

    // Scan from the two texts, then the next commands until the scan ends (at most max).
    Lines Run(const std::string& lower, const std::string& upper, size_t max = 8)
    {
        // The bounds are entered as if the user left the two fields, lower first, and then Scan
        // sends the first command itself. Each ExtSearchCMD call sends one more and returns an
        // empty text at the end, so the loop needs no body. With max at 2, one call follows Scan.
        AnsiString lo = lower, up = upper;
        search.RangeEditExit(true, lo);
        search.RangeEditExit(false, up);
        sent.clear();
        if (!search.Scan(lo, up)) return sent;
        while (sent.size() < max && !search.ExtSearchCMD().empty()) {
        }
        return sent;
    }

    Lines sent;
    TServiceSearch search{{[this](const AnsiString& c) { sent.push_back(c); }, {}, {}}};
};

// The frequency is given as eight digits in units of 100 Hz, so 154.6275 MHz is 01546275. The
// remaining fields stay blank.
std::string Q(const std::string& digits, const std::string& code) { return "QSH," + digits + "," + code + ",,,,,,,"; }

// Frequencies are whole hertz, so 467.7375 MHz is 467737500. A step or frequency of 0 means there
// is none: 60 MHz lies in a coverage gap and has no automatic step, while NextSerFreq moves it on
// to 108 MHz. The gap check leaves a little room at the edge, so 54.0001 MHz still counts as
// covered.
TEST(ServiceBandsTest, TablesFollowTheScannersBands)
{
    EXPECT_EQ(ServiceBandText(105), "1240.0000  - 1300.0000  Amateur 23 centimeters");
    EXPECT_EQ(ServiceBand(1).Lower, MHz(26.965));
    EXPECT_EQ(ServiceBand(85).Lower, 467737500);
    const Hz tol = 625;
    EXPECT_EQ(AutoStep(MHz(27.995), tol), 5000);
    EXPECT_EQ(AutoStep(MHz(28.0), tol), 20000);
    EXPECT_EQ(AutoStep(MHz(155.0), tol), 5000);
    EXPECT_EQ(AutoStep(MHz(460.0), tol), 12500);
    EXPECT_EQ(AutoStep(MHz(1250.0), tol), 25000);
    EXPECT_EQ(AutoStep(MHz(60.0), tol), 0);
    EXPECT_TRUE(InCoverageGap(MHz(60)));
    EXPECT_FALSE(InCoverageGap(MHz(54.0001)));
    EXPECT_FALSE(InCoverageGap(MHz(108)));
    EXPECT_EQ(NextSerFreq(MHz(60)), MHz(108));
    EXPECT_EQ(NextSerFreq(MHz(849.0125)), MHz(849.0125));
    EXPECT_EQ(NextSerFreq(MHz(10)), 0);
    EXPECT_EQ(NextSerStep(MHz(28.0), tol), MHz(28));
    EXPECT_EQ(NextSerStep(MHz(173.0), tol), MHz(162));
    EXPECT_EQ(NextSerStep(MHz(174.0), tol), 0);
    EXPECT_EQ(NextSerStep(MHz(849.0), tol), MHz(849));
    EXPECT_EQ(NextSerStep(MHz(1300.5), tol), MHz(1300.0125));
    EXPECT_EQ(CommandDigits(MHz(154.6275)), "01546275");
    EXPECT_EQ(FormatMHz(MHz(27.41)), "27.4100");
}

struct ScanCase {
    const char* name;
    int step;  // Steps index, -1: none clicked
    std::string lower, upper;
    Lines commands;
};
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ServiceScanTest : public ServiceSearchTest, public ::testing::WithParamInterface<ScanCase> {};

// The step is chosen before the bounds are entered, as the bounds are handled with the step
// already set.
TEST_P(ServiceScanTest, CommandsFollowTheBandTables)
{
    if (GetParam().step >= 0) search.StepsClick(GetParam().step);
    EXPECT_EQ(Run(GetParam().lower, GetParam().upper), GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(
    Scans, ServiceScanTest,
    ::testing::Values(
        ScanCase{"AutoAcrossAStepBand", -1, "27.995", "28.04",
                 {Q("00279950", "0"), Q("00280000", "2000"), Q("00280200", "2000"), Q("00280400", "2000")}},
        ScanCase{"AutoClicked", 10, "460", "460.03",
                 {Q("04600000", "AUTO"), Q("04600125", "1250"), Q("04600250", "1250")}},
        ScanCase{"SevenPointFiveNearTheGridEnd", 2, "154.61", "154.635",
                 {Q("01546100", "750"), Q("01546175", "750"), Q("01546250", "750"), Q("01546275", "750"),
                  Q("01546350", "750")}},
        ScanCase{"SixPointTwoFiveStaysOnItsGrid", 1, "460", "460.025",
                 {Q("04600000", "625"), Q("04600063", "625"), Q("04600125", "625"), Q("04600188", "625"),
                  Q("04600250", "625")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bounds are set directly, so the check made on leaving a field does not apply to 230. Eight
// steps of 12.5 kHz lead from 173.9 to 174.0; the next command jumps to 216.0, and the last is
// 224.9875, below the upper bound asked for.
TEST_F(ServiceSearchTest, AFixedStepJumpsTheGapsAndEndsAboveTheRange)
{
    search.StepsClick(4);
    search.Lower = MHz(173.9);
    search.Upper = MHz(230);
    AnsiString lo = "173.9", up = "230";
    ASSERT_TRUE(search.Scan(lo, up));
    Lines all = sent;
    while (!search.ExtSearchCMD().empty()) {
    }
    all = sent;
    EXPECT_EQ(all[8], Q("01740000", "1250"));
    EXPECT_EQ(all[9], Q("02160000", "1250"));
    EXPECT_EQ(all.back(), Q("02249875", "1250"));
    EXPECT_TRUE(search.SearchStopped);
    EXPECT_FALSE(search.Running());
}

// The returned text is what the field holds afterwards. A refused bound gives back the previous
// one: 60 lies in a gap, 170 is above the upper 160, and 140 is below the lower 150. Text that is
// not a number is not refused but sets the bound to 0.
TEST_F(ServiceSearchTest, TypedBoundsInAGapOrOutOfOrderAreRefused)
{
    search.StepsClick(4);
    EXPECT_EQ(search.RangeEditExit(true, "150"), "150.0000");
    EXPECT_EQ(search.RangeEditExit(true, "60"), "150.0000");
    EXPECT_EQ(search.RangeEditExit(false, "160"), "160.0000");
    EXPECT_EQ(search.RangeEditExit(true, "170"), "150.0000");
    EXPECT_EQ(search.RangeEditExit(false, "140"), "160.0000");
    EXPECT_EQ(search.RangeEditExit(false, "abc"), "0.0000");
    EXPECT_EQ(search.Upper, 0);
    EXPECT_EQ(search.RangeEditExit(false, "155.006"), "155.0000");
    EXPECT_EQ(search.RangeEditExit(false, "224.999"), "155.0000");
    EXPECT_EQ(search.RangeEditExit(false, "224.994"), "224.9950");
    search.ServiceRangeChange(105);
    EXPECT_EQ(search.Lower, MHz(1240));
    EXPECT_EQ(search.Upper, MHz(1300));
}

// The limit of 2 leaves the scan at 460.0125, so after Pause it goes on with 460.0250. A scan that
// ran to its end, or one ended by Stop, begins again at the lower bound.
TEST_F(ServiceSearchTest, PauseResumesAfterTheLastFrequencyAndStopStartsAgain)
{
    search.StepsClick(4);
    Run("460", "460.05", 2);
    EXPECT_EQ(sent.back(), Q("04600125", "1250"));
    search.Pause();
    AnsiString lo = "460", up = "460.05";
    sent.clear();
    ASSERT_TRUE(search.Scan(lo, up));
    EXPECT_EQ(sent, Lines{Q("04600250", "1250")});
    while (!search.ExtSearchCMD().empty()) {
    }
    EXPECT_EQ(sent.back(), Q("04600500", "1250"));
    sent.clear();
    ASSERT_TRUE(search.Scan(lo, up));
    EXPECT_EQ(sent, Lines{Q("04600000", "1250")});
    search.Stop();
    sent.clear();
    ASSERT_TRUE(search.Scan(lo, up));
    EXPECT_EQ(sent, Lines{Q("04600000", "1250")});
}

// The helper puts a frequency field of 12 characters at offset 38 and the hit flag at offset 107
// of a status reply; the field replaces as many characters, so the flag's place does not shift.
TEST_F(ServiceSearchTest, HitsAreWholeLinesAndSaveAtomically)
{
    auto reply = [](const std::string& field, char hit) {
        std::string r = "STS," + std::string(200, 'x');
        r.replace(38, 12, field);
        r[107] = hit;
        return r;
    };
    // 154.6275 comes twice but is listed once. 54.6275 is contained in 154.6275, so a plain text
    // search in the list would wrongly take it for a duplicate.
    for (const char* field : {" 154.6275MHz", "  54.6275MHz", " 154.6275MHz", " 460.1250MHz"}) {
        const std::string r = reply(field, '1');
        // The frequency has to be taken from the reply first; ExtSrcRXDat then records the hit.
        ASSERT_TRUE(search.TakeStsFrequency(r));
        search.ExtSrcRXDat(r);
    }
    EXPECT_FALSE(search.TakeStsFrequency(reply(" 999.0000MHz", '0')));
    EXPECT_EQ(search.Hits(), (std::vector<AnsiString>{"154.6275", "54.6275", "460.1250"}));
    EXPECT_EQ(search.HitsFileText(), "Frequency\r\n154.6275\r\n54.6275\r\n460.1250\r\n");

    // The process id in the name keeps test runs at the same time from sharing a file.
    const std::string path = (std::filesystem::temp_directory_path() / ("kald_hits_test_" + std::to_string(getpid()) + ".txt")).string();
    AnsiString error;
    ASSERT_TRUE(search.SaveHits(path, error)) << error;
    search.ClearHits();
    {
        // The save fails at the step that replaces the old file. The list is empty by now, so
        // finding the three hits in the file below proves that the earlier content survived.
        ScopedFileFault fault(FileFaultStep::Replace);
        EXPECT_FALSE(search.SaveHits(path, error));
    }
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "Frequency\r\n154.6275\r\n54.6275\r\n460.1250\r\n");
    std::filesystem::remove(path);
    EXPECT_EQ(search.HitsFileText(), "Frequency\r\n");
}

}  // namespace
