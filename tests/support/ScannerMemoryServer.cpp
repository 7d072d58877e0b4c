/*
 * Routes each programming command word listed to one shared ScannerMemory, replacing the handler a
 * word already has, such as those the SimScanner constructor sets for PRG and EPG.
 */
#include "tests/support/ScannerMemoryServer.h"

void ServeScannerMemory(SimScanner& scanner, ScannerMemory& memory)
{
    for (const char* word :
         {"CSY", "AGC", "AGT", "ACC", "ACT", "SIN", "TRN", "GIN", "CIN", "TIN", "TFQ", "SIH",
          "GLF", "LOF", "ULF", "SLI", "GLI", "QGL", "QSL", "SCO", "BBS", "CLC", "CSG", "CSP",
          "SGP", "WXS", "SSP", "TON", "OMS", "PRI", "BLT", "KBP", "CNT", "AGV", "BSV", "VOL",
          "SQL", "BAR", "AIR", "CLR", "MEM", "RMB", "QSH", "PRG", "EPG", "LOI", "ULI"})
        scanner.SetHandler(word, [&memory](const std::string& command, SimScanner&) {
            return memory.Answer(command);
        });
}
