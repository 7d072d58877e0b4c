// The On-Air window inside the whole program: it takes the main window's On-Air values, its
// program folder and its log when it is created, and gives the values back on closing, so that
// the settings file keeps them.

#include "app/KALD_Main.h"
#include "app/ProgramEntry.h"
#include "link/forms/OaP_Setup.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/TrackBar.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/FakeSound.h"

#include <filesystem>

namespace {

class OaPProgramTest : public ProgramFixture {
protected:
    void TearDown() override
    {
        ProgramFixture::TearDown();
        OaPBindings() = OaPSetupBindings{};  // they name windows that are gone now
    }
    FakeSound sound;
};

TEST_F(OaPProgramTest, TakesAndGivesBackTheMainWindowsOnAirValues)
{
    WriteFile(IniPath(), "[OaP]\nTransceiverSendTime=2\nTransceiverPauseTime=7\n"
                         "TransceiverCutoffTime=4\nPreamble1=90\nPreamble2=30\nPCVolume=70\n");
    CreateProgramWindows(*application);
    ASSERT_NE(Frm_OaP_Setup, nullptr);
    TOaP_Transmitter& tx = Frm_OaP_Setup->Transmitter();
    EXPECT_EQ(tx.TxSendMs, 120000);
    EXPECT_EQ(tx.TxPauseMs, 7000);
    EXPECT_EQ(tx.TxCutoffMs, 4000);
    EXPECT_EQ(tx.Preamble1, 90);
    EXPECT_EQ(tx.Preamble2, 30);
    EXPECT_EQ(tx.Volume, 70);
    EXPECT_EQ(tx.ProgramFolder(), Frm_KALD->ProgramFolder);

    Frm_OaP_Setup->Show();
    EXPECT_TRUE(std::filesystem::exists(Frm_KALD->ProgramFolder + "~VOX_kick_temp.wav"));
    Frm_OaP_Setup->TrackBar1->MoveTo(65);
    Frm_OaP_Setup->Button3->Click();
    EXPECT_EQ(Frm_KALD->PCVolume, 65);
    EXPECT_EQ(Frm_KALD->TransceiverSendTime, 2);
    EXPECT_EQ(Frm_KALD->Preamble1, 90);

    std::string error;
    tx.BuildFrame("MEM\r", 1, 50, 20, error);
    const auto& lines = *Frm_KALD->LogLines;
    ASSERT_GT(lines.Count(), 0);
    EXPECT_NE(lines[lines.Count() - 1].find(" OaP-send[1] MEM = "), std::string::npos);

    EndProgram();
    const std::string ini = ReadFile(IniPath());
    EXPECT_NE(ini.find("PCVolume=65"), std::string::npos) << ini;
    EXPECT_NE(ini.find("TransceiverPauseTime=7"), std::string::npos) << ini;
}

}  // namespace
