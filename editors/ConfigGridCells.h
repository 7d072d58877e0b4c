#pragma once
// The cells of the configuration editor's broadcast band, service search, custom search, weather,
// tone-out and quick-key grids as the user edits them: what a double click (or Space) and a typed key open on a
// column, the checks when an in-place editor closes, the cell a pick-list entry gives, and the
// re-rounding of a custom range's bounds after its step changed.

#include <string_view>
#include <vector>

#include "editors/SystemCells.h"
#include "platform/core/AnsiString.h"

// QuickKeys: both quick-key grids (the system keys and a system's group keys).
enum class TConfigGrid { Broadcast, Service, Custom, Weather, ToneOut, QuickKeys };

// What opening a cell does.
struct TCellOpening {
    TCellAction Action = TCellAction::None;  // None, Text, Toggle or PickList
    AnsiString Text;       // Toggle: the new cell text; Text: the editor's text
    int MaxLength = 0;     // Text: the editor's limit
    AnsiString Items;      // PickList: the entries joined by commas, unquoted
    int ItemIndex = -1;    // PickList: the entry of the cell's value, -1 none
};

// A double click or Space on a data cell (col from 1).
TCellOpening OpenConfigCell(TConfigGrid grid, int col, const AnsiString& cell);
// A printable key: the column's edit box with that character alone, or nothing.
TCellOpening TypeIntoConfigCell(TConfigGrid grid, int col, char key);

// Closing an edit box. stepCell is the row's "Step" cell (custom search bounds only);
// fitsText is false when the typed text held characters that 8-bit text cannot hold. Names
// here have no caption exception: a name in braces is refused like any other invalid name.
TCellCheckResult CheckConfigCell(TConfigGrid grid, int col, std::string_view typed, bool fitsText = true,
                                 std::string_view stepCell = {});
// The cell text of a chosen pick-list entry.
AnsiString ConfigCellOfPick(TConfigGrid grid, int col, const AnsiString& itemText);

// A custom range's bounds on a new step (StepIndex of the step): each bound that passes the
// test is rounded onto the step; each that fails stays and adds its message.
void RecheckBounds(int stepIndex, AnsiString& lower, AnsiString& upper, std::vector<AnsiString>& messages);

// The custom search columns.
namespace CustomCol {
constexpr int Status = 1, Name = 2, Lower = 3, Upper = 4, Step = 5, Mod = 6, Delay = 7, Att = 8,
              DataSkip = 9, CChOnly = 10, Lockout = 11, Hold = 12;
}
