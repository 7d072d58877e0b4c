#pragma once
// The system frequency grid of the trunk option dialogs over its grid model: the LCN tables of
// EDACS (30 rows) and LTR (20 rows), the unnumbered list of EDACS S.C.A.T. and the Motorola list
// with its " New" row; loading, the row rules, the in-place edit check, row packing, New and
// Delete, and the checked rebuild of the system's LCN list on OK.

#include <vector>

#include "model/RadioSystem.h"
#include "platform/core/AnsiString.h"
#include "platform/core/GridModel.h"

enum class TLcnLayout {
    EdacsTable,    // "EDN", "EDW": LCNs 1 to 30
    LtrTable,      // "LTR": LCNs 1 to 20
    ScatList,      // "EDS": numbered rows, no LCN numbers
    MotorolaList,  // numbered rows and a " New" row
};

TLcnLayout LcnLayoutOfType(const AnsiString& type);

// The outcome of leaving the in-place frequency editor.
struct TFrequencyEdit {
    bool Accepted = false;
    AnsiString Cell;   // the new cell text when accepted
    AnsiString Error;  // the message when refused
};

// The rule that ends the OK handling of EmergencyAlert, on the stored text `stored`. With the
// tone list, `tone` is 0 for "OFF" and 1 to 9 for a tone; with the check box, `ticked` says
// whether "Ignore Emergency Alert" is ticked.
AnsiString AlertRuleWithList(const AnsiString& stored, int tone);
AnsiString AlertRuleWithCheckBox(const AnsiString& stored, bool ticked);

class TTrunkFrequencyGrid {
public:
    static constexpr int kFrequencyCol = 1;
    static constexpr int kLockoutCol = 2;

    TTrunkFrequencyGrid(TGridModel& grid, bool lockoutColumn);
    TTrunkFrequencyGrid(const TTrunkFrequencyGrid&) = delete;
    TTrunkFrequencyGrid& operator=(const TTrunkFrequencyGrid&) = delete;

    TGridModel& Grid() const { return grid_; }
    TLcnLayout Layout() const { return layout_; }
    bool HasLockout() const { return lockout_; }
    bool IsTable() const { return layout_ == TLcnLayout::EdacsTable || layout_ == TLcnLayout::LtrTable; }
    int LcnCount() const { return lcnCount_; }

    // Columns and header texts.
    void SetUp();
    // The header texts alone: " LCN", "Frequency" and, with the lockout column, "Lockout".
    void ShowHeaders();
    // Fills the grid from the system. Returns the lines that name the LCNs the table cannot
    // show (a number outside the table, or a number taken by a later LCN); empty when all fit.
    std::vector<AnsiString> Load(const TKALD_system& system, TLcnLayout layout);

    // An edit is about to start in the frequency column of row (typed: by a character).
    void BeginEdit(int row, bool typed);
    // Whether the Lockout cell of the row toggles, and the toggle.
    bool CanToggleLockout(int row) const;
    void ToggleLockout(int row);

    // The check of the typed text for the frequency cell of row; does not change the grid.
    TFrequencyEdit CheckEdit(const AnsiString& type, const AnsiString& typed, int row) const;
    // Tidies the rows after an edit, a delete or a row move.
    void PackRows();

    // New row of an EDACS S.C.A.T. list: the next free channel of the type above the last row.
    int NewScatRow(const AnsiString& type);
    // New row of the Motorola list: every row numbered, one more " New" row; its row.
    int NewMotorolaRow();
    // The Motorola list after a paste: rows renumbered, the " New" row last.
    void AfterMotorolaPaste();
    // Empties the frequency of the selected rows and tidies; false when no data row is selected.
    bool DeleteSelected();

    // Every frequency cell checked, as on OK: the error names the first row that fails.
    bool Check(const AnsiString& type, AnsiString& error) const;
    // Replaces the system's LCN list by the rows (after Check passed).
    void Store(TKALD_system& system, const AnsiString& type) const;

private:
    int LastDataRow() const;
    void ClearRow(int row);
    void MoveRow(int from, int to);
    void SetMotorolaRows(int count);

    TGridModel& grid_;
    bool lockout_;
    TLcnLayout layout_ = TLcnLayout::LtrTable;
    int lcnCount_ = 0;
};
