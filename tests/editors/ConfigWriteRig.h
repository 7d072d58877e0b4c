#pragma once
// A configuration file saved by the editor, written to the simulated scanner over a
// pseudo-terminal with a small conventional system under each name it lists: the lines the
// scanner received.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editors/ConfigFileLines.h"
#include "tests/link/WriteFakes.h"
#include "tests/link/WriteRig.h"

inline std::vector<std::string> WriteSavedConfiguration(const TStringList& saved)
{
    WriteRig rig;
    const auto config = ReadConfigLines(saved);
    for (int i = 0; i < config->Systems.Count(); ++i)
        SaveSystem(rig.folder.Path(), config->Systems[i], *MakeConventional(config->Systems[i], 1, 1));
    rig.Load(saved);
    EXPECT_TRUE(rig.Write());
    EXPECT_EQ(rig.writeRec.statuses.empty() ? std::string() : rig.writeRec.statuses.back(), "WEND");
    EXPECT_EQ(rig.checked.Faults(), std::vector<std::string>{});
    return rig.scanner.Received();
}
