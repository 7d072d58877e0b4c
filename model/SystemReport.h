#pragma once
// The text report of a radio system, for the Scanner View's information list and for printing.
//
// Section titles are indented by two blanks, items of the system or of a group by four, items
// of a channel, a system frequency or a talk-group ID by eight; an item is its label, a TAB and
// the value in report form. Empty lines separate the blocks.

#include "model/RadioSystem.h"
#include "platform/core/StringList.h"

// Appends the report of the system to lines (lines already there stay in front of it).
void BuildSystemReport(const TKALD_system& system, TStringList& lines);
