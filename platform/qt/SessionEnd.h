#pragma once
// The end of the desktop session: SIGTERM, SIGHUP, or the session manager asking the program
// to save before logout. The signal handler only writes a byte into a pipe; the window thread
// reads it and runs the installed handler, so the handler never runs in the middle of a file
// write or any other work of the window thread.

#include <functional>

// Installs the handler (one at a time; a second call replaces it).
void InstallSessionEndHandler(std::function<void()> handler);
// Restores the signals' previous dispositions and forgets the handler.
void RemoveSessionEndHandler();

// Ends the process at once with the code, running no destructors and no exit handlers. Tests
// replace the ender (nullptr restores it); then this returns after calling it.
void EndProcessNow(int code);
void SetProcessEnder(std::function<void(int code)> ender);
