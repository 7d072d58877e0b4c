#pragma once
// One grid row of the system editor and its cells: a channel or talk-group ID shown as cell
// texts and stored back from them, the in-place edit checks, the toggles, the pick lists and
// the tone cells.

#include <string_view>
#include <vector>

#include "editors/SystemLayout.h"
#include "model/RadioSystem.h"
#include "platform/core/AnsiString.h"

// A name as its cell shows it: padded with blanks to 16 characters. A longer name read from a
// file is shown whole, so that saving keeps it.
AnsiString NameCellText(std::string_view name);

// Every cell of a row, " No." cell first (the row number right-justified in 4).
std::vector<AnsiString> ChannelRowCells(TGridKind kind, const TKALD_channel& channel, int row);
std::vector<AnsiString> TgidRowCells(const TKALD_tgid& tgid, int row);
// The row's fields into a channel or ID, which the caller has given its defaults; the fields
// the grid does not show are left as they are. A missing cell counts as empty.
void StoreChannelRow(TGridKind kind, const std::vector<AnsiString>& cells, TKALD_channel& channel);
void StoreTgidRow(const std::vector<AnsiString>& cells, TKALD_tgid& tgid);

// How a cell is edited when it is double-clicked.
enum class TCellAction { None, Text, Toggle, PickList, Tone };
TCellAction CellActionOf(TColumnKind column);

// The text an in-place editor opens with for a cell.
AnsiString EditorTextOf(TGridKind kind, TColumnKind column, const AnsiString& cell);

// The outcome of leaving an in-place text editor.
enum class TCellCheck { Store, Keep, Refuse };
struct TCellCheckResult {
    TCellCheck Outcome = TCellCheck::Keep;
    AnsiString Cell;   // the new cell text for Store
    AnsiString Error;  // the message for Refuse
};
// `fitsText` is false when the typed text held characters that 8-bit text cannot hold.
TCellCheckResult CheckTypedCell(TColumnKind column, std::string_view typed, bool fitsText);

// The toggled text of a toggle cell.
AnsiString ToggledCell(TColumnKind column, std::string_view cell);
// "Tone L/O" toggles only beside a CTCSS or DCS tone.
bool CanToggleToneLockout(std::string_view toneCell);

// The comma text of a pick-list column, and the item that shows a cell (-1 none).
AnsiString PickListOf(TColumnKind column);
int PickIndexOf(TColumnKind column, std::string_view cell);
// The cell text of a chosen item; an index below 0 keeps the cell.
AnsiString CellOfPick(TColumnKind column, int index, const AnsiString& itemText,
                      const AnsiString& cell);

// The tone dialog's answer into the tone cell and its "Tone L/O" cell; an empty answer (Cancel)
// changes neither.
void ApplyToneAnswer(std::string_view answer, AnsiString& toneCell, AnsiString& toneLockoutCell);
