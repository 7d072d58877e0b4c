#include "link/forms/OaP_Setup.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"
#include "platform/qt/TrackBar.h"
#include "tests/support/FakeSound.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/VirtualClock.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class OaPSetupFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kald-oapform-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern + "/";
        OaPBindings() = OaPSetupBindings{};
        OaPBindings().ProgramFolder = dir_;
        OaPBindings().ReadSettings = [this] { return mainWindow_; };
        OaPBindings().WriteSettings = [this](const OnAirSettings& s) {
            mainWindow_ = s;
            ++writes_;
        };
        OaPBindings().AddLog = [this](const AnsiString& line) { log_.push_back(line); };
    }
    void TearDown() override
    {
        form_.reset();
        OaPBindings() = OaPSetupBindings{};
        fs::remove_all(dir_);
    }
    TFrm_OaP_Setup& Form()
    {
        if (!form_) form_.reset(NewForm<TFrm_OaP_Setup>(nullptr));
        return *form_;
    }

    VirtualClock clock_;
    FakeSound sound_;
    ScriptedMessageBoxes boxes_;
    std::string dir_;
    OnAirSettings mainWindow_;
    int writes_ = 0;
    std::vector<AnsiString> log_;
    TOwned<TFrm_OaP_Setup> form_;
};

TEST_F(OaPSetupFormTest, ShowsOnlyTheVolumePageAndNoPanelUntilAnAnswer)
{
    TFrm_OaP_Setup& f = Form();
    f.Show();
    EXPECT_EQ(f.Caption(), "On-Air Programming Setup");
    EXPECT_EQ(f.ClientWidth(), 609);
    EXPECT_EQ(f.ClientHeight(), 457);
    ASSERT_EQ(f.PageControl1->PageCount(), 1);
    EXPECT_EQ(f.PageControl1->Pages(0)->Caption(), "Audio Volume Settings");
    EXPECT_FALSE(f.TabSheet2->Visible());
    EXPECT_FALSE(f.Button2->Visible());
    EXPECT_FALSE(f.CheckBox1->Visible());
    EXPECT_FALSE(f.Panel1->Visible());
    EXPECT_FALSE(f.Panel2->Visible());

    QTest::mouseClick(f.RadioButton1->Widget(), Qt::LeftButton);  // "Yes"
    EXPECT_FALSE(f.Panel1->Visible());
    EXPECT_TRUE(f.Panel2->Visible());
    f.RadioButton2->Click();  // "No"
    EXPECT_TRUE(f.Panel1->Visible());
    EXPECT_FALSE(f.Panel2->Visible());
}

TEST_F(OaPSetupFormTest, TheSetUpStepsNameNoWindowsApplet)
{
    TFrm_OaP_Setup& f = Form();
    for (TLabel* label : {f.Label19, f.Label12, f.Label11, f.Label16, f.Label17, f.Label6,
                          f.Label7, f.Label10, f.Label18, f.Label13, f.Label14}) {
        EXPECT_EQ(label->Caption().find("Control Panel"), std::string::npos) << label->Caption();
        EXPECT_EQ(label->Caption().find("\"Wave\""), std::string::npos) << label->Caption();
    }
    EXPECT_EQ(f.Label16->Caption(), "4) Press \"Start Test Tone\" button below.");
    EXPECT_EQ(f.Label13->Caption(), "5) Press \"Start Test Tone\" button below.");
}

TEST_F(OaPSetupFormTest, TestToneLoopsUntilStoppedOrTheWindowHides)
{
    mainWindow_.PCVolume = 60;
    TFrm_OaP_Setup& f = Form();
    f.Show();
    EXPECT_EQ(f.Button4->Caption(), "Start Test Tone");
    f.Button4->Click();
    EXPECT_EQ(f.Button4->Caption(), "Stop Test Tone");
    ASSERT_EQ(sound_.requests.size(), 1u);
    EXPECT_EQ(sound_.requests[0].path, dir_ + "~tone_test_temp.wav");
    EXPECT_TRUE(sound_.requests[0].loop);
    EXPECT_TRUE(sound_.Playing());

    f.Hide();
    EXPECT_EQ(f.Button4->Caption(), "Start Test Tone");
    EXPECT_FALSE(f.Transmitter().TestToneOn);
    EXPECT_FALSE(sound_.Playing());
}

TEST_F(OaPSetupFormTest, NoAudioDeviceIsShownAndTheToneStaysOff)
{
    sound_.failWith = "No audio output device is available.";
    TFrm_OaP_Setup& f = Form();
    f.Show();
    f.Button4->Click();
    EXPECT_EQ(boxes_.Texts(), (std::vector<AnsiString>{"No audio output device is available."}));
    EXPECT_EQ(f.Button4->Caption(), "Start Test Tone");
    EXPECT_FALSE(f.Transmitter().TestToneOn);
}

TEST_F(OaPSetupFormTest, ClosingGivesTheSettingsBackAsTheListsShowThem)
{
    mainWindow_.Preamble1 = 100;
    TFrm_OaP_Setup& f = Form();
    f.Show();
    EXPECT_EQ(f.ComboBox2->Text(), "3");
    EXPECT_EQ(f.ComboBox1->Text(), "5");
    EXPECT_EQ(f.ComboBox3->Text(), "600");
    EXPECT_EQ(f.ComboBox5->Text(), "3");
    EXPECT_EQ(f.TrackBar1->Position(), 50);
    EXPECT_EQ(f.ComboBox6->ItemIndex(), 50);
    f.Button3->Click();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(writes_, 1);
    EXPECT_EQ(mainWindow_.TransceiverSendTime, 3);
    EXPECT_EQ(mainWindow_.TransceiverPauseTime, 5);
    EXPECT_EQ(mainWindow_.TransceiverCutoffTime, 3);
    EXPECT_EQ(mainWindow_.Preamble1, 90);
    EXPECT_EQ(mainWindow_.Preamble2, 20);
    EXPECT_EQ(mainWindow_.PCVolume, 50);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
};

class OaPSetupFormKeys : public OaPSetupFormTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(OaPSetupFormKeys, CloseLikeTheCloseButton)
{
    TFrm_OaP_Setup& f = Form();
    f.Show();
    QTest::keyClick(f.ComboBox2->Widget()->window(), GetParam().key);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(writes_, 1);
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, OaPSetupFormKeys,
                         testing::Values(KeyCase{"Enter", Qt::Key_Return},
                                         KeyCase{"Escape", Qt::Key_Escape}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OaPSetupFormTest, EnterOnTheTestToneButtonPressesIt)
{
    TFrm_OaP_Setup& f = Form();
    f.Show();
    QWidget* window = f.Button4->Widget()->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    f.Button4->SetFocus();
    ASSERT_TRUE(f.Button4->Focused());
    QTest::keyClick(f.Button4->Widget(), Qt::Key_Return);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Button4->Caption(), "Stop Test Tone");
}

TEST_F(OaPSetupFormTest, TrackBarAndVolumeListFollowEachOther)
{
    TFrm_OaP_Setup& f = Form();
    f.Show();
    f.TrackBar1->MoveTo(80);
    EXPECT_EQ(f.Transmitter().Volume, 80);
    EXPECT_EQ(f.ComboBox6->ItemIndex(), 80);
    f.Button3->Click();
    EXPECT_EQ(mainWindow_.PCVolume, 80);
}

TEST_F(OaPSetupFormTest, FormShowWritesTheToneFilesEvenWhenHidden)
{
    TFrm_OaP_Setup& f = Form();
    EXPECT_FALSE(f.Transmitter().ToneFilesMade);
    f.FormShow(nullptr);  // the write window calls it without showing this window
    EXPECT_TRUE(f.Transmitter().ToneFilesMade);
    EXPECT_TRUE(fs::exists(dir_ + "~tone_test_temp.wav"));
    EXPECT_TRUE(fs::exists(dir_ + "~VOX_kick_temp.wav"));
    EXPECT_FALSE(f.Visible());
}

TEST_F(OaPSetupFormTest, WithoutASerialLinkAnOnAirWriteCannotStart)
{
    TFrm_OaP_Setup& f = Form();
    EXPECT_FALSE(f.OpenOnAir(57600, "/dev/ttyUSB0", {2000, 10, 3, 20, 21, 21, 2}));
    EXPECT_EQ(boxes_.Texts(), (std::vector<AnsiString>{
                                  "Error : No serial link is available for On-Air programming."}));
}

}  // namespace
