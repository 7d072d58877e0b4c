/*
 * Converts channels and talk groups to rows of grid cell texts and back, and holds the rules for
 * editing one cell. Building a row uses the converters with 'E', storing it uses them with 'T'. In
 * between, CellActionOf says how a column is edited: typed text goes through CheckTypedCell, a
 * list choice through PickIndexOf and CellOfPick, a tone through ApplyToneAnswer. Results come
 * back as return values or through reference parameters.
 */
#include "editors/SystemCells.h"

#include "editors/NameRules.h"
#include "model/FrequencyCheck.h"
#include "model/Names.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"
#include "platform/core/CommaText.h"

namespace {

// A column the row lacks reads as empty text; the static string keeps the returned reference
// valid.
const AnsiString& CellAt(const std::vector<AnsiString>& cells, int col)
{
    static const AnsiString empty;
    return col >= 0 && col < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(col)] : empty;
}

// Dashes show when the tone is no tone code; ApplyToneAnswer keeps the same rule after an edit.
AnsiString ToneLockoutCell(const TKALD_channel& channel)
{
    return IsToneCodeText(channel.Tone) ? ConvOnOff('E', channel.ToneLockout) : AnsiString("----");
}

}  // namespace

AnsiString NameCellText(std::string_view name)
{
    AnsiString text(name);
    // "FIRE" gets 12 blanks, while a caption of 18 characters keeps its full length. The store
    // functions trim the blanks off again.
    if (text.size() < static_cast<size_t>(kNameLength)) text.resize(kNameLength, ' ');
    return text;
}

std::vector<AnsiString> ChannelRowCells(TGridKind kind, const TKALD_channel& channel, int row)
{
    // The order of the cells has to match the columns ColumnOf gives, since StoreChannelRow reads
    // them back by it. Without the name cell everything after the number moves one place left.
    std::vector<AnsiString> cells{FormatRight(row, 4)};
    if (kind == TGridKind::Channels) cells.push_back(NameCellText(channel.Name));
    cells.push_back(ConvFrequency('E', channel.Frequency));
    cells.push_back(ConvLockout('E', channel.Lockout));
    cells.push_back(ConvAlertPattern('E', channel.AlertMode));
    cells.push_back(ConvAlertLevel('E', channel.AlertLevel));
    cells.push_back(ConvModulation('E', channel.Modulation));
    cells.push_back(ConvOnOff('E', channel.Attenuator));
    cells.push_back(ConvTone('E', channel.Tone));
    cells.push_back(ToneLockoutCell(channel));
    cells.push_back(ConvOnOff('E', channel.Priority));
    return cells;
}

std::vector<AnsiString> TgidRowCells(const TKALD_tgid& tgid, int row)
{
    return {FormatRight(row, 4),
            NameCellText(tgid.Name),
            tgid.Tgid,
            ConvLockout('E', tgid.Lockout),
            ConvAlertPattern('E', tgid.AlertMode),
            ConvAlertLevel('E', tgid.AlertLevel)};
}

void StoreChannelRow(TGridKind kind, const std::vector<AnsiString>& cells, TKALD_channel& channel)
{
    const auto cell = [&](TColumnKind column) -> const AnsiString& {
        return CellAt(cells, ColumnOf(kind, column));
    };
    // Kinds other than Channels have no name cell, so a name the channel held is cleared.
    channel.Name = kind == TGridKind::Channels ? TrimRight(cell(TColumnKind::Name)) : AnsiString();
    channel.Frequency = StoredFrequency(cell(TColumnKind::Frequency));
    channel.Lockout = ConvLockout('T', cell(TColumnKind::Lockout));
    channel.AlertMode = ConvAlertPattern('T', cell(TColumnKind::Alert));
    channel.AlertLevel = ConvAlertLevel('T', cell(TColumnKind::Level));
    channel.Modulation = ConvModulation('T', cell(TColumnKind::Modulation));
    channel.Attenuator = ConvOnOff('T', cell(TColumnKind::Attenuator));
    channel.Tone = ConvTone('T', cell(TColumnKind::Tone));
    channel.ToneLockout = ConvOnOff('T', cell(TColumnKind::ToneLockout));
    channel.Priority = ConvOnOff('T', cell(TColumnKind::Priority));
}

void StoreTgidRow(const std::vector<AnsiString>& cells, TKALD_tgid& tgid)
{
    constexpr TGridKind kind = TGridKind::Tgids;
    tgid.Name = TrimRight(CellAt(cells, ColumnOf(kind, TColumnKind::Name)));
    tgid.Tgid = CellAt(cells, ColumnOf(kind, TColumnKind::Tgid));
    tgid.Lockout = ConvLockout('T', CellAt(cells, ColumnOf(kind, TColumnKind::Lockout)));
    tgid.AlertMode = ConvAlertPattern('T', CellAt(cells, ColumnOf(kind, TColumnKind::Alert)));
    tgid.AlertLevel = ConvAlertLevel('T', CellAt(cells, ColumnOf(kind, TColumnKind::Level)));
}

TCellAction CellActionOf(TColumnKind column)
{
    switch (column) {
    case TColumnKind::Name:
    case TColumnKind::Frequency:
    case TColumnKind::Tgid: return TCellAction::Text;
    case TColumnKind::Lockout:
    case TColumnKind::Attenuator:
    case TColumnKind::ToneLockout:
    case TColumnKind::Priority: return TCellAction::Toggle;
    case TColumnKind::Alert:
    case TColumnKind::Level:
    case TColumnKind::Modulation: return TCellAction::PickList;
    case TColumnKind::Tone: return TCellAction::Tone;
    case TColumnKind::Number: break;
    }
    return TCellAction::None;
}

AnsiString EditorTextOf(TGridKind kind, TColumnKind column, const AnsiString& cell)
{
    // Only here do trailing blanks reach the editor.
    if (kind == TGridKind::CarChannels && column == TColumnKind::Frequency) return cell;
    return TrimRight(cell);
}

TCellCheckResult CheckTypedCell(TColumnKind column, std::string_view typed, bool fitsText)
{
    // A break leads to the refusal at the end, while a return hands back the result as it stands.
    // A blank frequency therefore comes back with the default outcome and no error.
    TCellCheckResult result;
    switch (column) {
    case TColumnKind::Name: {
        const AnsiString accepted = CheckTypedName(typed, fitsText, result.Error);
        if (!result.Error.empty()) break;
        // A caption is stored as typed, without padding.
        result.Cell = IsCaptionName(typed) ? AnsiString(typed) : NameCellText(accepted);
        result.Outcome = TCellCheck::Store;
        return result;
    }
    case TColumnKind::Tgid: {
        result.Cell = CheckTypedTgid(typed, fitsText, result.Error);
        if (!result.Error.empty()) break;
        result.Outcome = TCellCheck::Store;
        return result;
    }
    case TColumnKind::Frequency: {
        if (Trim(typed).empty()) return result;
        result.Cell = CheckFrequency("CNV", typed, result.Error, -2);
        if (!result.Error.empty()) break;
        result.Outcome = TCellCheck::Store;
        return result;
    }
    default: return result;
    }
    result.Outcome = TCellCheck::Refuse;
    // Drops whatever the check returned, so a refusal carries just the error.
    result.Cell.clear();
    return result;
}

AnsiString ToggledCell(TColumnKind column, std::string_view cell)
{
    // A text other than UNLOCKED turns into UNLOCKED, and in the line below a text other than OFF
    // turns into OFF, "----" included. CanToggleToneLockout tells beforehand whether the tone
    // allows the toggle.
    if (column == TColumnKind::Lockout) return Trim(cell) == "UNLOCKED" ? "LOCKOUT" : "UNLOCKED";
    return cell == "OFF" ? "ON" : "OFF";
}

bool CanToggleToneLockout(std::string_view toneCell) { return IsToneCodeText(toneCell); }

AnsiString PickListOf(TColumnKind column)
{
    switch (column) {
    case TColumnKind::Alert: return AlertPatternList();
    case TColumnKind::Level: return AlertLevelList();
    case TColumnKind::Modulation: return ModulationList();
    default: return {};
    }
}

int PickIndexOf(TColumnKind column, std::string_view cell)
{
    // Modulation goes by its own index function here and in CellOfPick. The other columns need an
    // exact match, and a cell that is not in the list gives -1.
    if (column == TColumnKind::Modulation) return ModulationIndex(cell);
    const std::vector<AnsiString> items = SplitCommaText(PickListOf(column));
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == cell) return static_cast<int>(i);
    return -1;
}

AnsiString CellOfPick(TColumnKind column, int index, const AnsiString& itemText, const AnsiString& cell)
{
    if (index < 0) return cell;
    if (column == TColumnKind::Modulation) return ModulationText(index);
    return itemText;
}

void ApplyToneAnswer(std::string_view answer, AnsiString& toneCell, AnsiString& toneLockoutCell)
{
    // An empty answer changes neither cell. When a code gives way to a text that is no code, "ON"
    // becomes "----", and a code after that gives "OFF". Going from one code to another keeps
    // "ON".
    if (answer.empty()) return;
    toneCell = AnsiString(answer);
    if (!IsToneCodeText(answer))
        toneLockoutCell = "----";
    else if (toneLockoutCell == "----")
        toneLockoutCell = "OFF";
}
