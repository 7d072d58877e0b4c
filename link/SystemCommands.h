#pragma once
// The scanner command lines that create one radio system and program all of it.
//
// The lines carry no indexes: the sender inserts "," and the index that the scanner handed out
// directly after the three letters of each command word ("SIN", "TRN", "AGC", "AGT" take the
// system index from the reply to "CSY"; "GIN", "ACC", "ACT" the group index; "CIN", "TFQ" the
// channel index; "TIN" the talk-group ID index). "CSY" goes out as built.
//
// The layout follows the model: the extended layout with ModelHasFeature("582series") (the
// QM740C), else the base layout.

#include "link/CommandLine.h"
#include "model/RadioSystem.h"
#include "platform/core/StringList.h"

// Appends the lines of the system to commands; the lines already there stay in front.
void BuildSystemCommands(const TKALD_system& system, TStringList& commands,
                         const CommandLog& log = {});
