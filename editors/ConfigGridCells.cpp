/*
 * Decides, for each grid and column, how a cell opens and what may be stored in it. OpenConfigCell
 * picks a toggle, a text edit or a list from the cell's present text; typed text then goes through
 * CheckConfigCell, and a picked item through ConfigCellOfPick. The functions keep no state and
 * touch no grid: they return what should happen and leave it to the caller. Columns are matched by
 * number, so the opening and checking switches must stay in step when a column changes.
 */
#include "editors/ConfigGridCells.h"

#include <algorithm>

#include "editors/NameRules.h"
#include "model/ConfigValues.h"
#include "model/FrequencyCheck.h"
#include "model/Names.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"
#include "platform/core/CommaText.h"

namespace {

// The text is the value the cell is to take, already flipped, and not the one it has now.
TCellOpening Toggle(AnsiString text)
{
    TCellOpening opening;
    opening.Action = TCellAction::Toggle;
    opening.Text = std::move(text);
    return opening;
}

TCellOpening Edit(AnsiString text, int maxLength)
{
    TCellOpening opening;
    opening.Action = TCellAction::Text;
    opening.Text = std::move(text);
    opening.MaxLength = maxLength;
    return opening;
}

// The list's entries joined by commas alone: the in-place list takes no quotes.
TCellOpening Pick(const AnsiString& items, int index)
{
    TCellOpening opening;
    opening.Action = TCellAction::PickList;
    for (const std::string& item : SplitCommaText(items)) {
        if (!opening.Items.empty()) opening.Items += ',';
        opening.Items += item;
    }
    opening.ItemIndex = index;
    return opening;
}

// Anything other than "ON", an empty cell included, turns into "ON".
AnsiString OnOff(const AnsiString& cell) { return cell == "ON" ? "OFF" : "ON"; }

// Compares whole entries exactly, including case, and gives -1 when the cell matches none.
int IndexOfItem(const AnsiString& items, const AnsiString& cell)
{
    const std::vector<std::string> entries = SplitCommaText(items);
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == cell) return static_cast<int>(i);
    return -1;
}


// The 256 hold times "0 sec" .. "255 sec" (the editor list less its leading empty entry).
AnsiString ServiceHoldList() { return HoldTimePickList('E').substr(1); }

constexpr int kCustomEditLength = 18;

TCellOpening OpenCustom(int col, const AnsiString& cell)
{
    using namespace CustomCol;
    switch (col) {
    case Status: case Att: case DataSkip: case CChOnly: return Toggle(OnOff(cell));
    case Lockout: return Toggle(cell == "L/O" ? "---" : "L/O");
    // Trailing blanks are dropped before editing, since they would use up part of the length
    // limit.
    case Name: return Edit(TrimRight(cell), kCustomEditLength);
    case Lower: case Upper: case Hold: return Edit(cell, kCustomEditLength);
    case Step: return Pick(StepList(), StepIndex(cell));
    case Mod: return Pick(ModulationList(), ModulationIndex(cell));
    // The delay's value serves directly as the index, so the list's order has to agree with what
    // DelayTimeValue returns.
    case Delay: return Pick(DelayTimePickList('S'), DelayTimeValue(cell));
    default: return {};
    }
}

TCellOpening OpenWeather(int col, const AnsiString& cell)
{
    // Column 1 is the name with up to 16 characters; columns 2 to 9 hold FIPS codes with up to 6.
    // Other columns do not open.
    if (col < 1 || col > 9) return {};
    return Edit(TrimRight(cell), col == 1 ? 16 : 6);
}

TCellOpening OpenToneOut(int col, const AnsiString& cell)
{
    switch (col) {
    case 1: return Edit(TrimRight(cell), 16);
    case 2: return Edit(cell, 9);
    case 8: case 9: return Edit(cell, 6);
    case 3: return Pick(ModulationAFNList(), ModulationAFNIndex(cell));
    case 4: return Toggle(OnOff(cell));
    case 5: return Pick(DelayInfinitePickList('E'), DelayInfiniteValue(cell));
    case 6: return Pick(AlertPatternList(), IndexOfItem(AlertPatternList(), cell));
    case 7: return Pick(AlertLevelList(), IndexOfItem(AlertLevelList(), cell));
    default: return {};
    }
}

TCellOpening OpenService(int col, const AnsiString& cell)
{
    switch (col) {
    case 1: return Toggle(cell == "LOCKOUT" ? "UNLOCKED" : "LOCKOUT");
    case 4: return Toggle(OnOff(cell));
    // Dropping the empty first entry from the list is what makes the hold time equal its index: 0
    // seconds is entry 0 and 255 seconds is entry 255.
    case 2: return Pick(ServiceHoldList(), HoldTimeValue(cell));
    case 3: return Pick(DelayTimePickList('E'), DelayTimeValue(cell));
    default: return {};
    }
}

// A quick key's status: marking disables the key, marking again enables it; whatever else the
// cell holds (an emptied cell counts as disabled) becomes a mark.
TCellOpening OpenQuickKey(int col, const AnsiString& cell)
{
    if (col != 1) return {};
    // The comparison uses the converted display text, because that is what the cell holds, and not
    // the stored "0".
    const AnsiString disabled = ConvQuickKeyState('E', "0");
    return Toggle(cell == disabled ? ConvQuickKeyState('E', "1") : disabled);
}

TCellCheckResult Store(AnsiString cell)
{
    TCellCheckResult result;
    result.Outcome = TCellCheck::Store;
    result.Cell = std::move(cell);
    return result;
}

TCellCheckResult Refuse(AnsiString error)
{
    TCellCheckResult result;
    result.Outcome = TCellCheck::Refuse;
    result.Error = std::move(error);
    return result;
}

TCellCheckResult CheckName(std::string_view typed, bool fitsText)
{
    // ValidateName would fold a byte above 127 into another letter: such a name is refused.
    const bool plain = std::all_of(typed.begin(), typed.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    // A name too long for the cell and one with bytes above 127 get the same message, before
    // ValidateName sees the text.
    if (!fitsText || !plain) return Refuse(InvalidNameMessage());
    AnsiString error;
    const AnsiString kept = ValidateName(typed, error);
    if (!error.empty()) return Refuse(error);
    // What is stored is the text ValidateName returned, passed through the tag conversion, so it
    // may differ from what was typed.
    return Store(ConvAlphaTag('E', kept));
}

TCellCheckResult CheckFrequencyCell(std::string_view typed, int stepIndex)
{
    // Blank input gives the default result, with neither a message nor a text to store, and skips
    // the frequency check.
    if (Trim(typed).empty()) return {};
    AnsiString error;
    const AnsiString frequency = CheckFrequencyStep("CNV", typed, error, stepIndex);
    if (!error.empty()) return Refuse(error);
    return Store(frequency);
}

TCellCheckResult CheckHold(std::string_view typed)
{
    AnsiString text(typed);
    // Lets the cell's own display form be typed back: "30 sec" loses its unit, is trimmed to "30"
    // and passes, while "30 s" is refused as no number. Only the first "sec" is removed.
    if (const size_t at = text.find("sec"); at != AnsiString::npos) text.erase(at, 3);
    text = Trim(text);
    int value = 0;
    if (!TryStrToInt(text, value)) return Refuse("Invalid Hold Time");
    // The limits match the 256 entries that the service grid's hold list offers.
    if (value < 0 || value > 255) return Refuse("Hold Time is out of range");
    return Store(ConvHoldTime('S', text));
}

TCellCheckResult CheckTone(std::string_view typed)
{
    AnsiString text = Trim(typed);
    if (text.empty()) return {};
    // A whole number gets a closing point before conversion, so "1000" is passed on as "1000.".
    if (text.find('.') == AnsiString::npos) text += '.';
    AnsiString error;
    const AnsiString tone = ToneOutFrequency('E', text, error);
    if (!error.empty()) return Refuse(error);
    return Store(tone);
}

// A band limit: digits with at most one point, no range test.
TCellCheckResult CheckBandLimit(std::string_view typed)
{
    AnsiString text = Trim(typed);
    if (text.empty()) return {};
    if (text.find('.') == AnsiString::npos) text += '.';
    const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    // "155" becomes "155." and passes, while "1.5.2" fails on its second point and "-5" on its
    // sign.
    if (!digits || std::count(text.begin(), text.end(), '.') > 1) return Refuse("Invalid frequency");
    return Store(ConvFrequency('E', text));
}

TCellCheckResult CheckFips(std::string_view typed)
{
    if (Trim(typed).empty()) return {};
    AnsiString error;
    const AnsiString fips = ValidateFips(typed, error);
    if (!error.empty()) return Refuse(error);
    return Store(fips);
}

}  // namespace

TCellOpening OpenConfigCell(TConfigGrid grid, int col, const AnsiString& cell)
{
    switch (grid) {
    case TConfigGrid::Broadcast:
        if (col == 1 || col == 2) return Edit(cell, kCustomEditLength);
        return {};
    case TConfigGrid::Service: return OpenService(col, cell);
    case TConfigGrid::Custom: return OpenCustom(col, cell);
    case TConfigGrid::Weather: return OpenWeather(col, cell);
    case TConfigGrid::ToneOut: return OpenToneOut(col, cell);
    case TConfigGrid::QuickKeys: return OpenQuickKey(col, cell);
    }
    return {};
}

TCellOpening TypeIntoConfigCell(TConfigGrid grid, int col, char key)
{
    // Opens the column as if its cell were empty, just to learn whether it takes text and how long
    // that may be. Toggle and list columns give the default opening, so typing does not change
    // them.
    TCellOpening opening = OpenConfigCell(grid, col, {});
    if (opening.Action != TCellAction::Text) return {};
    // The typed character replaces the old content and becomes the start of the new text; the
    // length limit from the opening stays.
    opening.Text = AnsiString(1, key);
    return opening;
}

// The step cell matters only for the two bounds of the custom grid, and fitsText only for names;
// other columns ignore them.
TCellCheckResult CheckConfigCell(TConfigGrid grid, int col, std::string_view typed, bool fitsText,
                                 std::string_view stepCell)
{
    switch (grid) {
    case TConfigGrid::Broadcast: return CheckBandLimit(typed);
    case TConfigGrid::Custom:
        switch (col) {
        case CustomCol::Name: return CheckName(typed, fitsText);
        case CustomCol::Hold: return CheckHold(typed);
        // A bound is tested against the step now shown in its own row, so changing that step later
        // calls for RecheckBounds.
        case CustomCol::Lower: case CustomCol::Upper: return CheckFrequencyCell(typed, StepIndex(stepCell));
        default: return {};
        }
    case TConfigGrid::Weather:
        if (col == 1) return CheckName(typed, fitsText);
        // Every column but the first is taken as a FIPS code; the range of columns is limited on
        // opening, not here.
        return CheckFips(typed);
    case TConfigGrid::ToneOut:
        switch (col) {
        case 1: return CheckName(typed, fitsText);
        // Column 2 has no step cell beside it, so a fixed index is passed instead of one read from
        // the row.
        case 2: return CheckFrequencyCell(typed, -2);
        case 8: case 9: return CheckTone(typed);
        default: return {};
        }
    case TConfigGrid::Service:
    // These grids open only as toggles or lists, so there is no typed text to check.
    case TConfigGrid::QuickKeys: return {};
    }
    return {};
}

AnsiString ConfigCellOfPick(TConfigGrid grid, int col, const AnsiString& itemText)
{
    // The service grid's hold and delay items are converted to the form its cells use; in the
    // other grids the item text is the cell text.
    if (grid == TConfigGrid::Service) {
        if (col == 2) return ConvHoldTime('E', itemText);
        if (col == 3) return ConvDelayTime('E', itemText);
    }
    return itemText;
}

void RecheckBounds(int stepIndex, AnsiString& lower, AnsiString& upper, std::vector<AnsiString>& messages)
{
    // Each bound is checked by itself, so one can be updated while the other fails. A failing
    // bound keeps its text and adds a message of the form "error : text"; messages already in the
    // list stay, and the lower bound's comes first.
    for (AnsiString* bound : {&lower, &upper}) {
        AnsiString error;
        const AnsiString frequency = CheckFrequencyStep("CNV", *bound, error, stepIndex);
        if (!error.empty())
            messages.push_back(error + " : " + *bound);
        else
            *bound = frequency;
    }
}
