/*
 * Operates the tone dialog through its controls and collects what it passes to OnToneSelected. A
 * test sets the controls with ShowTone, clicks or types, and compares the collected answers: OK
 * gives the tone's text, cancelling an empty one.
 */
#include "editors/forms/Tone_Selection.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/qt/Application.h"

namespace {

class ToneDialog : public testing::Test {
protected:
    void SetUp() override
    {
        application.CreateForm(dialog);
        // Comes after CreateForm, which sets the dialog pointer.
        dialog->OnToneSelected = [this](const AnsiString& tone) { answers.push_back(tone); };
    }

    TApplication application;
    TFrm_set_tone* dialog = nullptr;
    std::vector<AnsiString> answers;
};

TEST_F(ToneDialog, OpensAtTheCtcssFrequencyAndGivesItBack)
{
    dialog->ShowTone("CTCSS 100.0Hz");
    // Item 3 is CTCSS. ComboBox1 holds its frequencies and ComboBox2 the DCS codes.
    EXPECT_EQ(dialog->RadioGroup1->ItemIndex(), 3);
    EXPECT_TRUE(dialog->ComboBox1->Enabled());
    EXPECT_EQ(dialog->ComboBox1->Text(), "100.0Hz");
    EXPECT_FALSE(dialog->ComboBox2->Enabled());
    EXPECT_EQ(dialog->ComboBox2->ItemIndex(), -1);
    dialog->Btn_OK->Click();
    EXPECT_EQ(answers, std::vector<AnsiString>{"CTCSS 100.0Hz"});
}

TEST_F(ToneDialog, SwitchingFromDcsToCtcssSelectsTheFirstFrequency)
{
    dialog->ShowTone("DCS 754");
    EXPECT_EQ(dialog->ComboBox2->Text(), "754");
    dialog->RadioGroup1->ClickItem(3);
    EXPECT_EQ(dialog->ComboBox2->ItemIndex(), -1);
    EXPECT_FALSE(dialog->Label1->Enabled());
    dialog->Btn_OK->Click();
    EXPECT_EQ(answers, std::vector<AnsiString>{"CTCSS 67.0Hz"});
}

TEST_F(ToneDialog, OkWaitsForACodeNotInTheListToBeReplaced)
{
    dialog->ShowTone("DCS 999");
    EXPECT_FALSE(dialog->Btn_OK->Enabled());
    // Calls the handler directly, since a disabled button ignores Click. The handler must refuse
    // by itself as well.
    dialog->Btn_OKClick(nullptr);
    EXPECT_TRUE(answers.empty());
    dialog->ShowTone("None");
    EXPECT_TRUE(dialog->Btn_OK->Enabled());
    EXPECT_FALSE(dialog->ComboBox1->Enabled());
    EXPECT_FALSE(dialog->ComboBox2->Enabled());
}

TEST_F(ToneDialog, CancelAndEscGiveTheEmptyTextAndTheCloseBoxIsRefused)
{
    dialog->Show();
    dialog->ShowTone("Search");
    dialog->Btn_Cancel->Click();
    // Esc is a second cancel and adds its own empty answer. Neither cancel hides the dialog, which
    // is still visible after the refused Close.
    QTest::keyClick(dialog->Widget(), Qt::Key_Escape);
    EXPECT_EQ(answers, (std::vector<AnsiString>{"", ""}));
    dialog->Close();
    EXPECT_TRUE(dialog->Visible());
}

}  // namespace
