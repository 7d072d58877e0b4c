/*
 * Maps each failure kind to its fixed text and builds the exception, whose what() is that text.
 */
#include "link/SerialError.h"

const char* CommErrorText(TCommErrorKind kind)
{
    switch (kind) {
    case TCommErrorKind::AlreadyOpen: return kCommAlreadyOpen;
    case TCommErrorKind::SetupBuffer: return kCommBufferError;
    case TCommErrorKind::CreateEvent: return kCommEventError;
    case TCommErrorKind::CreateReadThread: return kCommReadThreadError;
    case TCommErrorKind::CreateWriteThread: return kCommWriteThreadError;
    // NotFound, PermissionDenied, InUse, NotSerialDevice and OsError land here, as would a kind
    // added without a case.
    default: return kCommOpenError;
    }
}

ECommsError::ECommsError(TCommErrorKind kind, std::string reason, int osError)
    : std::runtime_error(CommErrorText(kind)), kind_(kind), reason_(std::move(reason)),
      osError_(osError)
{
}
