#pragma once
// The forms that names from the installation medium's Setup.ini must have before the launcher
// builds a path or a command line from them.

#include <string_view>

// A file name without any folder part: not empty, not "." or "..", no "/" and no control
// bytes, so the path it makes stays inside its folder.
bool IsPlainFileName(std::string_view name);
// A Windows Installer product code: a GUID in braces, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
// with hexadecimal digits. Nothing else may reach the remover's command line.
bool IsProductCode(std::string_view code);
