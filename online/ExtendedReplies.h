#pragma once
// What the front panel's reply dispatch hands to the extended panel (ID logging, frequency
// lockouts, service-search scanning). Each part left empty stands for an extended panel that
// is idle.

#include <functional>

#include "platform/core/AnsiString.h"

struct TExtendedReplies {
    std::function<bool()> IdLoggingRunning;
    std::function<void(const AnsiString& text)> LogIdReply;
    // The scan's state: 1 waits for "QSH,OK", 2 takes the next "STS" reply.
    std::function<int()> SearchState;
    std::function<void(int state)> SetSearchState;
    std::function<bool(const AnsiString& reply)> TakeStsFrequency;
    std::function<void(const AnsiString& reply)> ExtSrcRXDat;
    std::function<bool()> SearchStopped;
    std::function<void()> ExtSearchCMD;
    // The command whose "PRG" is being answered ("ULF" or "GLF").
    std::function<AnsiString()> PendingCommand;
    std::function<void()> UnlockNextSelected;
    std::function<void(const AnsiString& reply)> LockoutReply;
    std::function<void(const AnsiString& reply)> UnlockReply;
    // Every "PRG" reply, before the panel acts on it, and every "STS" reply: the lockouts tell
    // by them that a command of theirs was dropped.
    std::function<void(const AnsiString& reply)> PrgReply;
    std::function<void()> StatusReplySeen;
    // Exit: ID logging back to idle.
    std::function<void()> ResetIdLogging;
};
