#pragma once
// Keys and mouse buttons with the class library's codes, for logic that handles input without
// widgets (the grid editing helpers) as well as for the controls' event handlers.

#include <cstdint>

using WORD = uint16_t;

struct TShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    // The mouse buttons held, for mouse events; Double for the second press of a double click.
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    bool Double = false;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

constexpr WORD VK_BACK = 8;
constexpr WORD VK_TAB = 9;
constexpr WORD VK_RETURN = 13;
constexpr WORD VK_ESCAPE = 27;
constexpr WORD VK_SPACE = 32;
constexpr WORD VK_PRIOR = 33;
constexpr WORD VK_NEXT = 34;
constexpr WORD VK_END = 35;
constexpr WORD VK_HOME = 36;
constexpr WORD VK_LEFT = 37;
constexpr WORD VK_UP = 38;
constexpr WORD VK_RIGHT = 39;
constexpr WORD VK_DOWN = 40;
constexpr WORD VK_INSERT = 45;
constexpr WORD VK_DELETE = 46;
constexpr WORD VK_F1 = 112;
constexpr WORD VK_F2 = 113;
