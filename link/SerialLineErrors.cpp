/*
 * Reads the driver's running error totals and turns two readings into flags; no state is kept
 * here, so the caller holds the earlier reading.
 */
#include "link/SerialLineErrors.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

uint32_t LineErrorFlags(const TLineErrorCounts& before, const TLineErrorCounts& after)
{
    uint32_t flags = 0;
    if (after.bufOverrun != before.bufOverrun) flags |= CE_RXOVER;
    if (after.overrun != before.overrun) flags |= CE_OVERRUN;
    // Parity going from 3 to 5 gives a single 0x4; the number of errors is not passed on.
    if (after.parity != before.parity) flags |= CE_RXPARITY;
    if (after.frame != before.frame) flags |= CE_FRAME;
    if (after.brk != before.brk) flags |= CE_BREAK;
    return flags;
}

bool ReadLineErrorCounts(int fd, TLineErrorCounts& counts)
{
    serial_icounter_struct icount{};
    // On failure counts keeps its old values.
    if (::ioctl(fd, TIOCGICOUNT, &icount) != 0) return false;
    counts.frame = icount.frame;
    counts.overrun = icount.overrun;
    counts.parity = icount.parity;
    counts.brk = icount.brk;
    counts.bufOverrun = icount.buf_overrun;
    return true;
}
