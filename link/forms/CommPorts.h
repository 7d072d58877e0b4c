#pragma once
// The serial ports the options dialog offers.

#include <string>

#include "platform/core/AnsiString.h"

class TStrings;

// Appends the present serial devices (link/SerialPorts.h) to ports, which is never emptied
// first: for the family "WinNT" each one that ports does not hold yet, for "Win98" each one as
// listed, for any other family none. devRoot replaces "/dev" in tests.
void GetCommPorts(const AnsiString& family, TStrings* ports, const std::string& devRoot = "/dev");
