#include "app/CommPorts.h"

#include "link/SerialPorts.h"

void GetCommPorts(const AnsiString& family, TStrings* ports, const std::string& devRoot)
{
    if (!ports || family == "Win3.1") return;
    for (const std::string& port : ListSerialPorts(devRoot)) {
        bool held = false;
        for (int i = 0; i < ports->Count() && !held; ++i) held = ports->Strings(i) == port;
        if (!held) ports->Add(port);
    }
}
