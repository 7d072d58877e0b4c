#pragma once
// What the system editor shows for each system type: the type's label and layout code, and the
// columns of the three grids (conventional channels, racing channels, talk-group IDs).
//
// A layout code has three characters: "S" (the system panel), then "G" groups, "C" cars or a
// blank for no group tabs, then "C" channel commands, "T" channel and trunk commands or a blank.

#include <span>
#include <string_view>
#include <vector>

#include "editors/GridLayout.h"
#include "platform/core/AnsiString.h"

struct TSystemTypeLayout {
    const char* Label;
    const char* Code;
};

// The label and layout code of a type code; an unknown code gives an empty label and "SG ".
TSystemTypeLayout SystemTypeLayout(std::string_view type);

enum class TGridKind { Channels, CarChannels, Tgids, None };
// "CNV" channels, "RACE" car channels, "EDS" none, every other type talk-group IDs.
TGridKind GridKindOfType(std::string_view type);

enum class TColumnKind {
    Number,
    Name,
    Frequency,
    Lockout,
    Alert,
    Level,
    Modulation,
    Attenuator,
    Tone,
    ToneLockout,
    Priority,
    Tgid,
};

struct TGridColumn {
    const char* Header;
    int WidthChars;  // drawn kGridCharWidth pixels per character
    TColumnKind Kind;
};

// The shown columns of a grid, " No." first; empty for TGridKind::None.
std::span<const TGridColumn> GridColumns(TGridKind kind);
// The column of a kind in the grid, -1 when the grid has none.
int ColumnOf(TGridKind kind, TColumnKind column);
TColumnKind ColumnKindAt(TGridKind kind, int col);
// The grid's width in pixels: its columns and the margin of its kind.
int GridPixelWidth(TGridKind kind);

// The cells of a new row from column 1 on.
std::vector<AnsiString> DefaultRowCells(TGridKind kind);
