#pragma once
// The configuration editor's pages without widgets: one class per page over TKALD_config. Load
// fills the page's fields from the configuration; Save writes them back through a TPageStore
// ("Store" pages mark the configuration modified when a value changes, the grids "Assign").

#include <array>

#include "editors/GridLayout.h"
#include "editors/LockoutPage.h"
#include "editors/PageFields.h"
#include "model/ScannerConfig.h"
#include "platform/core/GridModel.h"

// "General Search Options".
class TGeneralSearchPage {
public:
    TGeneralSearchPage();
    void Load(const TKALD_config& config);
    void Save(TKALD_config& config, int& modified) const;

    TComboField Step, Modulation, Delay, P25;
    bool Attenuator = false, DataSkip = false, ToneSearch = false, RepeaterFind = false;
    AnsiString MaxAutoStore;
};

// "Broadcast Screen": the band check list and the custom band limits.
class TBroadcastScreenPage {
public:
    explicit TBroadcastScreenPage(TGridModel& grid);
    // Headers, labels and sizes of the band grid.
    void Layout();
    void Load(const TKALD_config& config);
    // Stores the check marks and assigns the band limits; a row with high below low is
    // swapped in the grid too.
    void Save(TKALD_config& config, int& modified);
    // After a row was dragged from one place to another: the labels "Band 1" ... "Band 10" from
    // the top again, so the moved limits take their new row's band number. A real move counts
    // as a change, since the limits now belong to another band.
    void RowMoved(int from, int to, int& modified);

    static constexpr int kFirstPredefined = 1;
    static constexpr int kCustomHeader = 7;
    static constexpr int kFirstCustom = 8;

    TCheckListField Bands;
    TGridModel& Grid;

private:
    void LabelBands();
};

// "Close Call Search".
class TCloseCallPage {
public:
    TCloseCallPage();
    void Load(const TKALD_config& config);
    void Save(TKALD_config& config, int& modified) const;

    // "All": the shown band boxes are checked (and disabled).
    void SelectAll();
    // What is enabled, from the state of the boxes.
    bool BandBoxesEnabled() const { return Enabled && Custom; }

    bool Enabled = false, Override = false;
    TComboField AlertMode, BeepPattern, BeepLevel, Pause;
    // The shown boxes, and the split ones that exist hidden.
    bool VhfLow = false, AirBand = false, VhfHigh = false, Uhf1 = false, Uhf2 = false, Band800 = false;
    bool VhfLow1 = false, VhfLow2 = false, VhfHigh1 = false, VhfHigh2 = false;
    bool Custom = false;  // "Custom" chosen, else "All"
};

// "Miscellaneous".
class TMiscPage {
public:
    TMiscPage();
    void Load(const TKALD_config& config);
    void Save(TKALD_config& config, int& modified) const;

    std::array<AnsiString, kOpeningMessageLines> OpeningMessage;
    AnsiString OnAirCloneFrequency;
    TComboField Priority, Backlight, Squelch, Volume, OnAirCloneModulation, Contrast, KeyBeep;
    bool AgcAnalog = false, AgcDigital = false, BatterySave = false, BarAntenna = false;
};

