#include "link/SerialTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool SerialTraceEnabled()
{
    static const bool enabled = [] {
        const char* value = std::getenv("KALD_SERIAL_TRACE");
        return value && *value && std::strcmp(value, "0") != 0;
    }();
    return enabled;
}

void SerialTrace(std::string_view text)
{
    if (!SerialTraceEnabled()) return;
    // One fprintf per line: stdio locks the stream, so lines of the window thread and the writer
    // do not mix.
    std::fprintf(stderr, "kald-serial: %.*s\n", static_cast<int>(text.size()), text.data());
}

std::string SerialTraceBytes(std::string_view bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '<') {
            out += static_cast<char>(c);
        } else {
            out += '<';
            out += hex[c >> 4];
            out += hex[c & 15];
            out += '>';
        }
    }
    return out;
}
