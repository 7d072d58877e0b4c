/*
 * Checks names by their characters alone, without looking at the file system.
 */
#include "installer/SetupNames.h"

bool IsPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control bytes.
        // The cast lets UTF-8 names through.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool IsProductCode(std::string_view code)
{
    constexpr std::string_view pattern = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    if (code.size() != pattern.size()) return false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        // Braces and hyphens must stand exactly where the pattern has them; each X takes one hex
        // digit in either case.
        if (pattern[i] != 'X') {
            if (c != pattern[i]) return false;
            continue;
        }
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!hex) return false;
    }
    return true;
}
