#include "link/forms/CommPorts.h"

#include "link/SerialPorts.h"
#include "platform/qt/Strings.h"

void GetCommPorts(const AnsiString& family, TStrings* ports, const std::string& devRoot)
{
    if (!ports || (family != "WinNT" && family != "Win98")) return;
    for (const std::string& port : ListSerialPorts(devRoot)) {
        bool known = false;
        // Device paths are told apart byte for byte: /dev/ttyUSB0 and /dev/ttyusb0 differ.
        for (int i = 0; family == "WinNT" && i < ports->Count() && !known; ++i)
            known = ports->Strings(i) == port;
        if (!known) ports->Add(port);
    }
}
