#pragma once
// The program entry: every window created once, in a fixed order, the start screen shown in
// place of the main window, and the message loop until the main window closes.

#include <functional>
#include <string>

class TApplication;

// Creates the 26 windows in their order; the main window first, so it is the main form and
// its settings are read before any other window exists.
void CreateProgramWindows(TApplication& application);
// Wires the options window's link, the scanner reading and the save window to the main window;
// CreateProgramWindows ends with it.
void ConnectScannerWindows();
// Keeps the main window hidden and shows the start screen.
void StartProgram(TApplication& application);
// Runs the program's body: 0 after a normal end; an exception that reaches it is shown by the
// application's exception display and gives 1, so a failed start is not taken for success.
int RunProgramBody(TApplication& application, const std::function<void()>& body);
// The whole program: 0 after a normal end, 1 when an exception reached the entry. Tests name
// the program file (and so the folder of the settings file); empty: the running program's.
int WinMain(const std::string& programFile = {});
