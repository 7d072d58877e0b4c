#pragma once
// Every field of a radio system as text, one per line, so that two systems compare with a
// readable difference.

#include <string>

#include "model/RadioSystem.h"

std::string DumpSystem(const TKALD_system& system);
