/*
 * Runs in-place editing of the frequency column over one shared grid model. A double click, a
 * space or a typed character opens Edit1 over a cell through StartEdit; Enter, Tab or Escape is
 * noted in editKey_ and the focus goes back to the grid. The resulting EditorExit checks the text,
 * stores it and moves the current cell according to that key. While editing_ is false EditorExit
 * does nothing, so code that hides the editor clears the flag first.
 */
#include "editors/forms/TrunkGridEditor.h"

#include "editors/GridEditing.h"
#include "editors/GridLayout.h"
#include "editors/forms/EditorControls.h"
#include "editors/forms/GridCellEditor.h"
#include "model/ModelTables.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/EditRules.h"

TTrunkGridEditor::TTrunkGridEditor(TForm* dialog, int maxLength, bool rightClickSelects)
    : dialog_(dialog), rightClickSelects_(rightClickSelects)
{
    // The logic and the grid control work on the same model_, so what the logic writes is what the
    // grid shows.
    logic_ = std::make_unique<TTrunkFrequencyGrid>(model_, ModelHasFeature("582series"));
    SG_sysfreq = new TStringGrid(dialog, model_);
    SG_sysfreq->SetOptions(DefaultGridOptions | goRowMoving | goTabs);
    SG_sysfreq->SetFont(TFont{"Courier New", 10});
    SetGridHeaderFont(SG_sysfreq);
    SG_sysfreq->SetDefaultRowHeight(20);
    logic_->SetUp();
    Edit1 = new TEdit(dialog);
    if (maxLength > 0) Edit1->SetMaxLength(maxLength);
    Edit1->SetBorderStyle(TBorderStyle::bsNone);
    Edit1->SetWantsTab(true);
    Edit1->Hide();

    PM_Grid = new TPopupMenu(dialog);
    // The order is fixed: the shortcuts below and the handlers in TTrunkOptionsForm::MakeGrid pick
    // the items by position.
    for (const char* caption : {"Select All", "Copy", "Cut", "Paste", "Delete"}) new TMenuItem(PM_Grid, caption);
    const TShiftState ctrl{false, false, true};
    PM_Grid->Items(0)->SetShortCut(ShortCut('A', ctrl));
    PM_Grid->Items(1)->SetShortCut(ShortCut('C', ctrl));
    PM_Grid->Items(2)->SetShortCut(ShortCut('X', ctrl));
    PM_Grid->Items(3)->SetShortCut(ShortCut('V', ctrl));
    PM_Grid->Items(4)->SetShortCut(ShortCut(VK_DELETE, TShiftState{}));
}

std::vector<AnsiString> TTrunkGridEditor::Load(const TKALD_system& system, TLcnLayout layout)
{
    SG_sysfreq->SetPopupMenu(PM_Grid);
    // Cleared before the editor is hidden, so a loss of focus does not check old text and write it
    // into the grid.
    editing_ = false;
    Edit1->SetText("");
    Edit1->Hide();
    type_ = system.Type;
    std::vector<AnsiString> unshown = logic_->Load(system, layout);
    model_.SetCurrentCell(1, 1);
    model_.SetSelection({1, 1, 1, 1});
    return unshown;
}

// The column sum plus 20; the configuration grids' width has 4 on top of the sum.
int TTrunkGridEditor::GridWidth() const { return ::GridWidth(model_) + 16; }

void TTrunkGridEditor::EndEdit()
{
    editing_ = false;
    Edit1->Hide();
}

// The grid takes the height left above the button row, but at least minGridHeight. With a client
// height of 400, a grid top of 40 and a minimum of 200 it gets 400 - 40 - 52 = 308, and the
// controls below go to 40 + 308 + 10 = 358. At a client height of 250 only 158 would be left, so
// it gets 200.
void TTrunkGridEditor::FollowBottom(int clientHeight, int minGridHeight, std::initializer_list<TControl*> below)
{
    constexpr int kButtonRow = 52;
    const int height = std::max(clientHeight - SG_sysfreq->Top() - kButtonRow, minGridHeight);
    SG_sysfreq->SetHeight(height);
    for (TControl* control : below) control->SetTop(SG_sysfreq->Top() + height + 10);
    if (!editing_) return;
    const int visible = model_.VisibleRowCount();
    // Scrolls when the shrunken grid no longer reaches the edited row: with top row 1, 10 visible
    // rows and edited row 12, the top row becomes 3 and rows 3 to 12 show.
    if (visible > 0 && editRow_ >= model_.TopRow() + visible) model_.SetTopRow(editRow_ - visible + 1);
    const TRect rect = SG_sysfreq->CellRect(TTrunkFrequencyGrid::kFrequencyCol, editRow_);
    Edit1->SetBounds(rect.Left + SG_sysfreq->Left() + 2, rect.Top + SG_sysfreq->Top() + 2, rect.Right - rect.Left,
                     rect.Bottom - rect.Top);
}

void TTrunkGridEditor::StartEdit(int row, const AnsiString& text, bool typed)
{
    const int col = TTrunkFrequencyGrid::kFrequencyCol;
    logic_->BeginEdit(row, typed);
    model_.SetCurrentCell(col, row);
    // Measured after the cell becomes current, since that can scroll the grid.
    const TRect rect = SG_sysfreq->CellRect(col, row);
    Edit1->SetBounds(rect.Left + SG_sysfreq->Left() + 2, rect.Top + SG_sysfreq->Top() + 2, rect.Right - rect.Left,
                     rect.Bottom - rect.Top);
    editing_ = true;
    editRow_ = row;
    editKey_ = 0;
    Edit1->SetText(text);
    Edit1->Show();
    Edit1->SetFocus();
    // Puts the caret behind the text, so the next key adds to the character that opened the
    // editor.
    Edit1->SetSelStart(static_cast<int>(text.size()));
}

void TTrunkGridEditor::DblClick()
{
    if (SkipDblClick) return;
    const int col = SG_sysfreq->Col();
    const int row = SG_sysfreq->Row();
    // Row 0 and column 0 are not editable.
    if (row < 1 || col < 1) return;
    if (col == TTrunkFrequencyGrid::kFrequencyCol)
        StartEdit(row, SG_sysfreq->Cells(col, row), false);
    else if (col == TTrunkFrequencyGrid::kLockoutCol)
        logic_->ToggleLockout(row);
}

void TTrunkGridEditor::KeyPress(char& key)
{
    if (key == '\r') {
        key = 0;
        return;
    }
    if (key == ' ') {
        key = 0;
        DblClick();
        return;
    }
    const unsigned char code = static_cast<unsigned char>(key);
    // Control characters such as Ctrl+C pass through untouched. The comparison uses the unsigned
    // value, because a char above 127 may be negative and would look like a control character.
    if (code < '!' || SG_sysfreq->Row() < 1 || SG_sysfreq->Col() != TTrunkFrequencyGrid::kFrequencyCol) return;
    const AnsiString text(1, key);
    key = 0;
    StartEdit(SG_sysfreq->Row(), text, true);
}

void TTrunkGridEditor::KeyDown(WORD& key, TShiftState shift)
{
    const int result = GridKeyDown(*SG_sysfreq, key, shift);
    if (result == gkLeaveBackward) SelectPreviousControl(*SG_sysfreq);
    if (result == gkLeaveForward) SelectNextControl(*SG_sysfreq);
}

// A right click selects the clicked cell only where the dialog's menu acts on it (Motorola);
// otherwise the press counts as a left one.
void TTrunkGridEditor::MouseDown(TMouseButton button, int x, int y)
{
    SkipDblClick = GridMouseDown(*SG_sysfreq, rightClickSelects_ ? button : TMouseButton::mbLeft, TShiftState{}, x, y);
}

void TTrunkGridEditor::EditorEnter() { editKey_ = 0; }

// Enter, Tab and Escape all leave by moving the focus to the grid, which runs EditorExit. The key
// is noted first, because EditorExit reads it to choose between storing and dropping the text and
// to find the next cell.
void TTrunkGridEditor::EditorKeyPress(char& key)
{
    if (key == '\t') {
        editKey_ = key;
        key = 0;
        SG_sysfreq->SetFocus();
        if (editing_) editKey_ = 0;
        return;
    }
    if (key != '\r' && key != 27) return;
    editKey_ = key;
    key = 0;
    SG_sysfreq->SetFocus();
    // Refused: the editor keeps the focus and stays open.
    if (editing_) editKey_ = 0;
}

// Ends the edit when the editor loses the focus. Escape skips the check and leaves the cell as it
// was; any other way out, including a mouse click, must pass CheckEdit. A refused text sets ExitOk
// to false and takes the focus back with the editor still open.
void TTrunkGridEditor::EditorExit()
{
    if (!editing_) return;
    ExitOk = true;
    if (editKey_ != 27) {
        const TFrequencyEdit edit = logic_->CheckEdit(type_, EditTextFits(*Edit1) ? Edit1->Text() : "?", editRow_);
        if (!edit.Accepted) {
            ExitOk = false;
            ShowMessage(edit.Error);
            Edit1->SetFocus();
            return;
        }
        model_.SetCell(TTrunkFrequencyGrid::kFrequencyCol, editRow_, edit.Cell);
        logic_->PackRows();
    }
    const char key = editKey_;
    EndEdit();
    editKey_ = 0;
    // Keeps the row inside the grid, whatever row count PackRows leaves.
    const int row = std::min(editRow_, model_.RowCount() - 1);
    // Tab goes to column 2 if the grid has one, otherwise down to the next frequency. Enter goes
    // down one row and stays put on the last.
    if (key == '\t') {
        if (model_.ColCount() > 2)
            model_.SetCurrentCell(2, row);
        else if (row + 1 < model_.RowCount())
            model_.SetCurrentCell(1, row + 1);
    } else if (key == '\r' && row + 1 < model_.RowCount()) {
        model_.SetCurrentCell(TTrunkFrequencyGrid::kFrequencyCol, row + 1);
    }
}

void TTrunkGridEditor::SelectAll() { GridSelectAll(*SG_sysfreq); }
void TTrunkGridEditor::Copy() { GridCopyToClipboard(*SG_sysfreq); }
void TTrunkGridEditor::Cut() { GridCutToClipboard(*SG_sysfreq); }

void TTrunkGridEditor::Paste()
{
    AnsiString error;
    GridPasteFromClipboard(*SG_sysfreq, error);
    // Runs before the message and also after a paste with an error, so AfterPaste has done its
    // work before the user reads the message.
    if (AfterPaste) AfterPaste();
    if (!error.empty()) ShowMessage(error);
}

void TTrunkGridEditor::Delete() { GridClearSelection(*SG_sysfreq); }

// Compares without outer spaces as well as without letter case; the first match wins.
void SelectItemText(TComboBox& box, const AnsiString& text)
{
    const AnsiString wanted = UpperCase(Trim(text));
    for (int i = 0; i < box.Items().Count(); ++i) {
        if (UpperCase(Trim(box.Items().Strings(i))) == wanted) {
            box.SetItemIndex(i);
            return;
        }
    }
    box.SetItemIndex(-1);
}

AnsiString SelectedItemText(const TComboBox& box)
{
    const int index = box.ItemIndex();
    return index >= 0 ? box.Items().Strings(index) : AnsiString();
}

void FillItems(TComboBox& box, std::initializer_list<const char*> items)
{
    box.SetStyle(TComboBoxStyle::csDropDownList);
    box.Items().Clear();
    for (const char* item : items) box.Items().Add(item);
}

void EnterMovesOn(TObject* sender, char& key)
{
    if (key != '\r') return;
    key = 0;
    // The sender must be a TComponent, as the static_cast is unchecked; one that is not a TControl
    // is ignored.
    if (auto* control = dynamic_cast<TControl*>(static_cast<TComponent*>(sender))) SelectNextControl(*control);
}

void EnterKeyMovesOn(TObject* sender, WORD& key)
{
    if (key != VK_RETURN) return;
    char enter = '\r';
    EnterMovesOn(sender, enter);
    key = 0;
}
