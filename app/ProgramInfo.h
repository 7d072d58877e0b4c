#pragma once

#include <string>

// The program's version text, set by the build.
std::string ProgramVersionText();
