#pragma once
// The scanner commands that set the global settings of a configuration, "SCO" to "LOF".
//
// Values go out in the converters' command form. The digit fields of the broadcast screen and
// the close-call bands are always full width: a switch that is not set sends its default, so a
// configuration loaded without defaults cannot shift the later switches into other places.
// The layout follows the model: ModelHasFeature("582series") (the QM740C) sends every command.

#include "link/CommandLine.h"
#include "model/ScannerConfig.h"
#include "platform/core/StringList.h"

// Appends the commands to commands; the lines already there stay in front.
void BuildConfigCommands(const TKALD_config& config, TStringList& commands,
                         const CommandLog& log = {});
