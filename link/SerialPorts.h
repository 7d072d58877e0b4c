#pragma once
// Serial port names on Linux. A port name is a device path; the settings' Windows-style names
// ("COM1", "COM2", ...) stand for the first, second, ... serial device present.

#include <string>
#include <vector>

// The present serial devices: /dev/ttyS* that are real ports (by their type in
// /sys/class/tty/<name>/type; no device is opened), /dev/ttyUSB*, /dev/ttyACM* (each group in
// numeric order) and the links in /dev/serial/by-id. devRoot and sysRoot replace "/dev" and
// "/sys" in tests.
std::vector<std::string> ListSerialPorts(const std::string& devRoot = "/dev",
                                         const std::string& sysRoot = "/sys");

// "COMn" (any letter case, n from 1) gives the n-th device of ListSerialPorts, or "" when there
// are fewer; every other name is returned as it stands.
std::string ResolvePortName(const std::string& name, const std::string& devRoot = "/dev",
                            const std::string& sysRoot = "/sys");
