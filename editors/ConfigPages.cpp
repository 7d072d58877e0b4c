/*
 * Moves the general search, broadcast screen, close call and miscellaneous settings between a
 * TKALD_config and the fields of their pages. The constructors fill the pick lists, Load selects
 * entries in them, and Save converts the choices back through TPageStore. For a list, Save passes
 * both the chosen position and that of the stored value, so an unchanged choice keeps its stored
 * text. Where a conversion works on positions, the order of the list is part of it. Load has to
 * come before Save, as Save writes whatever the fields hold.
 */
#include "editors/ConfigPages.h"

#include "model/ConfigValues.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"

namespace {

// A row number 1..10 of a record numbered 1..9, 0 (0 is the tenth); 0 for a number the grid
// has no row for.
int RowOfIndexText(const AnsiString& index, int fallback)
{
    // The fallback stands in for text that is not a number; a number outside 0 to 9, such as "12",
    // still gives 0.
    const int n = StrToIntDef(Trim(index), fallback);
    if (n < 0 || n > 9) return 0;
    return SlotOfIndex(n) + 1;
}

}  // namespace

// Load and Save treat the positions in these lists as values, so the entries must stay in the
// order that StepIndex, ModulationIndex, DelayTimeValue and P25LevelIndex count in.
TGeneralSearchPage::TGeneralSearchPage()
{
    Step.SetItemsComma(StepList());
    Modulation.SetItemsComma(ModulationList());
    Delay.SetItemsComma(DelayTimePickList('E'));
    FillP25LevelList(P25.Items);
}

void TGeneralSearchPage::Load(const TKALD_config& config)
{
    const GeneralSearchSettings& g = config.GeneralSearch;
    Step.ItemIndex = StepIndex(g.Step);
    Modulation.ItemIndex = ModulationIndex(g.Modulation);
    // The delay's number is used directly as the list position, and Save writes the position back
    // as the number: entry 3 is stored as "3".
    Delay.ItemIndex = DelayTimeValue(g.DelayTime);
    P25.ItemIndex = P25LevelIndex(g.P25ThresholdMode, g.P25ThresholdLevel);
    Attenuator = IsOn(g.Attenuator);
    DataSkip = IsOn(g.DataSkip);
    ToneSearch = IsOn(g.CtcssDcsSearch);
    RepeaterFind = IsOn(g.RepeaterFind);
    MaxAutoStore = g.MaxAutoStore;
}

void TGeneralSearchPage::Save(TKALD_config& config, int& modified) const
{
    TPageStore store(modified, TPageStore::TMode::Store);
    GeneralSearchSettings& g = config.GeneralSearch;
    store.PutIndex(g.Step, Step.ItemIndex, StepIndex(g.Step), StepCode(Step.ItemIndex));
    store.PutIndex(g.Modulation, Modulation.ItemIndex, ModulationIndex(g.Modulation),
                   ModulationText(Modulation.ItemIndex));
    store.PutIndex(g.DelayTime, Delay.ItemIndex, DelayTimeValue(g.DelayTime), IntToStr(Delay.ItemIndex));
    store.PutCheck(g.Attenuator, Attenuator);
    store.PutCheck(g.DataSkip, DataSkip);
    store.PutCheck(g.CtcssDcsSearch, ToneSearch);
    store.PutCheck(g.RepeaterFind, RepeaterFind);
    store.Put(g.MaxAutoStore, false, MaxAutoStore);
    // One list stands for two stored fields, mode and level, so they are written together and only
    // when a different entry is chosen. With nothing chosen both stay as they are.
    if (P25.ItemIndex >= 0 && P25.ItemIndex != P25LevelIndex(g.P25ThresholdMode, g.P25ThresholdLevel)) {
        AnsiString mode;
        // Passed in with the stored text, so the level is kept if P25LevelFromIndex does not set
        // one.
        AnsiString level = g.P25ThresholdLevel;
        P25LevelFromIndex('T', P25.ItemIndex, mode, level);
        store.Put(g.P25ThresholdMode, false, mode);
        store.Put(g.P25ThresholdLevel, false, level);
    }
}

TBroadcastScreenPage::TBroadcastScreenPage(TGridModel& grid) : Grid(grid)
{
    // Load and Save find the check boxes by position, counted from kFirstPredefined and
    // kFirstCustom. Adding, removing or reordering entries or headings here means adapting those
    // constants.
    Bands.Add("Predefined Bands", true);
    for (const char* name : {"Pager", "FM", "UHF TV", "VHF TV", "NOAA WX", "AM"}) Bands.Add(name);
    Bands.Add("Custom Bands", true);
    for (int b = 1; b <= kBroadcastBandCount; ++b) Bands.Add("Band " + IntToStr(b));
    Layout();
}

void TBroadcastScreenPage::Layout()
{
    LayoutGrid(Grid, kBroadcastBandCount + 1, {"No.", "Freq-Low", "Freq-High"}, {7, 9, 9});
    LabelBands();
    // Added to the options the grid already has, after LayoutGrid. It lets the user drag rows, and
    // each move has to be reported to RowMoved.
    Grid.SetOptions(Grid.Options() | goRowMoving);
}

void TBroadcastScreenPage::LabelBands()
{
    for (int r = 1; r <= kBroadcastBandCount; ++r) Grid.SetCell(0, r, "Band " + IntToStr(r));
}

// A moved row takes its "Band n" label along, so the labels are written again in row order. A row
// dropped where it was does not count as a change. The new order reaches the configuration in
// Save, which numbers the bands by row.
void TBroadcastScreenPage::RowMoved(int from, int to, int& modified)
{
    LabelBands();
    if (from != to) modified = 1;
}

void TBroadcastScreenPage::Load(const TKALD_config& config)
{
    for (int i = 0; i < kBroadcastScreen1Count; ++i)
        Bands.Items[static_cast<size_t>(kFirstPredefined + i)].Checked = IsOn(config.BroadcastScreen1[static_cast<size_t>(i)]);
    for (int i = 0; i < kBroadcastScreen2Count; ++i)
        Bands.Items[static_cast<size_t>(kFirstCustom + i)].Checked = IsOn(config.BroadcastScreen2[static_cast<size_t>(i)]);
    // Blanked first, because a band without a usable index writes no row and the previous
    // configuration's bounds would stay visible.
    for (int r = 1; r <= kBroadcastBandCount; ++r) {
        Grid.SetCell(1, r, "");
        Grid.SetCell(2, r, "");
    }
    for (const BandDef& band : config.BroadcastBands) {
        // Save leaves the index blank for a band without both bounds. Without this test the
        // fallback of 1 below would send such a band to the first row and overwrite it.
        if (band.Index.empty()) continue;
        const int row = RowOfIndexText(band.Index, 1);
        if (row == 0) continue;
        Grid.SetCell(1, row, ConvFrequency('E', band.LowerLimit));
        Grid.SetCell(2, row, ConvFrequency('E', band.UpperLimit));
    }
}

// Not const, unlike the Save of the other pages here, because it also puts exchanged bounds back
// into the grid.
void TBroadcastScreenPage::Save(TKALD_config& config, int& modified)
{
    TPageStore store(modified, TPageStore::TMode::Store);
    for (int i = 0; i < kBroadcastScreen1Count; ++i)
        store.PutCheck(config.BroadcastScreen1[static_cast<size_t>(i)], Bands.Items[static_cast<size_t>(kFirstPredefined + i)].Checked);
    for (int i = 0; i < kBroadcastScreen2Count; ++i)
        store.PutCheck(config.BroadcastScreen2[static_cast<size_t>(i)], Bands.Items[static_cast<size_t>(kFirstCustom + i)].Checked);

    TPageStore assign(modified, TPageStore::TMode::Assign);
    for (int r = 1; r <= kBroadcastBandCount; ++r) {
        BandDef& band = config.BroadcastBands[static_cast<size_t>(r - 1)];
        AnsiString low = Grid.Cells(1, r);
        AnsiString high = Grid.Cells(2, r);
        // A band needs both bounds. If one is missing the whole record is emptied, the bound that
        // was typed included, though the grid still shows it.
        if (Trim(low).empty() || Trim(high).empty()) {
            assign.Put(band.Index, false, "");
            assign.Put(band.LowerLimit, false, "");
            assign.Put(band.UpperLimit, false, "");
            continue;
        }
        // Bounds typed the wrong way round are exchanged without asking: low 108 and high 88
        // become 88 and 108, in the grid too, so that it shows what is stored. The comparison is
        // made on the stored form of the texts.
        if (StoredFrequency(high) < StoredFrequency(low)) {
            std::swap(low, high);
            Grid.SetCell(1, r, low);
            Grid.SetCell(2, r, high);
        }
        // Row 1 is stored as "1" and row 10 as "0", the numbering that RowOfIndexText turns back
        // into rows.
        assign.Put(band.Index, false, IntToStr(IndexOfSlot(r - 1)));
        assign.PutShown(band.LowerLimit, low, ConvFrequency('E', band.LowerLimit), StoredFrequency(low));
        assign.PutShown(band.UpperLimit, high, ConvFrequency('E', band.UpperLimit), StoredFrequency(high));
    }
}

TCloseCallPage::TCloseCallPage()
{
    AlertMode.SetItems({"None", "Beep", "Light", "Beep+Light"});
    BeepPattern.SetItemsComma(AlertPatternList());
    BeepLevel.SetItemsComma(AlertLevelList());
    FillPauseList(Pause.Items);
}

namespace {

// The values are positions in CloseCallSettings::Bands, so the order is that of the stored data.
// The air band lies between the two low and the two high VHF halves.
enum CloseCallBand { kVhfLow1, kVhfLow2, kAirBand, kVhfHigh1, kVhfHigh2, kUhf1, kUhf2, k800 };

bool BandOn(const CloseCallSettings& c, CloseCallBand band) { return IsOn(c.Bands[band]); }

}  // namespace

void TCloseCallPage::Load(const TKALD_config& config)
{
    const CloseCallSettings& c = config.CloseCall;
    Enabled = IsOn(c.Enabled);
    Override = IsOn(c.Override);
    AlertMode.ItemIndex = AlertOverrideIndex(c.AlertMode);
    BeepPattern.Select(ConvLevel9Off('E', c.BeepPattern));
    BeepLevel.Select(ConvLevel15Auto('E', c.BeepLevel));
    Pause.Select(ConvPause('E', c.Pause));
    VhfLow1 = BandOn(c, kVhfLow1);
    VhfLow2 = BandOn(c, kVhfLow2);
    VhfHigh1 = BandOn(c, kVhfHigh1);
    VhfHigh2 = BandOn(c, kVhfHigh2);
    AirBand = BandOn(c, kAirBand);
    Uhf1 = BandOn(c, kUhf1);
    Uhf2 = BandOn(c, kUhf2);
    Band800 = BandOn(c, k800);
    // The page has one box for the two halves of a VHF band, and it is checked when at least one
    // half is on. PutSplit later keeps a half-on pair from being changed by that.
    VhfLow = VhfLow1 || VhfLow2;
    VhfHigh = VhfHigh1 || VhfHigh2;
    // Custom means that at least one shown box is off. A pair with one half on counts as on: with
    // just the second low half off, Custom is false.
    Custom = !(VhfLow && AirBand && VhfHigh && Uhf1 && Uhf2 && Band800);
    if (!Custom) SelectAll();
}

// Sets the combined boxes and leaves the four VHF half fields alone. Save reads the combined
// boxes, not those fields.
void TCloseCallPage::SelectAll()
{
    Custom = false;
    VhfLow = AirBand = VhfHigh = Uhf1 = Uhf2 = Band800 = true;
}

namespace {

// A shown box over two split bands: checked turns both on only when both were off.
void PutSplit(TPageStore& store, AnsiString& first, AnsiString& second, bool checked)
{
    // With one half on and the other off, a checked box changes nothing, so opening and saving the
    // page does not switch on the missing half. With both off, checking the box turns both on.
    if (checked) {
        if (!IsOn(first) && !IsOn(second)) {
            store.PutCheck(first, true);
            store.PutCheck(second, true);
        }
        return;
    }
    // An unchecked box turns both halves off, even if just one was on.
    store.PutCheck(first, false);
    store.PutCheck(second, false);
}

}  // namespace

// Custom is not stored; the next Load works it out again from the bands.
void TCloseCallPage::Save(TKALD_config& config, int& modified) const
{
    TPageStore store(modified, TPageStore::TMode::Store);
    CloseCallSettings& c = config.CloseCall;
    store.PutCheck(c.Enabled, Enabled);
    store.PutCheck(c.Override, Override);
    store.PutIndex(c.AlertMode, AlertMode.ItemIndex, AlertOverrideIndex(c.AlertMode),
                   AlertOverrideText(AlertMode.ItemIndex));
    store.PutIndex(c.BeepPattern, BeepPattern.ItemIndex, BeepPattern.IndexOf(ConvLevel9Off('E', c.BeepPattern)),
                   ConvLevel9Off('T', BeepPattern.Text()));
    store.PutIndex(c.BeepLevel, BeepLevel.ItemIndex, BeepLevel.IndexOf(ConvLevel15Auto('E', c.BeepLevel)),
                   ConvLevel15Auto('T', BeepLevel.Text()));
    store.PutIndex(c.Pause, Pause.ItemIndex, Pause.IndexOf(ConvPause('E', c.Pause)), ConvPause('T', Pause.Text()));
    store.PutCheck(c.Bands[kAirBand], AirBand);
    store.PutCheck(c.Bands[kUhf1], Uhf1);
    store.PutCheck(c.Bands[kUhf2], Uhf2);
    store.PutCheck(c.Bands[k800], Band800);
    // The VHF pairs go through PutSplit because one box stands for two stored values; the bands
    // above have a box each.
    PutSplit(store, c.Bands[kVhfLow1], c.Bands[kVhfLow2], VhfLow);
    PutSplit(store, c.Bands[kVhfHigh1], c.Bands[kVhfHigh2], VhfHigh);
}

TMiscPage::TMiscPage()
{
    Priority.SetItems({"OFF", "ON", "PLUS ON"});
    Backlight.SetItems({"10 sec", "30 sec", "Keypress", "Squelch", "Infinite"});
    Squelch.Items.Add("OPEN");
    for (int i = 1; i <= 14; ++i) Squelch.Items.Add(IntToStr(i));
    Squelch.Items.Add("CLOSED");
    Volume.Items.Add("OFF");
    for (int i = 1; i <= 15; ++i) Volume.Items.Add(IntToStr(i));
    KeyBeep.SetItems({"OFF", "AUTO"});
    // In the key beep list the numbers come after OFF and AUTO, so "1" is entry 2, while in the
    // contrast list "1" is entry 0. Load and Save therefore go by the entry's text for these two
    // and not by its position.
    for (int i = 1; i <= 15; ++i) {
        KeyBeep.Items.Add(IntToStr(i));
        Contrast.Items.Add(IntToStr(i));
    }
    OnAirCloneModulation.SetItemsComma(ModulationAFNList());
}

// Priority and backlight are set by position, so their lists must keep the order of
// PriorityModeIndex and BacklightIndex. The squelch, volume, modulation, contrast and key beep
// lists are searched for the text shown.
void TMiscPage::Load(const TKALD_config& config)
{
    OpeningMessage = config.OpeningMessage;
    Priority.ItemIndex = PriorityModeIndex(config.PriorityMode);
    Backlight.ItemIndex = BacklightIndex(config.Backlight);
    AgcAnalog = IsOn(config.Agc.Analog);
    AgcDigital = IsOn(config.Agc.Digital);
    BatterySave = IsOn(config.BatterySave);
    BarAntenna = IsOn(config.BarAntenna);
    Squelch.Select(ConvSquelch('E', config.Squelch));
    Volume.Select(ConvVolume('E', config.Volume));
    OnAirCloneFrequency = ConvFrequency('E', config.OnAirCloneFrequency);
    OnAirCloneModulation.Select(ConvModulationAFN('E', config.OnAirCloneModulation));
    Contrast.Select(config.Contrast);
    KeyBeep.Select(ConvKeyBeep('E', config.KeyBeep));
}

void TMiscPage::Save(TKALD_config& config, int& modified) const
{
    TPageStore store(modified, TPageStore::TMode::Store);
    // Load copied the message as a whole, so the same line number fits both sides.
    for (size_t line = 0; line < OpeningMessage.size(); ++line)
        store.Put(config.OpeningMessage[line], false, OpeningMessage[line]);
    store.PutIndex(config.PriorityMode, Priority.ItemIndex, PriorityModeIndex(config.PriorityMode),
                   ConvPriorityMode('T', Priority.Text()));
    store.PutIndex(config.Backlight, Backlight.ItemIndex, BacklightIndex(config.Backlight),
                   BacklightCode(Backlight.ItemIndex));
    store.PutCheck(config.Agc.Analog, AgcAnalog);
    store.PutCheck(config.Agc.Digital, AgcDigital);
    store.PutCheck(config.BatterySave, BatterySave);
    store.PutCheck(config.BarAntenna, BarAntenna);
    store.PutIndex(config.Squelch, Squelch.ItemIndex, Squelch.IndexOf(ConvSquelch('E', config.Squelch)),
                   ConvSquelch('T', Squelch.Text()));
    store.PutIndex(config.Volume, Volume.ItemIndex, Volume.IndexOf(ConvVolume('E', config.Volume)),
                   ConvVolume('T', Volume.Text()));
    // A blank frequency is stored as empty text and is not passed to StoredFrequency.
    const AnsiString frequency = Trim(OnAirCloneFrequency).empty() ? AnsiString() : StoredFrequency(OnAirCloneFrequency);
    store.PutShown(config.OnAirCloneFrequency, OnAirCloneFrequency, ConvFrequency('E', config.OnAirCloneFrequency), frequency);
    store.PutIndex(config.OnAirCloneModulation, OnAirCloneModulation.ItemIndex,
                   OnAirCloneModulation.IndexOf(ConvModulationAFN('E', config.OnAirCloneModulation)),
                   ConvModulationAFN('T', OnAirCloneModulation.Text()));
    // The contrast is stored just as the list shows it, so no conversion is needed in either
    // direction.
    store.PutIndex(config.Contrast, Contrast.ItemIndex, Contrast.IndexOf(config.Contrast), Contrast.Text());
    store.PutIndex(config.KeyBeep, KeyBeep.ItemIndex, KeyBeep.IndexOf(ConvKeyBeep('E', config.KeyBeep)),
                   ConvKeyBeep('T', KeyBeep.Text()));
}
