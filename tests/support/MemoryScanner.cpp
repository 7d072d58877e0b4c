/*
 * Sets the model and the memory's answers while initializing served_, which is declared before
 * pty, so both precede opening the line.
 */
#include "tests/support/MemoryScanner.h"

#include "tests/support/ScannerMemoryServer.h"

MemoryScanner::MemoryScanner(int latencyMs, PtyScanner::ExchangeLog log, const std::string& model)
    : served_((scanner.SetModel(model), ServeScannerMemory(scanner, memory), true)),
      pty(scanner, latencyMs, std::move(log))
{
}
