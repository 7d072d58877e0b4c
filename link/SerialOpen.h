#pragma once
// Opening a serial device the way the project opens every port: O_NOCTTY (the port never becomes
// our controlling terminal), O_NONBLOCK (an open never waits for carrier), O_CLOEXEC; it must be
// a terminal; it is locked with flock(LOCK_EX|LOCK_NB) so that two programs that both lock do
// not talk over each other, and put in the terminal's exclusive mode (TIOCEXCL) so that no other
// program opens it meanwhile. Failures raise ECommsError with the reason told apart.

#include <string>

#include "link/SerialError.h"

// Opens name (a device path or "COMn", see SerialPorts.h). Returns the descriptor.
int OpenSerialDevice(const std::string& name);
// Gives back the exclusive mode and closes the descriptor; nothing for -1.
void CloseSerialDevice(int fd);

// The user's sentence for an open failure of path with the given errno: ENOENT and the like say
// the device is not there; EACCES names the group that owns the device; EWOULDBLOCK (the lock)
// and EBUSY say another program uses it; ENOTTY says it is no serial device.
TCommErrorKind ClassifyOpenError(int osError);
std::string DescribeOpenFailure(const std::string& path, int osError);
