#pragma once
// The system frequency grid `SG_sysfreq` that the three trunk option dialogs share, with its
// in-place editor `Edit1` and its pop-up menu `PM_Grid`: what the grid's keys, mouse and menu
// do over the grid logic (editors/TrunkFrequencies.h), and the check of each typed frequency.
// The dialogs own the handlers and call in here.

#include <functional>
#include <memory>

#include "editors/TrunkFrequencies.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/Grids.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"

class TTrunkGridEditor {
public:
    // Builds the controls on the dialog; `maxLength` 0 sets no limit to the editor.
    TTrunkGridEditor(TForm* dialog, int maxLength, bool rightClickSelects);
    TTrunkGridEditor(const TTrunkGridEditor&) = delete;
    TTrunkGridEditor& operator=(const TTrunkGridEditor&) = delete;

    TTrunkFrequencyGrid& Logic() { return *logic_; }
    bool Editing() const { return editing_; }
    // The sum of (column width + 1) over the columns, and room for the scroll bar.
    int GridWidth() const;
    // The system type the frequencies are checked against.
    void SetType(const AnsiString& type) { type_ = type; }
    // Runs after a paste (the Motorola list renumbers).
    std::function<void()> AfterPaste;

    // Empties the grid and hides the editor, then fills it; the lines name unshown LCNs.
    std::vector<AnsiString> Load(const TKALD_system& system, TLcnLayout layout);
    void EndEdit();
    // The grid follows the dialog's bottom edge down to its minimum height, the buttons below it
    // stay under it, and an open editor is kept over its cell.
    void FollowBottom(int clientHeight, int minGridHeight, std::initializer_list<TControl*> below);
    // Before the dialog frees its controls: the pop-up menu may go before the grid.
    void Detach() { SG_sysfreq->SetPopupMenu(nullptr); }

    // What the dialogs' grid, editor and menu handlers do; the dialogs wire their controls.
    void DblClick();
    void KeyPress(char& key);
    void KeyDown(WORD& key, TShiftState shift);
    void MouseDown(TMouseButton button, int x, int y);
    void EditorEnter();
    void EditorKeyPress(char& key);
    void EditorExit();
    void SelectAll();
    void Copy();
    void Cut();
    void Paste();
    void Delete();

    TStringGrid* SG_sysfreq;
    TEdit* Edit1;
    TPopupMenu* PM_Grid;
    bool SkipDblClick = false;
    bool ExitOk = true;

private:
    void StartEdit(int row, const AnsiString& text, bool typed);

    TForm* dialog_;
    TGridModel model_;
    std::unique_ptr<TTrunkFrequencyGrid> logic_;
    bool rightClickSelects_;
    AnsiString type_;
    bool editing_ = false;
    int editRow_ = 0;
    char editKey_ = 0;
};

// Drop-down lists of the dialogs: the item whose text equals `text` without regard to letter
// case (none when there is none), the selected item's text, and a fixed list of items.
void SelectItemText(TComboBox& box, const AnsiString& text);
AnsiString SelectedItemText(const TComboBox& box);
void FillItems(TComboBox& box, std::initializer_list<const char*> items);
// Enter in a check box, radio button or list moves to the next control, as Tab does.
void EnterMovesOn(TObject* sender, char& key);
// The same for the Enter key itself, for controls whose key-down handler takes it.
void EnterKeyMovesOn(TObject* sender, WORD& key);
