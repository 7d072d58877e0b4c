#include <cstdlib>

#include <QApplication>
#include <QTimer>

#include "app/KALD_Main.h"
#include "app/ProgramEntry.h"
#include "platform/core/AnsiString.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatformServices services;
    // The smoke test closes the main window after this many milliseconds, by the normal way.
    if (const char* closeAfter = std::getenv("KALD_SMOKE_CLOSE_MS")) {
        const int ms = StrToIntDef(closeAfter, 0);
        if (ms > 0)
            QTimer::singleShot(ms, [] {
                if (Frm_KALD) Frm_KALD->Close();
            });
    }
    return WinMain();
}
