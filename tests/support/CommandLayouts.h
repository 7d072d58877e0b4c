#pragma once
// The layouts of the QM740C's programming commands, from its protocol tables: how many fields
// follow each command word, which of them are item indexes, and which are fixed-width digit
// fields. Written apart from the program's builders so that it catches their faults.

#include <string>
#include <vector>

// Every command word of the programming protocol.
std::vector<std::string> ProtocolCommandWords();

// Empty when the command fits its layout, else what is wrong with it.
std::string CommandLayoutFault(const std::string& command);
