/*
 * Answers layout questions about system types and their grids from constant tables. A type code
 * leads to a label and layout code through SystemTypeLayout, and to a grid kind through
 * GridKindOfType. That kind is then the key for the columns, the pixel width and the default cells
 * of a new row. The functions keep no state, so they can be called in any order.
 */
#include "editors/SystemLayout.h"

#include <array>

namespace {

struct TypeRow {
    const char* Type;
    TSystemTypeLayout Layout;
};

constexpr std::array<TypeRow, 14> kTypeRows{{
    {"CNV", {"Conventional", "SGC"}},
    {"RACE", {"Racing", "SCC"}},
    {"M82S", {"Motorola 800MHz Type 2 Standard", "SGT"}},
    {"M82P", {"Motorola 800MHz Type 2 Splinter", "SGT"}},
    {"M92", {"Motorola 900MHz Type 2", "SGT"}},
    {"MV2", {"Motorola VHF Type 2", "SGT"}},
    {"MU2", {"Motorola UHF Type 2", "SGT"}},
    {"M81S", {"Motorola 800MHz Type 1 Standard", "SGT"}},
    {"M81P", {"Motorola 800MHz Type 1 Splinter", "SGT"}},
    {"MP25", {"Motorola P25", "SGT"}},
    {"EDN", {"EDACS Narrow", "SGT"}},
    {"EDW", {"EDACS WIDE", "SGT"}},
    {"EDS", {"EDACS S.C.A.T.", "S T"}},
    {"LTR", {"LTR", "SGT"}},
}};

using K = TColumnKind;

// GridColumns hands out spans over these arrays. They have static storage, so a span stays valid
// for as long as the program runs.
constexpr std::array<TGridColumn, 11> kChannelColumns{{
    {" No.", 4, K::Number},
    {"Channel Name", 17, K::Name},
    {"Frequency", 9, K::Frequency},
    {"Lockout", 8, K::Lockout},
    {"Alert", 6, K::Alert},
    {"Level", 6, K::Level},
    {"Mod.", 6, K::Modulation},
    {"Att.", 4, K::Attenuator},
    {"CTCSS/DCS", 12, K::Tone},
    {"Tone L/O", 8, K::ToneLockout},
    {"Pri.", 4, K::Priority},
}};

// The channel columns without the name, so every later column sits one place further left: Lockout
// is column 3 in the channel grid but column 2 here. Use ColumnOf rather than a fixed index for
// code that serves both grids.
constexpr std::array<TGridColumn, 10> kCarColumns{{
    {" No.", 4, K::Number},
    {"Frequency", 9, K::Frequency},
    {"Lockout", 8, K::Lockout},
    {"Alert", 6, K::Alert},
    {"Level", 6, K::Level},
    {"Mod.", 6, K::Modulation},
    {"Att.", 4, K::Attenuator},
    {"CTCSS/DCS", 12, K::Tone},
    {"Tone L/O", 8, K::ToneLockout},
    {"Pri.", 4, K::Priority},
}};

constexpr std::array<TGridColumn, 6> kTgidColumns{{
    {" No.", 4, K::Number},
    {"TGID Name", 17, K::Name},
    {"ID", 15, K::Tgid},
    {"Lockout", 8, K::Lockout},
    {"Alert", 6, K::Alert},
    {"Level", 6, K::Level},
}};

}  // namespace

TSystemTypeLayout SystemTypeLayout(std::string_view type)
{
    // The match is exact and case-sensitive, comparing the characters and not the pointers.
    for (const TypeRow& row : kTypeRows)
        if (type == row.Type) return row.Layout;
    return {"", "SG "};
}

TGridKind GridKindOfType(std::string_view type)
{
    if (type == "CNV") return TGridKind::Channels;
    if (type == "RACE") return TGridKind::CarChannels;
    if (type == "EDS") return TGridKind::None;
    return TGridKind::Tgids;
}

std::span<const TGridColumn> GridColumns(TGridKind kind)
{
    switch (kind) {
    case TGridKind::Channels: return kChannelColumns;
    case TGridKind::CarChannels: return kCarColumns;
    case TGridKind::Tgids: return kTgidColumns;
    case TGridKind::None: break;
    }
    return {};
}

int ColumnOf(TGridKind kind, TColumnKind column)
{
    const auto columns = GridColumns(kind);
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].Kind == column) return static_cast<int>(i);
    return -1;
}

// An index outside the grid gives Number, the same answer as column 0, so the result alone does
// not tell the two apart.
TColumnKind ColumnKindAt(TGridKind kind, int col)
{
    const auto columns = GridColumns(kind);
    if (col < 0 || col >= static_cast<int>(columns.size())) return TColumnKind::Number;
    return columns[static_cast<size_t>(col)].Kind;
}

// For talk-group IDs the widths add up to 4+17+15+8+6+6 = 56 characters, so the result is 56 *
// kGridCharWidth + 30.
int GridPixelWidth(TGridKind kind)
{
    int width = 0;
    for (const TGridColumn& column : GridColumns(kind)) width += column.WidthChars * kGridCharWidth;
    switch (kind) {
    case TGridKind::Channels: return width + 35;
    case TGridKind::CarChannels: return width + 34;
    case TGridKind::Tgids: return width + 30;
    case TGridKind::None: break;
    }
    return 0;
}

// Each list must hold one cell fewer than its column table, in the same order, because column 0 is
// left out: 10 cells for 11 channel columns, 9 for 10 and 5 for 6.
std::vector<AnsiString> DefaultRowCells(TGridKind kind)
{
    switch (kind) {
    case TGridKind::Channels:
        return {"", "", "UNLOCKED", "OFF", "AUTO", "AUTO", "OFF", "NONE", "----", "OFF"};
    case TGridKind::CarChannels:
        return {"", "UNLOCKED", "OFF", "AUTO", "AUTO", "OFF", "NONE", "----", "OFF"};
    case TGridKind::Tgids: return {"", "", "UNLOCKED", "OFF", "AUTO"};
    case TGridKind::None: break;
    }
    return {};
}
