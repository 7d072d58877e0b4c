#pragma once
// The serial component's one error contract. StartComm raises ECommsError; its what() is one of
// the component's six texts, which callers may compare. Kind() says which failure it was, and
// Reason() is a sentence for the user that names the device and tells the open failures apart
// (not found, permission denied with the device's group, in use, not a serial device), with the
// OS's own text where there is one.

#include <stdexcept>
#include <string>

enum class TCommErrorKind {
    AlreadyOpen,        // "This serial port already opened"
    NotFound,           // "Error opening serial port"
    PermissionDenied,   // "Error opening serial port"
    InUse,              // "Error opening serial port"
    NotSerialDevice,    // "Error opening serial port"
    OsError,            // "Error opening serial port": any other errno
    SetupBuffer,        // "Cannot setup comm buffer"
    CreateEvent,        // "Unable to create event"
    CreateReadThread,   // "Unable to create read thread"
    CreateWriteThread,  // "Unable to create write thread"
};

inline constexpr const char* kCommAlreadyOpen = "This serial port already opened";
inline constexpr const char* kCommOpenError = "Error opening serial port";
inline constexpr const char* kCommBufferError = "Cannot setup comm buffer";
inline constexpr const char* kCommEventError = "Unable to create event";
inline constexpr const char* kCommReadThreadError = "Unable to create read thread";
inline constexpr const char* kCommWriteThreadError = "Unable to create write thread";

class ECommsError : public std::runtime_error {
public:
    ECommsError(TCommErrorKind kind, std::string reason, int osError = 0);

    TCommErrorKind Kind() const { return kind_; }
    const std::string& Reason() const { return reason_; }
    // The errno behind the failure, 0 when there is none.
    int OsError() const { return osError_; }

private:
    TCommErrorKind kind_;
    std::string reason_;
    int osError_;
};

// The component's text for a kind.
const char* CommErrorText(TCommErrorKind kind);
