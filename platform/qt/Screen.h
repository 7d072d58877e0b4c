#pragma once
// The desktop's work area (the screen without panels and task bars) in screen pixels, right
// and bottom exclusive. False when there is no screen.

#include <optional>

#include "platform/qt/Graphics.h"

bool GetWorkArea(TRect& area);
// Tests fix the work area (nullopt: ask the screen again; an empty rectangle: the query fails).
void SetWorkAreaOverride(std::optional<TRect> area);
