// The configuration editor's in-place cell editors: the edit boxes and pick lists over the
// broadcast band, service search, custom search, weather and tone-out grids, how keys open and end them, and
// their checks (editors/ConfigGridCells.h).

#include <tuple>

#include "editors/NameRules.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/EditorControls.h"
#include "platform/qt/Dialogs.h"

// Needs the pages and grids to exist, since the editors are created on the TS_ sheets and the
// handlers are hooked to the SG_ grids. Each editor serves a whole grid: it stays hidden until
// OpenCell places it over one cell, and CellEditor records which cell that is.
void TFrm_Edit_Config::BuildCellEditors()
{
    const auto edit = [this](TWinControl* page, void (TFrm_Edit_Config::*exit)(TObject*)) {
        auto* box = new TEdit(page);
        box->SetBorderStyle(TBorderStyle::bsNone);
        // Tab ends the edit and moves the grid on before the window's focus navigation sees it.
        box->SetWantsTab(true);
        box->OnEnter = Handler(this, &TFrm_Edit_Config::ED_Enter);
        box->OnKeyPress = Handler(this, &TFrm_Edit_Config::SG_EDKeyPress);
        box->OnExit = Handler(this, exit);
        box->Hide();
        return box;
    };
    const auto combo = [this](TWinControl* page, void (TFrm_Edit_Config::*exit)(TObject*)) {
        auto* list = new TComboBox(page);
        list->SetStyle(TComboBoxStyle::csDropDownList);
        list->SetWantsTab(true);
        list->OnEnter = Handler(this, &TFrm_Edit_Config::SG_CB_Enter);
        list->OnKeyPress = Handler(this, &TFrm_Edit_Config::SG_CB_KeyPress);
        list->OnExit = Handler(this, exit);
        list->Hide();
        return list;
    };
    ED_BCS = edit(TS_BS, &TFrm_Edit_Config::ED_BCSExit);
    // Holds only until the first opening, because OpenCell sets the limit again from the column's
    // opening each time.
    ED_BCS->SetMaxLength(18);
    ED_CUS = edit(TS_CUS, &TFrm_Edit_Config::ED_CUSExit);
    ED_CUS->SetMaxLength(18);
    ED_CUS->OnChange = Handler(this, &TFrm_Edit_Config::ED_CUSChange);
    ED_WXS = edit(TS_WXS, &TFrm_Edit_Config::ED_WXSExit);
    ED_TO = edit(TS_TO, &TFrm_Edit_Config::ED_TOExit);
    ED_TO->OnChange = Handler(this, &TFrm_Edit_Config::ED_TOChange);
    CB_CUS = combo(TS_CUS, &TFrm_Edit_Config::CB_CUSExit);
    CB_TO = combo(TS_TO, &TFrm_Edit_Config::CB_TOExit);
    CB_SS = combo(TS_SS, &TFrm_Edit_Config::SG_CB_SSExit);
    using DblClick = void (TFrm_Edit_Config::*)(TObject*);
    using KeyPress = void (TFrm_Edit_Config::*)(TObject*, char&);
    const std::tuple<TStringGrid*, DblClick, KeyPress> grids[] = {
        {SG_BCSband, &TFrm_Edit_Config::SG_DblClick, &TFrm_Edit_Config::SG_BCSbandKeyPress},
        {SG_SS, &TFrm_Edit_Config::SG_SSDblClick, &TFrm_Edit_Config::SG_SSKeyPress},
        {SG_CUS, &TFrm_Edit_Config::SG_CUSDblClick, &TFrm_Edit_Config::SG_CUSKeyPress},
        {SG_WXS, &TFrm_Edit_Config::SG_WXSDblClick, &TFrm_Edit_Config::SG_WXSKeyPress},
        {SG_TO, &TFrm_Edit_Config::SG_TODblClick, &TFrm_Edit_Config::SG_TOKeyPress},
    };
    for (const auto& [grid, dblClick, keyPress] : grids) {
        grid->OnDblClick = Handler(this, dblClick);
        grid->OnKeyPress = Handler(this, keyPress);
    }
}

// These one-line handlers pass only the sender on. The shared methods find the grid kind through
// GridKindOf, or check that the sender is the editor now open.
void TFrm_Edit_Config::SG_DblClick(TObject* sender) { CellDblClick(sender); }
void TFrm_Edit_Config::SG_SSDblClick(TObject* sender) { CellDblClick(sender); }
void TFrm_Edit_Config::SG_CUSDblClick(TObject* sender) { CellDblClick(sender); }
void TFrm_Edit_Config::SG_WXSDblClick(TObject* sender) { CellDblClick(sender); }
void TFrm_Edit_Config::SG_TODblClick(TObject* sender) { CellDblClick(sender); }
void TFrm_Edit_Config::SG_BCSbandKeyPress(TObject* sender, char& key) { CellKeyPress(sender, key); }
void TFrm_Edit_Config::SG_SSKeyPress(TObject* sender, char& key) { CellKeyPress(sender, key); }
void TFrm_Edit_Config::SG_CUSKeyPress(TObject* sender, char& key) { CellKeyPress(sender, key); }
void TFrm_Edit_Config::SG_WXSKeyPress(TObject* sender, char& key) { CellKeyPress(sender, key); }
void TFrm_Edit_Config::SG_TOKeyPress(TObject* sender, char& key) { CellKeyPress(sender, key); }
void TFrm_Edit_Config::ED_CUSChange(TObject* sender) { NameChange(sender); }
void TFrm_Edit_Config::ED_TOChange(TObject* sender) { NameChange(sender); }
void TFrm_Edit_Config::ED_BCSExit(TObject* sender) { CellEditExit(sender); }
void TFrm_Edit_Config::ED_CUSExit(TObject* sender) { CellEditExit(sender); }
void TFrm_Edit_Config::ED_WXSExit(TObject* sender) { CellEditExit(sender); }
void TFrm_Edit_Config::ED_TOExit(TObject* sender) { CellEditExit(sender); }
void TFrm_Edit_Config::CB_CUSExit(TObject* sender) { CellListExit(sender); }
void TFrm_Edit_Config::CB_TOExit(TObject* sender) { CellListExit(sender); }
void TFrm_Edit_Config::SG_CB_SSExit(TObject* sender) { CellListExit(sender); }

// On false, kind is left as the caller set it, so the result must be tested first. Both quick-key
// grids give the same kind, for which EditOf and ComboOf return null.
bool TFrm_Edit_Config::GridKindOf(const TStringGrid* grid, TConfigGrid& kind) const
{
    if (grid == SG_BCSband) kind = TConfigGrid::Broadcast;
    else if (grid == SG_SS) kind = TConfigGrid::Service;
    else if (grid == SG_CUS) kind = TConfigGrid::Custom;
    else if (grid == SG_WXS) kind = TConfigGrid::Weather;
    else if (grid == SG_TO) kind = TConfigGrid::ToneOut;
    else if (grid == SG_SQK || grid == SG_GQK) kind = TConfigGrid::QuickKeys;
    else return false;
    return true;
}

// Null means the grid has no edit box; OpenCell then returns without opening or marking anything.
TEdit* TFrm_Edit_Config::EditOf(TConfigGrid kind) const
{
    switch (kind) {
    case TConfigGrid::Broadcast: return ED_BCS;
    case TConfigGrid::Custom: return ED_CUS;
    case TConfigGrid::Weather: return ED_WXS;
    case TConfigGrid::ToneOut: return ED_TO;
    case TConfigGrid::Service:
    case TConfigGrid::QuickKeys: break;
    }
    return nullptr;
}

TComboBox* TFrm_Edit_Config::ComboOf(TConfigGrid kind) const
{
    switch (kind) {
    case TConfigGrid::Custom: return CB_CUS;
    case TConfigGrid::ToneOut: return CB_TO;
    case TConfigGrid::Service: return CB_SS;
    case TConfigGrid::Weather:
    case TConfigGrid::Broadcast:
    case TConfigGrid::QuickKeys: break;
    }
    return nullptr;
}

// Carries out what OpenConfigCell or TypeIntoConfigCell decided. A toggle writes the cell at once,
// while text and pick lists only open an editor and leave the storing to its exit handler.
void TFrm_Edit_Config::OpenCell(TStringGrid* grid, TConfigGrid kind, int col, int row, const TCellOpening& opening)
{
    switch (opening.Action) {
    case TCellAction::Toggle:
        grid->SetCell(col, row, opening.Text);
        break;
    case TCellAction::Text: {
        TEdit* edit = EditOf(kind);
        if (!edit) return;
        edit->SetMaxLength(opening.MaxLength);
        // SetText can fire OnChange, and NameChange must not take this filling for typing:
        // CellEditor may still describe the previous edit at this point. The flag makes it return
        // at once.
        settingEditor_ = true;
        edit->SetText(opening.Text);
        settingEditor_ = false;
        // A key left from an earlier edit would decide how this one ends; a stale 27 would make
        // the exit handler drop the new text as if Esc had been pressed.
        CellEditor.Key = 0;
        StartCellEdit(CellEditor, edit, grid, col, row);
        break;
    }
    case TCellAction::PickList: {
        TComboBox* combo = ComboOf(kind);
        if (!combo) return;
        CellEditor.Key = 0;
        StartCellCombo(CellEditor, grid, combo, col, row, opening.Items);
        // The index counts within opening.Items, so it is set only after StartCellCombo has
        // received that list.
        combo->SetItemIndex(opening.ItemIndex);
        break;
    }
    default: return;
    }
    // Reached by a toggle and also as soon as an editor opens, before anything is stored. The
    // early returns above skip it.
    Modified = 1;
}

// Closes the open editor after its exit handler has stored or dropped the value. Control and grid
// are copied first because detaching gives up the link to them.
void TFrm_Edit_Config::EndCellEdit(bool moveOn)
{
    TControl* control = CellEditor.Control;
    TStringGrid* grid = CellEditor.Grid;
    // Detaching comes before hiding: hiding a focused control can fire its exit handler again, and
    // that second call must find that the control is no longer CellEditor.Control and return.
    CellEditorDetach(CellEditor);
    if (!control) return;
    if (auto* combo = dynamic_cast<TComboBox*>(control)) combo->SetDroppedDown(false);
    control->Hide();
    if (moveOn && grid)
        CellEditorFinish(CellEditor, grid);
    else
        CellEditor.Key = 0;
}

void TFrm_Edit_Config::CellDblClick(TObject* sender)
{
    // After a press on the header the current cell is not the one under the mouse, so a double
    // click there must not open it.
    if (HeaderClicked == 1) return;
    OpenCurrentCell(sender);
}

void TFrm_Edit_Config::OpenCurrentCell(TObject* sender)
{
    auto* grid = dynamic_cast<TStringGrid*>(static_cast<TComponent*>(sender));
    TConfigGrid kind{};
    if (!grid || !GridKindOf(grid, kind)) return;
    CellEditorAttach(CellEditor, grid);
    const int col = grid->Col();
    const int row = grid->Row();
    // Row 0 and column 0 hold headings and are not edited.
    if (col < 1 || row < 1) return;
    OpenCell(grid, kind, col, row, OpenConfigCell(kind, col, grid->Cells(col, row)));
}

// Space acts like a double click, header test included. Any other printable key opens the column's
// edit box, already holding that character, if the column takes typed text.
void TFrm_Edit_Config::CellKeyPress(TObject* sender, char& key)
{
    auto* grid = dynamic_cast<TStringGrid*>(static_cast<TComponent*>(sender));
    TConfigGrid kind{};
    if (!grid || !GridKindOf(grid, kind)) return;
    if (key == ' ') {
        key = 0;
        CellDblClick(sender);
        return;
    }
    // Where char is signed, a byte such as 0xE9 would be -23 and fall below 33; as unsigned it is
    // 233 and counts as printable. Control characters and 127 are left to the grid.
    const unsigned char code = static_cast<unsigned char>(key);
    if (code < 33 || code == 127) return;
    CellEditorAttach(CellEditor, grid);
    const int col = grid->Col();
    const int row = grid->Row();
    if (col < 1 || row < 1) return;
    const TCellOpening opening = TypeIntoConfigCell(kind, col, key);
    if (opening.Action != TCellAction::Text) return;
    // The opening already accounts for the character, so it is consumed here to keep it from being
    // handled a second time.
    key = 0;
    OpenCell(grid, kind, col, row, opening);
}

// Enter, Esc and Tab do not store anything here. The key is recorded first, then focus moves to
// the grid, which runs CellEditExit; that handler reads the key to tell Esc (27) from an accepting
// end.
void TFrm_Edit_Config::SG_EDKeyPress(TObject* sender, char& key)
{
    if (key != '\r' && key != 27 && key != '\t') return;
    if (static_cast<TComponent*>(sender) != CellEditor.Control || !CellEditor.Grid) return;
    CellEditorSetKey(CellEditor, static_cast<WORD>(key));
    key = 0;
    CellEditor.Grid->SetFocus();
    // Refused: the exit check put the focus back and the editor stays open.
    if (CellEditor.Control) CellEditor.Key = 0;
}

void TFrm_Edit_Config::SG_CB_Enter(TObject* sender)
{
    CellEditor.Key = 0;
    if (auto* combo = dynamic_cast<TComboBox*>(sender)) EntryIndex = combo->ItemIndex();
}

void TFrm_Edit_Config::SG_CB_KeyPress(TObject* sender, char& key)
{
    if (key != '\r' && key != 27 && key != '\t') return;
    auto* combo = dynamic_cast<TComboBox*>(static_cast<TComponent*>(sender));
    if (!combo || combo != CellEditor.Control || !CellEditor.Grid) return;
    CellEditorSetKey(CellEditor, static_cast<WORD>(key));
    // Tab keeps the highlighted entry.
    if (key == '\t') TabItemIndex = combo->ItemIndex();
    key = 0;
    CellEditor.Grid->SetFocus();
    // Cleared without a test, unlike in SG_EDKeyPress, because CellListExit has no refusal that
    // would keep the list open.
    CellEditor.Key = 0;
}

void TFrm_Edit_Config::NameChange(TObject* sender)
{
    auto* edit = dynamic_cast<TEdit*>(static_cast<TComponent*>(sender));
    if (!edit || settingEditor_ || edit != CellEditor.Control) return;
    // Only the name columns hold to 16 characters while typing.
    if (CellEditor.Col != (edit == ED_CUS ? CustomCol::Name : 1)) return;
    // EntryText holds the last accepted text, so LimitTypedName can compare the new text with it.
    const AnsiString held = LimitTypedName(edit->Text(), EntryText);
    if (held != edit->Text()) {
        // Writing the corrected text would fire OnChange and re-enter this method; the flag stops
        // that. The caret is then put behind the last character.
        settingEditor_ = true;
        edit->SetText(held);
        edit->SetSelStart(static_cast<int>(held.size()));
        settingEditor_ = false;
    }
    EntryText = held;
}

// Checks and stores the edited text, whether focus left by key or by mouse. Esc skips the check
// and the cell keeps its old value, but the editor still closes through EndCellEdit.
void TFrm_Edit_Config::CellEditExit(TObject* sender)
{
    auto* edit = dynamic_cast<TEdit*>(static_cast<TComponent*>(sender));
    TStringGrid* grid = CellEditor.Grid;
    TConfigGrid kind{};
    if (!edit || edit != CellEditor.Control || !grid || !GridKindOf(grid, kind)) return;
    InputValid = 1;
    if (CellEditor.Key != 27) {
        // The position is the one recorded when the edit began, as the grid's current cell may
        // have changed since.
        const int col = CellEditor.Col;
        const int row = CellEditor.Row;
        // Only the custom search grid has a step column, which the check needs beside the text;
        // other kinds pass an empty string.
        const AnsiString step = kind == TConfigGrid::Custom ? grid->Cells(CustomCol::Step, row) : AnsiString();
        const TCellCheckResult result = CheckConfigCell(kind, col, edit->Text(), EditTextFits(*edit), step);
        if (result.Outcome == TCellCheck::Refuse) {
            ShowMessage(result.Error);
            // InputValid stays 0 to report the refusal. Returning before EndCellEdit keeps
            // CellEditor.Control set, which is how SG_EDKeyPress recognises a refused edit. The
            // key is cleared so that the next exit is not judged by this one.
            InputValid = 0;
            CellEditor.Key = 0;
            edit->SetFocus();
            return;
        }
        // An unchanged value is not written again. An outcome that is neither Store nor Refuse
        // leaves the cell alone and closes the editor.
        if (result.Outcome == TCellCheck::Store && grid->Cells(col, row) != result.Cell) {
            grid->SetCell(col, row, result.Cell);
            Modified = 1;
        }
    }
    EndCellEdit(true);
}

void TFrm_Edit_Config::CellListExit(TObject* sender)
{
    auto* combo = dynamic_cast<TComboBox*>(static_cast<TComponent*>(sender));
    TStringGrid* grid = CellEditor.Grid;
    TConfigGrid kind{};
    if (!combo || combo != CellEditor.Control || !grid || !GridKindOf(grid, kind)) return;
    InputValid = 1;
    if (CellEditor.Key != 27) {
        // Goes back to the entry SG_CB_KeyPress noted before it moved the focus, in case the
        // selection changed in between.
        if (CellEditor.Key == '\t') combo->SetItemIndex(TabItemIndex);
        const int index = combo->ItemIndex();
        const int col = CellEditor.Col;
        const int row = CellEditor.Row;
        // With no entry selected the index is -1, and the cell keeps its value.
        if (index >= 0) {
            const AnsiString cell = ConfigCellOfPick(kind, col, combo->Items().Strings(index));
            if (cell != grid->Cells(col, row)) {
                grid->SetCell(col, row, cell);
                Modified = 1;
            }
            // The row's lower and upper bounds depend on its step, so both are rechecked against
            // the picked step's index. RecheckBounds may change the two strings; they are written
            // back before its messages are shown, so the user sees the corrected cells.
            if (kind == TConfigGrid::Custom && col == CustomCol::Step) {
                AnsiString lower = grid->Cells(CustomCol::Lower, row);
                AnsiString upper = grid->Cells(CustomCol::Upper, row);
                std::vector<AnsiString> messages;
                RecheckBounds(index, lower, upper, messages);
                grid->SetCell(CustomCol::Lower, row, lower);
                grid->SetCell(CustomCol::Upper, row, upper);
                for (const AnsiString& message : messages) ShowMessage(message);
            }
        }
    }
    EndCellEdit(true);
}
