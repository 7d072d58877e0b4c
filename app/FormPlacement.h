#pragma once
// Where fourteen of the windows were last left: the form table, the placement texts of the
// settings file's Screen section, and the operations that record and apply them.
//
// Placement text: "(" left "," top "," width "," height ")" in screen pixels, e.g.
// (282,225,790,506).

#include <array>
#include <optional>
#include <string_view>

#include "platform/core/AnsiString.h"

class TForm;

constexpr int kFormTableSize = 14;

struct FormTableRow {
    // Reads the form variable when asked, so the table exists before any window does.
    TForm* (*Form)();
    const char* ScreenKey;  // key of section Screen
    int RestoreSize;        // 1: the placement sets the size too
};

// The rows in table order (the order of every loop over it).
extern const std::array<FormTableRow, kFormTableSize> FormTable;
// The placement texts, empty at start, read from and written to the settings file.
extern std::array<AnsiString, kFormTableSize> FormPlacements;

struct PlacementRect {
    int Left;
    int Top;
    int Width;
    int Height;
    bool operator==(const PlacementRect&) const = default;
};

// The placement text of a rectangle.
AnsiString FormatPlacement(const PlacementRect& rect);
// Where the placement puts a window now at `current`, or nothing when the text does not parse,
// the result does not fit the work area (right and bottom exclusive), or a width or height
// comes out as 0 or less.
std::optional<PlacementRect> PlaceByText(const PlacementRect& current, std::string_view placement,
                                         int restoreSize, int areaLeft, int areaTop,
                                         int areaRight, int areaBottom);

// The placement text of the window's current left, top, width and height.
AnsiString GetFormPlacement(TForm* form);
// Applies the placement to the window when it fits the work area; else leaves it alone.
void LocateForm(TForm* form, std::string_view placement, int restoreSize, int areaLeft,
                int areaTop, int areaRight, int areaBottom);

// Applies every row's saved placement in table order (the start screen does this).
void ApplyFormPlacements(int areaLeft, int areaTop, int areaRight, int areaBottom);
// Records every row's current placement, visible or not (the main window's close does this).
void RecordFormPlacements();
