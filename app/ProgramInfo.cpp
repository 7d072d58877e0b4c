/*
 * Returns the KALD_VERSION_TEXT macro as a string.
 */
#include "app/ProgramInfo.h"

std::string ProgramVersionText() { return KALD_VERSION_TEXT; }
