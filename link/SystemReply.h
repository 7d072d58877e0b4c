#pragma once
// Stores one reply of the scanner's system protocol ("SIN", "TRN", "GIN", "CIN", "TIN", "TFQ")
// into the system being read, creating and appending its groups, channels, talk-group IDs and
// system frequencies.
//
// Values come back in their stored form; names that the scanner made up for unnamed items are
// stored in braces. Acknowledgements and refusals ("OK", "ERR", "NG" bodies), other replies, and
// a channel or talk-group ID before any group of its kind change nothing. A reply shorter than
// its layout is stored as far as it goes; the members it lacks keep their values. The chaining
// indexes at the end of the replies are left to the reading.

#include "model/RadioSystem.h"
#include "platform/core/StringList.h"

// Parses line 0 of lines.
void ParseSystemReply(TKALD_system& system, const TStringList& lines);
