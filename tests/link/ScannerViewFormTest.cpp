// The reading's window over the options window's link: a whole read through the Qt event loop
// over a pseudo-terminal, and the release of what was read.

#include <gtest/gtest.h>

#include "link/forms/ScannerView.h"
#include "link/forms/Setup.h"
#include "tests/support/EventLoop.h"
#include "tests/support/MemoryScanner.h"
#include "tests/support/ScriptedMessageBoxes.h"

namespace {

// Cuts off the first four characters, the three-letter command and its comma, so "CSY,12" gives
// "12". A reply of four characters or fewer gives an empty string.
std::string Body(const std::string& reply) { return reply.size() > 4 ? reply.substr(4) : ""; }

class ScannerViewFormTest : public ::testing::Test {
protected:
    // The options window gets its main window callbacks before its link is handed to the reading's
    // window in Connect at the end. The callbacks capture this, so the fixture has to outlive both
    // windows.
    ScannerViewFormTest()
        : setup(NewForm<TFrm_Setup>(nullptr)), view(NewForm<TFrm_Scanner_View>(nullptr))
    {
        setup->WaitAfterOpen = [](int) {};
        setup->SetMainWindow([] { return TLinkSettings{"", true, "QM740C", "/opt/kald/"}; },
                             [this](const AnsiString& line) { linkLog.push_back(line); });
        TScannerReadServices services;
        // The system's name is taken here, while SYSNAM is being reported, because by the end of
        // the read CurrentSystem is a new system with an empty name.
        services.ShowScannerStatus = [this](const AnsiString& code) {
            statuses.push_back(code);
            if (code == "SYSNAM" && view->CurrentSystem())
                systemsShown.push_back(view->CurrentSystem()->ScannerName);
        };
        services.AddLogLine = [this](const AnsiString& line) { log.push_back(line); };
        // A fixed tick makes the log text predictable: the failed read's line begins with "12 ".
        services.TickCount = [] { return 12; };
        services.ShowWarning = [this](const AnsiString& text) { warnings.push_back(text); };
        services.BaudRate = [] { return 115200; };
        services.PortName = [this] { return AnsiString(pty.PortName()); };
        // Stores whether Config still existed when the release was announced, so a true entry
        // shows that the call came before the data went.
        services.ReleasingReadData = [this] { released.push_back(view->Config() != nullptr); };
        view->Connect(setup->Link(), services);
    }

    ScriptedMessageBoxes boxes;
    MemoryScanner sim;
    ScannerMemory& memory = sim.memory;
    SimScanner& scanner = sim.scanner;
    PtyScanner& pty = sim.pty;
    std::vector<std::string> linkLog, log, statuses, warnings;
    std::vector<bool> released;
    std::vector<std::string> systemsShown;
    // Members are destroyed in reverse order: the view goes before the setup whose link it was
    // given, and both go before the simulator and the vectors that the callbacks write to.
    TOwned<TFrm_Setup> setup;
    TOwned<TFrm_Scanner_View> view;
};

TEST_F(ScannerViewFormTest, AReadThroughTheEventLoopAndItsRelease)
{
    // The scanner's memory is filled through its own commands. Each create command answers with an
    // index, which Body extracts for the naming command that follows.
    const std::string system = Body(memory.Answer("CSY,CNV"));
    memory.Answer("SIN," + system + ",Harbor,.,2,UNLOCKED,OFF,2,OFF,AUTO,8,");
    const std::string group = Body(memory.Answer("AGC," + system));
    memory.Answer("GIN," + group + ",Pier,.,UNLOCKED");

    ASSERT_TRUE(view->StartRead());
    ASSERT_TRUE(ProcessEventsUntil([&] { return view->ReadComplete(); }));
    EXPECT_EQ(statuses, (std::vector<std::string>{"MDL", "CFG", "SYS", "SYSNAM", "END"}));
    ASSERT_NE(view->Config(), nullptr);
    ASSERT_EQ(view->Config()->Systems.Count(), 1);
    EXPECT_EQ(view->Config()->Systems[0], "Harbor");
    EXPECT_EQ(systemsShown, std::vector<std::string>{"Harbor"});
    ASSERT_NE(view->CurrentSystem(), nullptr);
    EXPECT_EQ(view->CurrentSystem()->ScannerName, "");  // a new, empty system after the read
    EXPECT_FALSE(setup->Link().IsOpen());
    EXPECT_TRUE(warnings.empty());
    TScannerCounts got;
    ASSERT_TRUE(view->GetScannerCounts(got));
    EXPECT_EQ(got.Systems, 1);
    EXPECT_EQ(got.Groups, 1);
    const TScannerCounts counts{2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Nine different values, so that two counts swapped on the way in or out would show.
    view->SetScannerCounts(counts);
    ASSERT_TRUE(view->GetScannerCounts(got));
    EXPECT_EQ(got, counts);

    EXPECT_TRUE(released.empty());
    view->ReleaseReadData();
    EXPECT_EQ(released, std::vector<bool>{true});  // told while the data still existed
    EXPECT_EQ(view->Config(), nullptr);
    EXPECT_FALSE(view->ReadComplete());
    EXPECT_FALSE(view->GetScannerCounts(got));
    // With the data released there is nothing to hold the counts, so setting them leaves
    // GetScannerCounts returning false.
    view->SetScannerCounts(counts);
    EXPECT_FALSE(view->GetScannerCounts(got));
}

TEST_F(ScannerViewFormTest, AFailedReadLetsGoOfItsDataBeforeTheBoxShows)
{
    scanner.AddFault(Fault(SimFault::Err, "VER", 0, 4));
    ASSERT_TRUE(view->StartRead());
    // The warning is the last thing waited for; the checks below then find the data released, the
    // error logged and the link closed.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !warnings.empty(); }));
    EXPECT_EQ(warnings, std::vector<std::string>{"Scanner Read error"});
    EXPECT_EQ(log.back(), "12 PRGERR : Connect to Scan :VER,ERR");
    EXPECT_EQ(statuses.back(), "CER");
    EXPECT_EQ(released, std::vector<bool>{true});
    EXPECT_EQ(view->Config(), nullptr);
    EXPECT_FALSE(setup->Link().IsOpen());
}

}  // namespace
