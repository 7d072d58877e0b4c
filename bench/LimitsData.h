#pragma once
// A configuration at the model's limits with every kind of system, group and entry: every
// system slot used, conventional, racing, EDACS, LTR and both Motorola types in turn; one system
// with the most groups a system may have, one with the most talk-group IDs; system frequencies
// on every trunked system; and channels, talk-group IDs and system frequencies together filling
// the channel entries exactly. Trunked systems carry a locked-out ID each and every system a
// group quick key, so a write of the configuration sends every kind of command.

#include <memory>
#include <string>
#include <vector>

#include "model/RadioSystem.h"
#include "model/ScannerConfig.h"
#include "platform/core/StringList.h"

struct LimitsData {
    // Names the systems, with the lists that go with them.
    std::unique_ptr<TKALD_config> config = std::make_unique<TKALD_config>();
    std::vector<std::unique_ptr<TKALD_system>> systems;
    int Entries() const;
};

LimitsData BuildLimitsData();

// The database folder of the data: the configuration's lines and one system file per system.
struct LimitsDatabase {
    LimitsDatabase();
    ~LimitsDatabase();
    std::string folder;  // with its trailing "/"
    TStringList configLines;
};
