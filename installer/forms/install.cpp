// The installation medium's launcher.
#include <QApplication>

#include "installer/forms/InstallEntry.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv)
{
    // Both objects are locals here, so they outlive everything LauncherMain creates.
    QApplication qtApplication(argc, argv);
    QtPlatformServices services;
    return LauncherMain();
}
