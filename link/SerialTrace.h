#pragma once
// A trace of the serial layer for bug reports: set KALD_SERIAL_TRACE=1 in the environment and
// every opening, line setting, byte read and written and thread end is written to stderr.

#include <string>
#include <string_view>

bool SerialTraceEnabled();
// Writes one trace line (prefixed "kald-serial: ") when the trace is on. Any thread.
void SerialTrace(std::string_view text);
// Bytes as readable text: printable ASCII as it is, everything else as <XX> in hex.
std::string SerialTraceBytes(std::string_view bytes);
