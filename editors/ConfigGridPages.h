#pragma once
// The grid pages of the configuration editor without widgets: the layout of each grid, its load
// from the configuration and its save back. A row whose cells still show what the stored
// record shows keeps the stored texts.

#include <functional>

#include "editors/PageFields.h"
#include "model/ScannerConfig.h"
#include "platform/core/GridModel.h"

// "Service Search": one row per service of the model (13 on the QM740C).
class TServiceSearchPage {
public:
    explicit TServiceSearchPage(TGridModel& grid);
    void Layout();
    void Load(const TKALD_config& config);
    void Save(TKALD_config& config, int& modified) const;  // stores (marks modified)

    static constexpr int kRows = 13;
    TGridModel& Grid;
};

// The answers of the custom-range question.
enum class TRangeAnswer { Yes, No, Cancel };

// "Custom Search": ranges 1 .. 9, 0 in rows 1 .. 10.
class TCustomSearchPage {
public:
    explicit TCustomSearchPage(TGridModel& grid);
    void Layout();
    void Load(const TKALD_config& config);
    void Save(TKALD_config& config, int& modified) const;  // assigns

    // True when the page may be left (or the editor closed). With an inverted range, show()
    // makes the page the active one and ask() puts the question; Yes exchanges the bounds of
    // every inverted row and keeps the user on the page.
    bool CheckRanges(const std::function<void()>& show,
                     const std::function<TRangeAnswer(const AnsiString& text)>& ask);

    static constexpr const char* kInvertedRangeText =
        "Invalid frequency range exists in Custom Search.\nLower Bound greater than Upper Bound.\n"
        "Exchange Upper and Lower Bounds?";
    TGridModel& Grid;
};

// "Weather Search": the options and the five SAME groups.
class TWeatherPage {
public:
    explicit TWeatherPage(TGridModel& grid);
    void Layout();
    void Load(const TKALD_config& config);
    void Save(TKALD_config& config, int& modified) const;

    bool Priority = false, Attenuator = false;
    TComboField Delay;
    TGridModel& Grid;
};

// "Tone Out": channels 1 .. 9, 0 in rows 1 .. 10.
class TToneOutPage {
public:
    explicit TToneOutPage(TGridModel& grid);
    void Layout();
    void Load(const TKALD_config& config);
    void Save(TKALD_config& config, int& modified) const;  // assigns

    TGridModel& Grid;
};

// "Quick Keys": the system quick keys, and the group quick keys of the system chosen for them.
// Column 1 of both grids holds " " (enabled) or "Disable".
class TQuickKeysPage {
public:
    TQuickKeysPage(TGridModel& systemKeys, TGridModel& groupKeys);
    void Layout();
    void Load(const TKALD_config& config);
    // Refills the system chooser with nothing chosen and hides the group grid.
    void Reset(const TKALD_config& config);
    // Assigns the system quick keys; positions no row covers keep their character.
    void Save(TKALD_config& config) const;

    // The 1-based position of quick key k in the configuration's text.
    static int KeyPosition(int key);

    // The system chosen for the group quick keys; empty for the empty entry or none.
    AnsiString ChosenSystem() const;
    // Shows the chosen system's group quick keys (all enabled without an entry), or hides the
    // group grid when none is chosen.
    void SelectGroupSystem(const TKALD_config& config);
    // Replaces the chosen system's entries by one entry of the grid's states, also when nothing
    // changed; nothing without a chosen system.
    void StoreGroupKeys(TKALD_config& config) const;

    static constexpr int kGroupKeys = 10;  // keys 1 .. 9, 0 in rows 1 .. 10

    TComboField GroupSystem;
    bool GroupKeysShown = false;
    AnsiString GroupLabel;
    TGridModel& SystemKeys;
    TGridModel& GroupKeys;
};
