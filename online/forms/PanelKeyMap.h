#pragma once
// The scanner keys' virtual key codes of a Qt key event: digits (the numeric pad's as 96 to
// 105), letters, Enter, ".", the arrows, Space, F5 and the modifiers themselves. A digit typed
// with Shift counts as its digit (the US layout's "!" is Shift with "1"), as the key it is on.

#include <cstdint>

class QKeyEvent;

// 0 for a key the panel does not know.
uint16_t PanelVirtualKey(const QKeyEvent& event);
