#pragma once
// Lets the simulated scanner hold what it is programmed with: every command of the scanner's
// programming protocol (systems, groups, channels, talk-group IDs, system frequencies, the global
// settings, lock-outs, quick keys) is answered by a ScannerMemory, so a test can write through the
// link and read the scanner back.

#include "tests/support/ScannerMemory.h"
#include "tests/support/SimScanner.h"

// The memory must outlive the scanner's use of it.
void ServeScannerMemory(SimScanner& scanner, ScannerMemory& memory);
