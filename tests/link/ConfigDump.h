#pragma once
// Every setting and list of a configuration as text, so that a failing comparison shows what
// differs.

#include <string>

#include "model/ScannerConfig.h"

namespace link_test {

inline std::string Dump(const TKALD_config& config)
{
    std::string text;
    int n = 0;
    ForEachSetting(config, config, [&](const AnsiString& field, const AnsiString&) {
        text += std::to_string(n++) + "[" + field + "]\n";
    });
    const auto list = [&](const char* name, const TStringList& lines) {
        for (const auto& line : lines) text += std::string(name) + " " + line + "\n";
    };
    list("LOF", config.LockedOutFrequencies);
    list("LOTGID", config.LockedOutTgids);
    list("SCANNERLO", config.ScannerLockouts);
    list("GQK", config.GroupQuickKeys);
    return text;
}

}  // namespace link_test
