#pragma once
// The serial ports that the options dialog offers.

#include <string>

#include "platform/core/AnsiString.h"
#include "platform/qt/Strings.h"

// Appends the present serial devices (link/SerialPorts.h) that ports does not hold yet; ports
// is not emptied first. Family is the main window's WindowsFamily: only the "Win3.1" family
// (never this program's) has no port list. devRoot replaces "/dev" in tests.
void GetCommPorts(const AnsiString& family, TStrings* ports, const std::string& devRoot = "/dev");
