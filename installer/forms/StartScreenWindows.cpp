#include "installer/forms/StartScreenWindows.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include "installer/forms/AboutBox.h"
#include "installer/forms/MsgUnit.h"
#include "platform/qt/Dialogs.h"

void TStartScreenWindows::ShowHourglass()
{
    if (!Frm_AboutBox) return;
    Frm_AboutBox->SetCursor(TCursor::crHourGlass);
    // The flow may wait for the remover next, with no event loop running: let the window
    // system see the cursor now. Clicks wait, so nothing starts the flow a second time.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TStartScreenWindows::RestoreCursor()
{
    if (Frm_AboutBox) Frm_AboutBox->SetCursor(TCursor::crDefault);
}

void TStartScreenWindows::SetStartScreenVisible(bool visible)
{
    if (Frm_AboutBox) Frm_AboutBox->SetVisible(visible);
}

int TStartScreenWindows::ShowMsgDialog(const AnsiString& text)
{
    if (!MsgDialog) return mrCancel;
    MsgDialog->Msg->SetCaption(text);
    return MsgDialog->ShowModal();
}

TScreenSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize size = screen->geometry().size();
    return TScreenSize{size.width(), size.height()};
}
