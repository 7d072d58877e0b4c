/*
 * Carries the configuration editor's grid pages between their cells and a TKALD_config. In each
 * page class the constructor runs Layout, which sizes and labels the grid; Load then turns stored
 * texts into cell texts and Save turns them back. Apart from the quick keys, Save tells TPageStore
 * what the stored value would show, so an untouched cell does not rewrite its field from the
 * display form. Custom ranges, SAME groups and tone-outs find their row by index number on load
 * but are saved by row position. The pages hold the grids by reference, so the grids must outlive
 * them.
 */
#include "editors/ConfigGridPages.h"

#include "editors/ConfigPages.h"
#include "model/ConfigValues.h"
#include "model/ModelTables.h"
#include "model/SystemEntries.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"

namespace {

// The row 1..10 of a record numbered 1..9, 0; 0 when the number has no row (the record is then
// not shown, and its slot is rewritten from its row).
int RowOfIndexText(const AnsiString& index)
{
    // Text that is not a number gives 0 as well. "3" gives row 3 and "0" gives row 10, because 0
    // is the last of the ten.
    int n = 0;
    if (!TryStrToInt(Trim(index), n) || n < 0 || n > 9) return 0;
    return SlotOfIndex(n) + 1;
}

// Starts at row 1 so the captions stay; callers pass column 1 so the row labels stay too. The
// loads need this because a row that no record claims would otherwise still show the previous
// configuration.
void ClearCells(TGridModel& grid, int fromCol)
{
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = fromCol; c < grid.ColCount(); ++c) grid.SetCell(c, r, "");
}

// Used by the two grids whose captions are broken over two lines with \r.
constexpr int kHeaderRowHeight = 36;

}  // namespace

TServiceSearchPage::TServiceSearchPage(TGridModel& grid) : Grid(grid) { Layout(); }

// The labels in column 0 are more than captions: Save writes them into the configuration as the
// services' names.
void TServiceSearchPage::Layout()
{
    LayoutGrid(Grid, kRows + 1, {"Service Name ", "Status", "Hold Time", " Delay", "Attenuator"},
               {15, 8, 9, 7, 10});
    for (int r = 1; r <= kRows; ++r) Grid.SetCell(0, r, ServiceTypeName(ServiceSlotForModel(r - 1)));
}

// ServiceSlotForModel turns the row, counted from 0, into the record's place in ServiceSearches.
// Layout, Load and Save have to use the same mapping, or a row's settings would end up under
// another service's name.
void TServiceSearchPage::Load(const TKALD_config& config)
{
    for (int r = 1; r <= kRows; ++r) {
        const SvcSrch& s = config.ServiceSearches[static_cast<size_t>(ServiceSlotForModel(r - 1))];
        Grid.SetCell(1, r, ConvLockout('E', s.Lockout));
        Grid.SetCell(2, r, ConvHoldTime('E', s.HoldTime));
        Grid.SetCell(3, r, ConvDelayTime('E', s.DelayTime));
        Grid.SetCell(4, r, ConvOnOff('E', s.Attenuator));
    }
}

// PutShown gets the cell, the text the stored field shows now, and the converted cell. When the
// first two agree the stored text stays, which matters wherever different stored texts have the
// same display.
void TServiceSearchPage::Save(TKALD_config& config, int& modified) const
{
    TPageStore store(modified, TPageStore::TMode::Store);
    for (int r = 1; r <= kRows; ++r) {
        SvcSrch& s = config.ServiceSearches[static_cast<size_t>(ServiceSlotForModel(r - 1))];
        store.Put(s.Name, false, Grid.Cells(0, r));
        store.PutShown(s.Lockout, Grid.Cells(1, r), ConvLockout('E', s.Lockout), ConvLockout('T', Grid.Cells(1, r)));
        store.PutShown(s.HoldTime, Grid.Cells(2, r), ConvHoldTime('E', s.HoldTime), ConvHoldTime('T', Grid.Cells(2, r)));
        store.PutShown(s.DelayTime, Grid.Cells(3, r), ConvDelayTime('E', s.DelayTime), ConvDelayTime('T', Grid.Cells(3, r)));
        store.PutShown(s.Attenuator, Grid.Cells(4, r), ConvOnOff('E', s.Attenuator), ConvOnOff('T', Grid.Cells(4, r)));
    }
}

TCustomSearchPage::TCustomSearchPage(TGridModel& grid) : Grid(grid) { Layout(); }

void TCustomSearchPage::Layout()
{
    // No P25 threshold column: only models with the "P25" feature show one, and the QM740C has
    // none. The ranges' stored P25 fields are kept as they are and written unchanged.
    LayoutGrid(Grid, kCustomSearchCount + 1,
               {" No.", "Search\rStatus", "Name of Search", "Frequency\rLower Bound", "Frequency\rUpper Bound",
                "Step", "Mod.", "Delay\r(sec)", "Att.", "Data\rSkip", "C-Ch\rOnly", "L/O", "Hold\r(sec)"},
               {3, 5, 15, 9, 9, 7, 6, 4, 3, 4, 4, 4, 4});
    Grid.SetRowHeight(0, kHeaderRowHeight);
    // Row 1 is labelled " 1" and row 10 " 0". Save trims the blank off and stores the rest as the
    // range's index.
    for (int r = 1; r <= kCustomSearchCount; ++r) Grid.SetCell(0, r, ' ' + IntToStr(IndexOfSlot(r - 1)));
}

namespace {

// The cells of a custom search row as the grid shows the range.
std::vector<AnsiString> CustomRowCells(const CustomSearchRange& s, const AnsiString& status)
{
    // The place in this list is the grid column: Load writes the list as a whole row and Save
    // looks up the old display by column number. A new column therefore has to go in at the same
    // place here, in the captions and in Save. Entry 0 only holds the place of the row label.
    return {"", status, ConvAlphaTag('E', s.Name), ConvFrequency('E', s.LowerLimit),
            ConvFrequency('E', s.UpperLimit), ConvStep('E', s.Step), ConvModulation('E', s.Modulation),
            ConvDelayTime('S', s.DelayTime), ConvOnOff('E', s.Attenuator), ConvOnOff('E', s.DataSkip),
            ConvOnOff('E', s.CChannelOnly), ConvLockout('S', s.SearchWithScan), ConvHoldTime('S', s.HoldTime)};
}

}  // namespace

void TCustomSearchPage::Load(const TKALD_config& config)
{
    ClearCells(Grid, 1);
    // The statuses are a list of their own, kept by position, so a row gets one even when no range
    // claims it.
    for (int r = 1; r <= kCustomSearchCount; ++r) Grid.SetCell(1, r, config.CustomSearchStatus[static_cast<size_t>(r - 1)]);
    for (size_t i = 0; i < config.CustomSearches.size(); ++i) {
        const int row = RowOfIndexText(config.CustomSearches[i].Index);
        if (row == 0) continue;
        // The status is taken by the record's position, not by the row, so it travels with the
        // range. A range in slot 0 with index 5 appears in row 5 with the status of slot 0,
        // replacing the one written there above. When two ranges carry the same index, the later
        // one is shown.
        std::vector<AnsiString> cells = CustomRowCells(config.CustomSearches[i], config.CustomSearchStatus[i]);
        // SetRowCells replaces the whole row, column 0 included. Without this copy the label would
        // be lost, and Save would store a blank index.
        cells[0] = Grid.Cells(0, row);
        Grid.SetRowCells(row, cells);
    }
}

// Row r goes to slot r - 1, whichever record it was loaded from. A range that sat in slot 0 with
// index 5 is saved to slot 4, and slot 0 receives what row 1 shows. Cells are compared with the
// record now in the target slot, so a range that changes slots is converted from its cells.
void TCustomSearchPage::Save(TKALD_config& config, int& modified) const
{
    TPageStore assign(modified, TPageStore::TMode::Assign);
    for (int r = 1; r <= kCustomSearchCount; ++r) {
        CustomSearchRange& s = config.CustomSearches[static_cast<size_t>(r - 1)];
        AnsiString& status = config.CustomSearchStatus[static_cast<size_t>(r - 1)];
        // Built before the first Put, because the Puts below change the very record and status
        // these texts are made from.
        const std::vector<AnsiString> shown = CustomRowCells(s, status);
        auto cell = [&](int c) -> const AnsiString& { return Grid.Cells(c, r); };
        auto put = [&](AnsiString& field, int c, const AnsiString& value) {
            assign.PutShown(field, cell(c), shown[static_cast<size_t>(c)], value);
        };
        assign.Put(status, false, cell(1));
        assign.Put(s.Index, false, Trim(cell(0)));
        put(s.Name, 2, TrimRight(cell(2)));
        put(s.LowerLimit, 3, StoredFrequency(cell(3)));
        put(s.UpperLimit, 4, StoredFrequency(cell(4)));
        put(s.Step, 5, ConvStep('T', cell(5)));
        put(s.Modulation, 6, ConvModulation('T', cell(6)));
        put(s.DelayTime, 7, ConvDelayTime('T', cell(7)));
        put(s.Attenuator, 8, ConvOnOff('T', cell(8)));
        put(s.DataSkip, 9, ConvOnOff('T', cell(9)));
        put(s.CChannelOnly, 10, ConvOnOff('T', cell(10)));
        put(s.SearchWithScan, 11, ConvLockout('T', cell(11)));
        put(s.HoldTime, 12, ConvHoldTime('T', cell(12)));
    }
}

// Reads the cells and not the configuration, so it sees edits that are not saved yet. Without an
// ask callback an inverted range counts as Cancel. No lets the page be left with the bounds still
// inverted.
bool TCustomSearchPage::CheckRanges(const std::function<void()>& show,
                                    const std::function<TRangeAnswer(const AnsiString& text)>& ask)
{
    // A blank bound counts as zero, so a row with only a lower bound is inverted, while a row with
    // only an upper bound or with neither is not. The bounds are compared as texts, which orders
    // them like numbers only while both have the same number of digits; hence the eight zeros.
    auto bound = [&](int col, int row) {
        const AnsiString& text = Grid.Cells(col, row);
        return Trim(text).empty() ? AnsiString("00000000") : StoredFrequency(text);
    };
    std::vector<int> inverted;
    for (int r = 1; r <= kCustomSearchCount; ++r)
        if (bound(3, r) > bound(4, r)) inverted.push_back(r);
    if (inverted.empty()) return true;
    if (show) show();
    switch (ask ? ask(kInvertedRangeText) : TRangeAnswer::Cancel) {
    case TRangeAnswer::Yes:
        for (int r : inverted) {
            // Both bounds are read before either cell is written, since bound() reads the grid.
            // Reading the upper one after the first SetCell would return the lower one again.
            const AnsiString lower = bound(3, r);
            const AnsiString upper = bound(4, r);
            Grid.SetCell(4, r, ConvFrequency('E', lower));
            Grid.SetCell(3, r, ConvFrequency('E', upper));
        }
        return false;
    case TRangeAnswer::No: return true;
    case TRangeAnswer::Cancel: break;
    }
    return false;
}

TWeatherPage::TWeatherPage(TGridModel& grid) : Grid(grid)
{
    // The entries have to be there before Load, because Select finds an entry by its text.
    Delay.SetItemsComma(DelayTimePickList('E'));
    Layout();
}

void TWeatherPage::Layout()
{
    LayoutGrid(Grid, kSameGroupCount + 1,
               {"Index", "SAME Group Name", "FIPS 1", "FIPS 2", "FIPS 3", "FIPS 4", "FIPS 5", "FIPS 6", "FIPS 7", "FIPS 8"},
               {6, 15, 6, 6, 6, 6, 6, 6, 6, 6});
    for (int r = 1; r <= kSameGroupCount; ++r) Grid.SetCell(0, r, "SAME" + IntToStr(r));
}

void TWeatherPage::Load(const TKALD_config& config)
{
    Priority = IsOn(config.Weather.Priority);
    Attenuator = IsOn(config.Weather.Attenuator);
    Delay.Select(ConvDelayTime('E', config.Weather.DelayTime));
    ClearCells(Grid, 1);
    for (const SameGroup& group : config.SameGroups) {
        int row = 0;
        // A SAME group's index is the row itself, with no 0 standing for the last one. Blank
        // indexes, which Save gives to unused groups, are skipped here.
        if (!TryStrToInt(Trim(group.Index), row) || row < 1 || row > kSameGroupCount) continue;
        Grid.SetCell(1, row, ConvAlphaTag('E', group.Name));
        for (int j = 0; j < kFipsPerGroup; ++j) Grid.SetCell(2 + j, row, group.Fips[static_cast<size_t>(j)]);
    }
}

// The options go through a Store and the groups through an Assign, both working on the same
// modified flag.
void TWeatherPage::Save(TKALD_config& config, int& modified) const
{
    TPageStore store(modified, TPageStore::TMode::Store);
    store.PutCheck(config.Weather.Priority, Priority);
    store.PutCheck(config.Weather.Attenuator, Attenuator);
    store.PutIndex(config.Weather.DelayTime, Delay.ItemIndex, Delay.IndexOf(ConvDelayTime('E', config.Weather.DelayTime)),
                   ConvDelayTime('T', Delay.Text()));

    TPageStore assign(modified, TPageStore::TMode::Assign);
    for (int r = 1; r <= kSameGroupCount; ++r) {
        SameGroup& group = config.SameGroups[static_cast<size_t>(r - 1)];
        // The first FIPS cell decides whether a group exists. With it blank, the index, the name
        // and the codes are all emptied: a row holding just a name and a FIPS 2 code is saved as
        // an unused group, and the next Load leaves its row blank.
        const bool used = !Grid.Cells(2, r).empty();
        assign.Put(group.Index, false, used ? IntToStr(r) : AnsiString());
        if (used)
            assign.PutShown(group.Name, Grid.Cells(1, r), ConvAlphaTag('E', group.Name), TrimRight(Grid.Cells(1, r)));
        else
            assign.Put(group.Name, false, "");
        for (int j = 0; j < kFipsPerGroup; ++j)
            assign.Put(group.Fips[static_cast<size_t>(j)], false, used ? Grid.Cells(2 + j, r) : AnsiString());
    }
}

TToneOutPage::TToneOutPage(TGridModel& grid) : Grid(grid) { Layout(); }

// The last two columns have the same caption; column 8 is ToneA and column 9 is ToneB.
void TToneOutPage::Layout()
{
    LayoutGrid(Grid, kToneOutCount + 1,
               {" No.", "Name of Tone Out", "Frequency\r(MHz)", "Mod.", "Att.", "Delay\r(sec)", "Alert\rTone",
                "Alert\rLevel", "Frequency\r(Hz)", "Frequency\r(Hz)"},
               {3, 15, 9, 6, 4, 8, 5, 5, 7, 7});
    Grid.SetRowHeight(0, kHeaderRowHeight);
    for (int r = 1; r <= kToneOutCount; ++r) Grid.SetCell(0, r, IntToStr(IndexOfSlot(r - 1)));
}

namespace {

// The order is that of the grid columns, as Save compares by column number.
std::vector<AnsiString> ToneRowCells(const ToneOut& t)
{
    return {"", ConvAlphaTag('E', t.Name), ConvFrequency('E', t.Frequency), ConvModulation('E', t.Modulation),
            ConvOnOff('E', t.Attenuator), ConvDelayInfinite('E', t.DelayTime), ConvAlertPattern('E', t.BeepPattern),
            ConvAlertLevel('E', t.BeepLevel), ConvToneOutFrequency('E', t.ToneA, ""),
            ConvToneOutFrequency('E', t.ToneB, "")};
}

}  // namespace

// Goes by the tone-out's index, not its position. A record whose index has no row is left out, and
// of two with the same index the later one is shown.
void TToneOutPage::Load(const TKALD_config& config)
{
    ClearCells(Grid, 1);
    for (const ToneOut& tone : config.ToneOuts) {
        const int row = RowOfIndexText(tone.Index);
        if (row == 0) continue;
        std::vector<AnsiString> cells = ToneRowCells(tone);
        cells[0] = Grid.Cells(0, row);
        Grid.SetRowCells(row, cells);
    }
}

void TToneOutPage::Save(TKALD_config& config, int& modified) const
{
    TPageStore assign(modified, TPageStore::TMode::Assign);
    for (int r = 1; r <= kToneOutCount; ++r) {
        ToneOut& t = config.ToneOuts[static_cast<size_t>(r - 1)];
        const std::vector<AnsiString> shown = ToneRowCells(t);
        auto cell = [&](int c) -> const AnsiString& { return Grid.Cells(c, r); };
        auto put = [&](AnsiString& field, int c, const AnsiString& value) {
            assign.PutShown(field, cell(c), shown[static_cast<size_t>(c)], value);
        };
        // The index is made from the row, so after a save the slots run 1 to 9 and then 0,
        // whatever order was loaded.
        assign.Put(t.Index, false, IntToStr(IndexOfSlot(r - 1)));
        put(t.Name, 1, cell(1));
        put(t.Frequency, 2, StoredFrequency(cell(2)));
        put(t.Modulation, 3, ConvModulationAFN('T', cell(3)));
        put(t.Attenuator, 4, ConvOnOff('T', cell(4)));
        put(t.DelayTime, 5, ConvDelayInfinite('T', cell(5)));
        put(t.BeepPattern, 6, ConvAlertPattern('T', cell(6)));
        put(t.BeepLevel, 7, ConvAlertLevel('T', cell(7)));
        put(t.ToneA, 8, ConvToneOutFrequency('T', EnsureDecimalPoint(cell(8)), ""));
        put(t.ToneB, 9, ConvToneOutFrequency('T', EnsureDecimalPoint(cell(9)), ""));
    }
}

TQuickKeysPage::TQuickKeysPage(TGridModel& systemKeys, TGridModel& groupKeys)
    : SystemKeys(systemKeys), GroupKeys(groupKeys)
{
    Layout();
}

void TQuickKeysPage::Layout()
{
    // The number of rows follows the model's key range: keys 1 to 99 make 99 rows and the header,
    // so 99 - 1 + 2 = 100.
    const int lowest = GetMinQuickKey();
    LayoutGrid(SystemKeys, GetMaxQuickKey() - lowest + 2, {"Quick Key", "Status"}, {8, 9});
    for (int r = 1; r < SystemKeys.RowCount(); ++r) SystemKeys.SetCell(0, r, FormatRight(lowest + r - 1, 5));
    LayoutGrid(GroupKeys, kGroupKeys + 1, {"Quick Key", "Status"}, {8, 9});
    // Row 10 is key 0.
    for (int r = 1; r <= kGroupKeys; ++r) GroupKeys.SetCell(0, r, FormatRight(r % 10, 5));
}

// The text holds each block of ten as 1 to 9 followed by 0, so a key ending in 0 comes after the
// nine keys that follow it in number. Key 9 is at position 9, key 0 at 10, key 11 at 11 and key 10
// at 20.
int TQuickKeysPage::KeyPosition(int key) { return key % 10 != 0 ? key : key + 10; }

void TQuickKeysPage::Load(const TKALD_config& config)
{
    const AnsiString& keys = config.SystemQuickKeys;
    const int lowest = GetMinQuickKey();
    for (int r = 1; r < SystemKeys.RowCount(); ++r) {
        const size_t position = static_cast<size_t>(KeyPosition(lowest + r - 1));
        // A text too short for the key gives an empty state instead of a read past its end.
        const AnsiString state = position <= keys.size() ? keys.substr(position - 1, 1) : AnsiString();
        SystemKeys.SetCell(1, r, ConvQuickKeyState('E', state));
    }
    // The chooser lists the systems of one configuration, so a new one needs a new list and drops
    // the old choice.
    Reset(config);
}

AnsiString TQuickKeysPage::ChosenSystem() const { return GroupSystem.Text(); }

void TQuickKeysPage::SelectGroupSystem(const TKALD_config& config)
{
    const AnsiString system = ChosenSystem();
    GroupKeysShown = !system.empty();
    GroupLabel = "(system file not selected)";
    if (!GroupKeysShown) return;
    const std::vector<AnsiString> entries = SystemEntryValues(config.GroupQuickKeys, system);
    // Where a system has several entries the first one counts. Without one, ten times "1" shows
    // the ten keys as enabled.
    const AnsiString digits = entries.empty() ? AnsiString("1111111111") : entries.front();
    for (int r = 1; r <= kGroupKeys; ++r) {
        const size_t n = static_cast<size_t>(r - 1);
        GroupKeys.SetCell(1, r, ConvQuickKeyState('E', n < digits.size() ? digits.substr(n, 1) : AnsiString()));
    }
}

// Stores whatever the group grid shows under the system now chosen. SelectGroupSystem has to run
// after each change of the choice, or the states of the system shown before would be stored under
// the new one.
void TQuickKeysPage::StoreGroupKeys(TKALD_config& config) const
{
    const AnsiString system = ChosenSystem();
    if (system.empty()) return;
    DeleteSystemEntries(config.GroupQuickKeys, system);
    AnsiString digits;
    // Digits are added in row order, so key 0 is the tenth, the order in which SelectGroupSystem
    // reads them.
    for (int r = 1; r <= kGroupKeys; ++r) digits += ConvQuickKeyState('T', GroupKeys.Cells(1, r));
    config.GroupQuickKeys.Add(SystemEntry(system, digits));
}

void TQuickKeysPage::Reset(const TKALD_config& config)
{
    GroupSystem.Items.Clear();
    // The empty first entry lets the user go back to no system. It moves the systems down by one:
    // Systems[0] is entry 1.
    GroupSystem.Items.Add("");
    for (int i = 0; i < config.Systems.Count(); ++i) GroupSystem.Items.Add(config.Systems[i]);
    GroupSystem.ItemIndex = -1;
    GroupLabel = "(system file not selected)";
    GroupKeysShown = false;
}

void TQuickKeysPage::Save(TKALD_config& config) const
{
    // Keys no row covers (key 0 on a model whose keys start at 1) keep what was loaded, so the
    // file and the scanner never receive a blank state; missing states are enabled.
    AnsiString keys = config.SystemQuickKeys;
    // A highest key of 99 needs 100 characters, because key 90 is at position 100. The lower limit
    // of 0 keeps a negative count from turning into a huge size_t. The resize also cuts off a
    // longer text.
    const size_t length = static_cast<size_t>(std::max(GetMaxQuickKey() + 1, 0));
    keys.resize(length, '1');
    const int lowest = GetMinQuickKey();
    for (int r = 1; r < SystemKeys.RowCount(); ++r) {
        const size_t position = static_cast<size_t>(KeyPosition(lowest + r - 1));
        // A position can lie beyond the text: with a highest key of 15 there are 16 characters,
        // but key 10 maps to position 20. Such a row is not stored.
        if (position > keys.size()) continue;
        const AnsiString loaded = keys.substr(position - 1, 1);
        const AnsiString& cell = SystemKeys.Cells(1, r);
        // A cell that still shows the loaded state leaves the character as it was, even if
        // converting the cell would give a different one.
        if (cell == ConvQuickKeyState('E', loaded)) continue;
        const AnsiString state = ConvQuickKeyState('T', cell);
        if (!state.empty()) keys[position - 1] = state[0];
    }
    config.SystemQuickKeys = keys;
}
