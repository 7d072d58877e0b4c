// The launcher's windows, offscreen: the start screen and the confirmation box with their
// texts and picture, their buttons, and the flow's window services over them.
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "installer/forms/AboutBox.h"
#include "installer/forms/InstallEntry.h"
#include "installer/forms/MsgUnit.h"
#include "installer/forms/StartScreenWindows.h"
#include "platform/qt/Application.h"
#include "tests/installer/InstallFakes.h"
#include "tests/installer/TempFolder.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/ScriptedModals.h"

namespace {

class LauncherWindows : public ::testing::Test {
protected:
    LauncherWindows()
    {
        application.SetTitle(kLauncherTitle);
        medium.Put("ZTSS/Setup.ini",
                   "[Main]\nProductCode={6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}\nInstallerName=setup.bin\n"
                   "ApplicationName=QM740C_KALD\n");
        fakes.system.mediumFolder = medium.Path();
    }
    ~LauncherWindows() override { InstallForm = nullptr; }

    // The windows over the fakes, or with the real window services.
    void Create(bool realWindows = false)
    {
        TInstallWindows& windows = realWindows ? static_cast<TInstallWindows&>(startScreen) : fakes.windows;
        CreateLauncherWindows(application, TInstallServices{fakes.system, fakes.records, fakes.processes,
                                                            fakes.starter, windows, fakes.boxes},
                              flow);
    }

    TempFolder medium;
    InstallFakes fakes;
    TStartScreenWindows startScreen;
    TApplication application;
    std::optional<TInstallForm> flow;
};

QString TextOf(const TControl* control)
{
    if (auto* label = qobject_cast<QLabel*>(control->Widget())) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control->Widget())) return button->text();
    return {};
}

// Every control shows its whole text inside its own rectangle, within its parent, and no two
// controls of one parent overlap.
void ExpectTidy(const std::vector<const TControl*>& controls)
{
    for (const TControl* control : controls) {
        const QWidget* widget = control->Widget();
        const QString text = TextOf(control);
        const auto* label = qobject_cast<const QLabel*>(widget);
        const QSize needed = label && label->wordWrap()
                                 ? QSize(widget->width(), label->heightForWidth(widget->width()))
                                 : widget->sizeHint();
        if (!text.isEmpty()) {
            EXPECT_LE(needed.width(), widget->width()) << text.toStdString();
            EXPECT_LE(needed.height(), widget->height()) << text.toStdString();
        }
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << text.toStdString();
        for (const TControl* other : controls) {
            if (other == control || other->Widget()->parentWidget() != widget->parentWidget()) continue;
            EXPECT_FALSE(widget->geometry().intersects(other->Widget()->geometry()))
                << text.toStdString() << " lies over " << TextOf(other).toStdString();
        }
    }
}

TEST_F(LauncherWindows, TheStartScreenIsTheMainFormWithItsTextsAndPicture)
{
    Create();
    ASSERT_TRUE(Frm_AboutBox && InstallForm && MsgDialog);
    EXPECT_EQ(application.MainForm(), Frm_AboutBox);
    EXPECT_EQ(application.Title(), "KALD Installer");
    Frm_AboutBox->Show();
    EXPECT_EQ(Frm_AboutBox->ClientWidth(), 373);
    EXPECT_EQ(Frm_AboutBox->ClientHeight(), 244);
    EXPECT_EQ(Frm_AboutBox->ProductName->Caption(), "KALD Installer");
    EXPECT_EQ(Frm_AboutBox->Version->Caption(), "Ver. 1.00");
    EXPECT_EQ(Frm_AboutBox->Comments->Caption(), "Halvex Trellis");
    EXPECT_EQ(Frm_AboutBox->HvxWeb->Caption(), "Corvane Home Page");
    EXPECT_EQ(Frm_AboutBox->Btn_OK->Caption(), "Start Installation");
    EXPECT_EQ(Frm_AboutBox->Btn_Cancel->Caption(), "Cancel");
    EXPECT_TRUE(Frm_AboutBox->ProgramIcon->HasPicture());
    EXPECT_TRUE(Frm_AboutBox->HvxWeb->Widget()->font().underline());
    EXPECT_EQ(Frm_AboutBox->HvxWeb->Widget()->cursor().shape(), Qt::PointingHandCursor);
    ExpectTidy({Frm_AboutBox->Panel1, Frm_AboutBox->Btn_OK, Frm_AboutBox->Btn_Cancel, Frm_AboutBox->ProgramIcon,
                Frm_AboutBox->ProductName, Frm_AboutBox->Version, Frm_AboutBox->Comments, Frm_AboutBox->HvxWeb});

    // The picture is drawn: its corner of the window is not the black background.
    const QImage image = Frm_AboutBox->ClientWidget()->grab().toImage();
    image.save(QString::fromStdString(testing::TempDir() + "installer-start-screen.png"));
    const QPoint inPicture = Frm_AboutBox->ProgramIcon->Widget()->mapTo(
        Frm_AboutBox->ClientWidget(), Frm_AboutBox->ProgramIcon->Widget()->rect().center());
    EXPECT_NE(image.pixelColor(inPicture), QColor(Qt::black));
}

TEST_F(LauncherWindows, TheConfirmationBoxStartsWithTheTextForTheSystem)
{
    Create();
    EXPECT_EQ(MsgDialog->Caption(), "Windows Installer");
    EXPECT_EQ(MsgDialog->FormStyle(), TFormStyle::fsStayOnTop);
    EXPECT_EQ(MsgDialog->Msg->Caption(),
              "The installer will uninstall the old version before you install the new one.\n\n   Are you sure?");
    EXPECT_EQ(MsgDialog->YesBtn->Caption(), "OK");
    EXPECT_EQ(MsgDialog->NOBtn->Caption(), "Cancel");
    MsgDialog->Msg->SetCaption("The installer will uninstall the old version \nbefore installing the new one.\n\n"
                               "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.");
    MsgDialog->Show();
    EXPECT_EQ(MsgDialog->ClientWidth(), 445);
    EXPECT_EQ(MsgDialog->ClientHeight(), 180);
    ExpectTidy({MsgDialog->Msg, MsgDialog->YesBtn, MsgDialog->NOBtn});
    MsgDialog->ClientWidget()->grab().toImage().save(
        QString::fromStdString(testing::TempDir() + "installer-msg-dialog.png"));
    MsgDialog->Hide();
}

TEST_F(LauncherWindows, CancelEndsTheLauncher)
{
    Create();
    Frm_AboutBox->Show();
    Frm_AboutBox->Btn_Cancel->Click();
    EXPECT_TRUE(application.Terminated());
    EXPECT_TRUE(fakes.starter.starts.empty());
}

TEST_F(LauncherWindows, StartInstallationRunsTheFlowAndEndsWhenTheInstallerStarted)
{
    Create();
    Frm_AboutBox->Show();
    Frm_AboutBox->Btn_OK->Click();
    EXPECT_EQ(fakes.starter.starts.size(), 1u);
    EXPECT_TRUE(application.Terminated());
}

TEST_F(LauncherWindows, ARunningOldVersionKeepsTheStartScreenUp)
{
    fakes.records.locations["{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}"] = "/opt/kald/";
    fakes.processes.files = std::vector<AnsiString>{"/opt/kald/QM740C_KALD"};
    Create(true);
    Frm_AboutBox->Show();
    Frm_AboutBox->Btn_OK->Click();
    EXPECT_EQ(fakes.boxes.Texts(), std::vector<AnsiString>{"/opt/kald/QM740C_KALD is running!"});
    EXPECT_FALSE(application.Terminated());
    EXPECT_TRUE(Frm_AboutBox->Visible());
    EXPECT_EQ(Frm_AboutBox->Widget()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LauncherWindows, TheLinkOpensTheMakersHomePage)
{
    RecordingShell shell;
    Create();
    Frm_AboutBox->Show();
    QTest::mouseClick(Frm_AboutBox->HvxWeb->Widget(), Qt::LeftButton);
    EXPECT_EQ(shell.Opened(), std::vector<AnsiString>{kMakerHomePage});
}

TEST(Launcher, RunsItsStartScreenUntilCancelAndEndsWithExitCodeZero)
{
    bool shown = false;
    AnsiString title;
    QTimer::singleShot(0, [&] {
        shown = Frm_AboutBox && Frm_AboutBox->Visible() && InstallForm && MsgDialog;
        title = Application ? Application->Title() : AnsiString();
        if (Frm_AboutBox) Frm_AboutBox->Btn_Cancel->Click();
    });
    EXPECT_EQ(LauncherMain(), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, "KALD Installer");
    EXPECT_EQ(InstallForm, nullptr);
    EXPECT_EQ(Frm_AboutBox, nullptr);
}

TEST_F(LauncherWindows, TheFlowAsksThroughTheConfirmationBoxUnderTheHourglass)
{
    ScriptedModals modals;
    fakes.records.locations["{6F1D3A52-0C4B-4E8F-9A27-3B5C1D0E7F48}"] = "/opt/kald/";
    AnsiString shown;
    modals.Queue([&shown](TForm&) {
        shown = MsgDialog->Msg->Caption();
        MsgDialog->YesBtn->Click();
    });
    Qt::CursorShape duringRemoval = Qt::ArrowCursor;
    fakes.starter.duringRun = [&duringRemoval] { duringRemoval = Frm_AboutBox->Widget()->cursor().shape(); };
    Create(true);
    Frm_AboutBox->Show();
    Frm_AboutBox->Btn_OK->Click();
    EXPECT_EQ(modals.Shown(), std::vector<AnsiString>{"Windows Installer"});
    EXPECT_EQ(shown, "The installer will uninstall the old version \nbefore installing the new one.\n\n"
                     "Press \"OK\" to continue with the install \nor \"Cancel\" to stop.");
    EXPECT_EQ(duringRemoval, Qt::WaitCursor);
    EXPECT_EQ(fakes.starter.runs.size(), 1u);
    EXPECT_EQ(fakes.starter.starts.size(), 1u);
    EXPECT_TRUE(application.Terminated());
}

}  // namespace
