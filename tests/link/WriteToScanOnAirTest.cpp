// The write window's On-Air write through the windows the program has: the options window's
// link on a pseudo-terminal and the On-Air window's transmitter. A simulated scanner hears each
// frame from the sound it was played and answers over the serial line once the frame is over.

#include "link/forms/OaP_Setup.h"
#include "link/forms/Setup.h"
#include "link/forms/WriteToScan.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"
#include "tests/link/WriteFakes.h"
#include "tests/support/ListeningScanner.h"
#include "tests/support/PtyScanner.h"
#include "tests/support/ScannerMemory.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/VirtualClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

class WriteToScanOnAir : public testing::Test {
protected:
    void SetUp() override
    {
        Frm_Setup = setup.get();
        setup->WaitAfterOpen = [](int) {};
        WriteToScanBindings& b = WriteBindings();
        b = WriteToScanBindings{};
        b.SystemFolder = [this] { return folder.Path(); };
        b.PortName = [this] { return AnsiString(pty.PortName()); };
        b.BaudRate = [] { return 115200; };
        b.ShowScannerStatus = [this](const AnsiString& t) { statuses.push_back(t); };
        write.reset(NewForm<TFrm_Write_to_Scan>(nullptr));
        OaPBindings() = OaPSetupBindings{};
        OaPBindings().ProgramFolder = folder.Path();
        onAir.reset(NewForm<TFrm_OaP_Setup>(nullptr));
        Frm_OaP_Setup = onAir.get();
        // Counts what reaches the write window, so the test knows when an answer has arrived.
        auto toWindow = setup->Clients().WriteToScanReply;
        ASSERT_TRUE(toWindow);
        setup->Clients().WriteToScanReply = [this, toWindow](uint8_t code, const AnsiString& reply) {
            ++delivered;
            toWindow(code, reply);
        };
        std::filesystem::copy_file(std::string(KALD_TEST_DATA_DIR) +
                                       "/../../model/data/conventional.kls",
                                   folder.Path() + "conv.kls");
    }
    void TearDown() override
    {
        onAir.reset();
        write.reset();
        setup.reset();
        WriteBindings() = WriteToScanBindings{};
        OaPBindings() = OaPSetupBindings{};
    }

    // Runs the write on the virtual clock; each answer waits until its frame has been played
    // whole and then comes back over the pseudo-terminal.
    void RunToEnd()
    {
        TOaP_Transmitter& tx = onAir->Transmitter();
        for (int guard = 0; guard < 100000; ++guard) {
            const int state = write->Session().WriteState();
            if (state != 3 && state != 6) return;
            if (!sound.pending.empty() && tx.OaP_Timer.Running()) {
                const int before = delivered;
                pty.Send(sound.pending + "\r");
                sound.pending.clear();
                QElapsedTimer waited;
                waited.start();
                while (delivered == before && waited.elapsed() < 10000)
                    QCoreApplication::processEvents();
                continue;
            }
            QCoreApplication::processEvents();
            if (!clock.FireNext()) return;
        }
    }

    VirtualClock clock;
    ListeningScanner sound;
    ScriptedMessageBoxes boxes;
    TempFolder folder;
    SimScanner scanner;
    PtyScanner pty{scanner};
    std::vector<std::string> statuses;
    int delivered = 0;
    TOwned<TFrm_Setup> setup{NewForm<TFrm_Setup>(nullptr)};
    TOwned<TFrm_Write_to_Scan> write;
    TOwned<TFrm_OaP_Setup> onAir;
};

TEST_F(WriteToScanOnAir, RunsThroughTheTransmitterToItsEnd)
{
    write->Reset();
    AnsiString error;
    write->LoadConfiguration(ConfigLines({"conv"}), error);
    write->UpdateEstimates();
    write->Show();
    // Showing the window readies the transmitter's tone files.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "~VOX_kick_temp.wav"));
    write->CheckBox5->SetChecked(true);
    write->CheckBox5Click(nullptr);
    ASSERT_EQ(write->Session().WriteState(), 2);
    boxes.QueueAnswer(IDOK);  // an On-Air write always erases
    write->Button1Click(nullptr);
    ASSERT_EQ(write->Session().WriteState(), 3);
    RunToEnd();

    EXPECT_EQ(write->Session().WriteState(), 4);
    EXPECT_EQ(write->Label3->Caption(), "Write to Scanner finished.");
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), "WEND");
    EXPECT_EQ(write->Session().Messages().back(), "On-Air programming successfully finished.");
    EXPECT_EQ(sound.faults, Strings{});
    ASSERT_GE(sound.heard.size(), 5u);
    EXPECT_EQ(Strings(sound.heard.begin(), sound.heard.begin() + 5),
              (Strings{"oaa", "oam", "oas", "clr", "VER"}));
    EXPECT_EQ(sound.heard.back(), "oae");
    EXPECT_EQ(sound.memory.SystemCount(), 1);
    EXPECT_FALSE(setup->Link().IsOpen());
    EXPECT_EQ(pty.Handled(), 0u);  // nothing went out over the serial line
}

}  // namespace
