/*
 * Checks how message box flags choose the first and the default button, and how calls from the
 * application and the dialog functions reach one replaceable message box service. A scripted
 * service answers from a queue and records what it was asked, so no window opens.
 */
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

namespace {

struct ButtonCase {
    const char* name;
    unsigned flags;
    int first;
    // Differs from first only when the flags name a later button: MB_YESNO with MB_DEFBUTTON2 has
    // IDYES first but IDNO as its default.
    int byDefault;
};

class MessageBoxButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(MessageBoxButtons, FirstAndDefaultButton)
{
    EXPECT_EQ(FirstButtonOf(GetParam().flags), GetParam().first);
    EXPECT_EQ(DefaultButtonOf(GetParam().flags), GetParam().byDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, MessageBoxButtons,
    ::testing::Values(ButtonCase{"Ok", MB_OK, IDOK, IDOK},
                      ButtonCase{"OkCancelIcon", MB_OKCANCEL | MB_ICONQUESTION, IDOK, IDOK},
                      ButtonCase{"OkCancelSecond", MB_OKCANCEL | MB_DEFBUTTON2, IDOK, IDCANCEL},
                      ButtonCase{"YesNoSecond", MB_YESNO | MB_DEFBUTTON2, IDYES, IDNO},
                      ButtonCase{"YesNoCancelThird", MB_YESNOCANCEL | MB_DEFBUTTON3, IDYES, IDCANCEL},
                      ButtonCase{"AbortRetryIgnore", MB_ABORTRETRYIGNORE, IDABORT, IDABORT},
                      ButtonCase{"RetryCancel", MB_RETRYCANCEL | MB_ICONWARNING, IDRETRY, IDRETRY}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBox, ScriptedAnswersComeBackInOrderAndEveryBoxIsRecorded)
{
    ScriptedMessageBoxes boxes;
    TApplication app;
    // The caption of ShowMessage below comes from this path: only its last part, QM740C_KALD, is
    // used.
    app.SetExeName("/usr/local/bin/QM740C_KALD");
    boxes.QueueAnswer(IDCANCEL);
    boxes.QueueAnswer(IDYES);
    EXPECT_EQ(app.MessageBox("Delete file?", "Confirm", MB_OKCANCEL), IDCANCEL);
    // The dialog type supplies both the caption "Confirm" and the question icon, and the answer
    // IDYES comes back as mrYes.
    EXPECT_EQ(MessageDlg("Erase scanner?", TMsgDlgType::mtConfirmation, mbYesNo), mrYes);
    // Both queued answers are used up by now, so this third box is recorded and counted as
    // unanswered.
    ShowMessage("File does not exist");
    EXPECT_EQ(boxes.Unanswered(), 1);
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{"Delete file?", "Erase scanner?", "File does not exist"}));
    EXPECT_EQ(boxes.Captions(), (std::vector<AnsiString>{"Confirm", "Confirm", "QM740C_KALD"}));
    EXPECT_EQ(boxes.Shown()[1].Flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(boxes.Shown()[2].Flags, MB_OK);
}

TEST(MessageBox, WithoutAServiceTheFirstButtonAnswers)
{
    SetMessageBoxService(nullptr);
    // Even with no service set there is an object to call, and it answers with the first button of
    // the flags.
    EXPECT_EQ(CurrentMessageBoxService().Show({"text", "caption", MB_YESNO}), IDYES);
}

}  // namespace
