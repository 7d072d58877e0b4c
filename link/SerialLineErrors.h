#pragma once
// Line errors as OnReceiveError reports them: the Windows CE_ flags. Linux counts a port's
// framing, overrun, parity, break and buffer-overrun errors (TIOCGICOUNT); the component compares
// the counts as data arrives and reports what grew.

#include <cstdint>

constexpr uint32_t CE_RXOVER = 0x1;    // the driver's input buffer overflowed
constexpr uint32_t CE_OVERRUN = 0x2;   // the UART lost a byte
constexpr uint32_t CE_RXPARITY = 0x4;  // parity error
constexpr uint32_t CE_FRAME = 0x8;     // framing error
constexpr uint32_t CE_BREAK = 0x10;    // a break arrived

struct TLineErrorCounts {
    int frame = 0;
    int overrun = 0;
    int parity = 0;
    int brk = 0;
    int bufOverrun = 0;
};

// The flags of the counts that grew from before to after.
uint32_t LineErrorFlags(const TLineErrorCounts& before, const TLineErrorCounts& after);
// The port's counts; false where the driver keeps none (a pseudo-terminal).
bool ReadLineErrorCounts(int fd, TLineErrorCounts& counts);
