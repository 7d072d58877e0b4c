#include <QApplication>
#include <QLabel>

#include "app/ProgramInfo.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtText.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QtPlatformServices services;
    QLabel window(ToQString("QM740C KALD " + ProgramVersionText()));
    window.setWindowTitle(QStringLiteral("QM740C KALD"));
    window.resize(480, 200);
    window.show();
    return QApplication::exec();
}
