#pragma once
// The configuration files of the editor tests: a fixture's lines, the records a configuration
// makes at a fixed time, and a configuration read back from lines with its defaults.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "model/ConfigFile.h"
#include "model/ScannerConfig.h"
#include "platform/core/StringList.h"

inline TStringList FixtureLines(const char* name)
{
    TStringList lines;
    EXPECT_TRUE(lines.LoadFromFile(std::string(KALD_TEST_DATA_DIR) + "/" + name)) << name;
    return lines;
}

inline TStringList Written(const TKALD_config& config)
{
    TStringList lines;
    AnsiString error;
    TFileStamp stamp;
    stamp.LocalTime = [] { return std::tm{}; };
    WriteConfigFile(config, lines, error, stamp);
    return lines;
}

inline std::unique_ptr<TKALD_config> ReadConfigLines(const TStringList& lines)
{
    auto config = std::make_unique<TKALD_config>();
    AnsiString error;
    ReadConfigFile(*config, lines, error);
    config->ApplyDefaults();
    return config;
}
