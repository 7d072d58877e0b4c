// The system editor's grids: loading a group's rows, the in-place editors and pick list, the
// toggles and the tone cell, the row clipboard and the cell clipboard of the pop-up menu.

#include <algorithm>

#include "editors/GridEditing.h"
#include "editors/SystemCells.h"
#include "editors/forms/GridCellEditor.h"
#include "editors/SystemGroups.h"
#include "editors/forms/EditorControls.h"
#include "editors/forms/System_Editor.h"
#include "editors/forms/Tone_Selection.h"
#include "platform/core/CommaText.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/EditRules.h"


// Builds the three channel grids and runs everything done in them. LoadRows picks the grid by the
// system type, fills its page from the group of the current tab and shows it if it has rows. A
// double click, Space or a typed character then toggles a cell, opens the tone dialog or puts an
// in-place editor over the cell. The editor's exit handler checks the text and writes it back, and
// EndCellEdit closes it. CellEditor holds the open editor and the key that ended it, so it must be
// detached before its control is hidden. Row commands call CommitInput first, because it can
// refuse pending input.
void TFrm_Sys_Editor::CreateGrids()
{
    const auto setUp = [this](TGridModel& model, std::unique_ptr<TSystemGridPage>& page, TGridKind kind) {
        // The page and the grid are built on the same model, so rows that the page loads, inserts
        // or deletes are the ones the grid draws. The models are members of the form and the grid
        // refers to them, so setUp takes both arguments by reference.
        page = std::make_unique<TSystemGridPage>(model, kind);
        auto* grid = new TStringGrid(TabControl1, model);
        grid->SetOptions(DefaultGridOptions | goColSizing | goRowMoving | goTabs);
        grid->SetFont(TFont{"Courier New", 10});
        SetGridHeaderFont(grid);
        grid->OnDblClick = Handler(this, &TFrm_Sys_Editor::StringGridDblClick);
        grid->OnKeyPress = Handler(this, &TFrm_Sys_Editor::StringGridKeyPress);
        grid->OnKeyDown = Handler(this, &TFrm_Sys_Editor::StringGridKeyDown);
        grid->OnMouseDown = Handler(this, &TFrm_Sys_Editor::StringGridMouseDown);
        grid->OnEnter = Handler(this, &TFrm_Sys_Editor::StringGridEnter);
        grid->OnExit = Handler(this, &TFrm_Sys_Editor::StringGridExit);
        grid->OnRowMoved = Handler(this, &TFrm_Sys_Editor::SG_RowMoved);
        grid->OnDrawCell = [grid](TObject*, int col, int row, TRect rect, TGridDrawState state) {
            DrawGridCell(grid, col, row, rect, state);
        };
        // A grid starts hidden and appears once its page has rows; VisibleGrid relies on this to
        // tell whether there are rows to act on.
        grid->Hide();
        return grid;
    };
    StringGrid1 = setUp(model1_, page1_, TGridKind::Channels);
    StringGrid2 = setUp(model2_, page2_, TGridKind::Tgids);
    StringGrid3 = setUp(model3_, page3_, TGridKind::CarChannels);

    Edit1 = new TEdit(TabControl1);
    Edit1->SetMaxLength(18);
    Edit2 = new TEdit(TabControl1);
    Edit2->SetMaxLength(18);
    for (TEdit* edit : {Edit1, Edit2}) {
        edit->SetBorderStyle(TBorderStyle::bsNone);
        // Tab has to reach SG_EDKeyPress as a character. If it moved the focus by itself,
        // CellEditor.Key would stay 0 and the exit handler could not tell that Tab ended the edit.
        edit->SetWantsTab(true);
        edit->OnEnter = Handler(this, &TFrm_Sys_Editor::SG_ED_Enter);
        edit->OnChange = Handler(this, &TFrm_Sys_Editor::EditChange);
        edit->OnKeyPress = Handler(this, &TFrm_Sys_Editor::SG_EDKeyPress);
        edit->OnExit = Handler(this, &TFrm_Sys_Editor::SG_EDExit);
        edit->Hide();
    }
    ComboBox2 = new TComboBox(TabControl1);
    ComboBox2->SetStyle(TComboBoxStyle::csDropDownList);
    ComboBox2->SetWantsTab(true);
    ComboBox2->OnKeyPress = Handler(this, &TFrm_Sys_Editor::SG_CB_KeyPress);
    ComboBox2->OnExit = Handler(this, &TFrm_Sys_Editor::SG_CB_Exit);
    ComboBox2->Hide();

    PM_Grid = new TPopupMenu(this);
    PM_SelAll = new TMenuItem(PM_Grid, "Select All");
    PM_SelAll->SetShortCut(ShortCut('A', TShiftState{false, false, true}));
    PM_SelAll->OnClick = Handler(this, &TFrm_Sys_Editor::PM_SelAllClick);
    PM_Copy = new TMenuItem(PM_Grid, "Copy");
    PM_Copy->SetShortCut(ShortCut('C', TShiftState{false, false, true}));
    PM_Copy->OnClick = Handler(this, &TFrm_Sys_Editor::PM_CopyClick);
    PM_Cut = new TMenuItem(PM_Grid, "Cut");
    PM_Cut->SetShortCut(ShortCut('X', TShiftState{false, false, true}));
    PM_Cut->OnClick = Handler(this, &TFrm_Sys_Editor::PM_CutClick);
    PM_Paste = new TMenuItem(PM_Grid, "Paste");
    PM_Paste->SetShortCut(ShortCut('V', TShiftState{false, false, true}));
    PM_Paste->OnClick = Handler(this, &TFrm_Sys_Editor::PM_PasteClick);
    PM_Del = new TMenuItem(PM_Grid, "Delete");
    PM_Del->SetShortCut(ShortCut(VK_DELETE, TShiftState{}));
    PM_Del->OnClick = Handler(this, &TFrm_Sys_Editor::PM_DelClick);
    // Attached last because the pop-up menu is created after the grids. FormDestroy takes it off
    // again.
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) grid->SetPopupMenu(PM_Grid);
}

// Maps a grid to its page by pointer. Anything else, including the nullptr of a failed cast or of
// a type without a grid, gives nullptr, which is why most callers test the result before using it.
TSystemGridPage* TFrm_Sys_Editor::PageOf(TStringGrid* grid) const
{
    if (grid == StringGrid1) return page1_.get();
    if (grid == StringGrid2) return page2_.get();
    if (grid == StringGrid3) return page3_.get();
    return nullptr;
}

TSystemGridPage* TFrm_Sys_Editor::CurrentPage() const { return PageOf(CurrentGrid); }

// The grid that the system's type calls for, whether or not it is visible. It is nullptr without a
// system or for a type that has no grid.
TStringGrid* TFrm_Sys_Editor::GridOfType() const
{
    if (!System) return nullptr;
    switch (GridKindOfType(System->Type)) {
    case TGridKind::Channels: return StringGrid1;
    case TGridKind::CarChannels: return StringGrid3;
    case TGridKind::Tgids: return StringGrid2;
    case TGridKind::None: break;
    }
    return nullptr;
}

// Unlike CurrentGrid, which may be hidden because its group has no rows, this gives nullptr when
// no rows are on show. LoadRows hides the three grids before it shows one.
TStringGrid* TFrm_Sys_Editor::VisibleGrid() const
{
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3})
        if (grid->Visible()) return grid;
    return nullptr;
}

// Called after rows were deleted: when the last row is gone the grid disappears and the channel
// commands are switched off with it.
void TFrm_Sys_Editor::ShowGrid(TStringGrid* grid)
{
    TSystemGridPage* page = PageOf(grid);
    if (!page) return;
    grid->SetVisible(page->Shown());
    if (!page->Shown()) EnableChannelMenu(false);
}

void TFrm_Sys_Editor::LoadRows()
{
    // The open editor points at a cell whose row is about to be replaced. Its text is dropped, not
    // stored, so a caller that wants to keep it must commit the input first.
    EndCellEdit(false);
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) grid->Hide();
    M_E_SelectAllChannels->SetEnabled(false);
    const int index = TabControl1->TabIndex();
    // The tab index is checked against the group count because it is used below as an index into
    // the group vectors. With 3 groups, 0 to 2 pass, while -1 and 3 count as no tab.
    const bool hasTab = System && index >= 0 && index < GroupCount(*System);
    const bool canAdd = hasTab && CanAddChannel(*System);
    // A RACE system has its own button for new channels; the menu item serves both cases and gets
    // the same state.
    TButton* newChannel = System && System->Type == "RACE" ? SpeedButton4 : Btn_NCH;
    newChannel->SetEnabled(canAdd);
    M_E_NewChannel->SetEnabled(canAdd);
    CurrentGrid = GridOfType();
    TSystemGridPage* page = CurrentPage();
    if (!page) return;
    if (!hasTab) {
        // Without this, the rows of the group shown before would stay in the model after its tab
        // is gone.
        page->Clear();
        return;
    }
    if (HasChannelGroups(*System))
        page->LoadChannels(*System->ChannelGroups[static_cast<size_t>(index)]);
    else
        page->LoadTgids(*System->TalkGroups[static_cast<size_t>(index)]);
    CurrentGrid->SetVisible(page->Shown());
    M_E_SelectAllChannels->SetEnabled(page->Shown());
}

void TFrm_Sys_Editor::AddChannel()
{
    if (!System || TabControl1->TabIndex() < 0) return;
    // Committed before the row is added, so that a refused entry stops the command while the focus
    // is still on the faulty field.
    if (!CommitInput()) return;
    M_E_SelectAllChannels->SetEnabled(true);
    Modified = true;
    CurrentGrid = GridOfType();
    TSystemGridPage* page = CurrentPage();
    if (!page) return;
    page->AddRow();
    // The grid is hidden while its group is empty, and a hidden control cannot take the focus, so
    // Show comes before SetFocus.
    CurrentGrid->Show();
    CurrentGrid->SetFocus();
    RenumberGrids();
}

void TFrm_Sys_Editor::Btn_NCHaClick(TObject*) { AddChannel(); }

// Renumbers the three pages, not just the shown one, and marks the system as changed. For that
// reason it belongs after edits and not in loading; LoadRows does not call it.
void TFrm_Sys_Editor::RenumberGrids()
{
    for (TSystemGridPage* page : {page1_.get(), page2_.get(), page3_.get()}) page->Renumber();
    Modified = true;
}

void TFrm_Sys_Editor::SG_RowMoved(TObject* sender, int from, int to)
{
    // The page follows the move first, so that the numbering afterwards runs over the new row
    // order.
    if (TSystemGridPage* page = PageOf(dynamic_cast<TStringGrid*>(static_cast<TComponent*>(sender))))
        page->RowMoved(from, to);
    RenumberGrids();
}

// In-place editing.

void TFrm_Sys_Editor::EditCell(TEdit* edit, TStringGrid* grid, int row, int col, const AnsiString& text)
{
    ComboBox2->Hide();
    (edit == Edit1 ? Edit2 : Edit1)->Hide();
    // SetText can raise OnChange, which leads to EditChange; the flag marks this text as the
    // program's, so the typing rules do not apply to it.
    loading_ = true;
    edit->SetText(text);
    loading_ = false;
    // The starting text becomes the last accepted one, so the first change the user makes is
    // compared with this cell and not with the one edited before.
    previousText_ = text;
    CellEditor.Key = 0;
    StartCellEdit(CellEditor, edit, grid, col, row);
}

void TFrm_Sys_Editor::EditCellCombo(TStringGrid* grid, int row, int col)
{
    Edit1->Hide();
    Edit2->Hide();
    // The grid must be one of the three: the page is used here without a test.
    const TColumnKind kind = ColumnKindAt(PageOf(grid)->Kind(), col);
    CellEditor.Key = 0;
    StartCellCombo(CellEditor, grid, ComboBox2, col, row, PickListOf(kind));
    // The index refers to the pick list of this column, so it is set after StartCellCombo has been
    // given that list.
    ComboBox2->SetItemIndex(PickIndexOf(kind, grid->Cells(col, row)));
}

// Closes the in-place editor without storing anything; the exit handlers store before they call
// it. With moveOn the ending key is left for CellEditorFinish, otherwise it is cleared.
void TFrm_Sys_Editor::EndCellEdit(bool moveOn)
{
    // Both pointers are copied first because detaching clears the editor's control. Hiding the
    // control can raise its exit handler, which then finds no open editor and returns instead of
    // storing the text a second time.
    TControl* control = CellEditor.Control;
    TStringGrid* grid = CellEditor.Grid;
    CellEditorDetach(CellEditor);
    if (!control) return;
    control->Hide();
    if (moveOn && grid)
        CellEditorFinish(CellEditor, grid);
    else
        CellEditor.Key = 0;
}

void TFrm_Sys_Editor::GridChanged() { Modified = true; }

// Starts the action of the current cell's column; Space comes here too. Row 0 and column 0 are
// headers and are ignored. Reaching the end marks the system as changed, even if an editor has
// only just been opened.
void TFrm_Sys_Editor::StringGridDblClick(TObject* sender)
{
    auto* grid = dynamic_cast<TStringGrid*>(static_cast<TComponent*>(sender));
    TSystemGridPage* page = PageOf(grid);
    if (!page || suppressDblClick_ || !page->Shown()) return;
    const int col = grid->Col();
    const int row = grid->Row();
    if (row < 1 || col < 1) return;
    const TGridKind kind = page->Kind();
    const TColumnKind column = ColumnKindAt(kind, col);
    const AnsiString cell = grid->Cells(col, row);
    switch (CellActionOf(column)) {
    case TCellAction::Text:
        EditCell(kind == TGridKind::Tgids ? Edit2 : Edit1, grid, row, col, EditorTextOf(kind, column, cell));
        break;
    case TCellAction::Toggle:
        // The lockout depends on the tone in the same row, so that tone cell decides whether the
        // toggle is allowed. A refused toggle returns before the change mark.
        if (column == TColumnKind::ToneLockout &&
            !CanToggleToneLockout(grid->Cells(ColumnOf(kind, TColumnKind::Tone), row)))
            return;
        grid->SetCell(col, row, ToggledCell(column, cell));
        break;
    case TCellAction::PickList: EditCellCombo(grid, row, col); break;
    case TCellAction::Tone:
        // The answer arrives later through ToneSelected, so the cell is remembered here, together
        // with the lockout column that the answer may also change.
        ToneCol = col;
        ToneRow = row;
        ToneLockoutCol = ColumnOf(kind, TColumnKind::ToneLockout);
        if (!Frm_set_tone) return;
        Frm_set_tone->OnToneSelected = [this](const AnsiString& tone) { ToneSelected(tone); };
        Frm_set_tone->ShowTone(cell);
        toneDialogOpen_ = true;
        // The editor stays disabled until ToneSelected, which keeps the remembered row and column
        // valid. Meanwhile toneDialogOpen_ makes the exit and close handlers raise the dialog
        // instead of closing.
        SetEnabled(false);
        Frm_set_tone->Show();
        break;
    case TCellAction::None: return;
    }
    GridChanged();
}

void TFrm_Sys_Editor::StringGridKeyPress(TObject* sender, char& key)
{
    auto* grid = dynamic_cast<TStringGrid*>(static_cast<TComponent*>(sender));
    TSystemGridPage* page = PageOf(grid);
    if (!page) return;
    if (key == '\r') {
        key = 0;
        return;
    }
    if (key == ' ') {
        key = 0;
        StringGridDblClick(sender);
        return;
    }
    const unsigned char code = static_cast<unsigned char>(key);
    // Codes 33 to 127 start an edit in a text column. The typed character replaces the old
    // content: "7" (code 55) on a cell holding "123" opens the editor with "7", while a double
    // click opens it with the cell's own text.
    if (code < 33 || code > 127 || !page->Shown() || grid->Row() < 1) return;
    const TColumnKind column = ColumnKindAt(page->Kind(), grid->Col());
    if (CellActionOf(column) != TCellAction::Text) return;
    const AnsiString text(1, key);
    key = 0;
    EditCell(page->Kind() == TGridKind::Tgids ? Edit2 : Edit1, grid, grid->Row(), grid->Col(), text);
    GridChanged();
}

void TFrm_Sys_Editor::StringGridKeyDown(TObject* sender, WORD& key, TShiftState shift)
{
    auto* grid = dynamic_cast<TStringGrid*>(static_cast<TComponent*>(sender));
    if (!grid) return;
    // Worked out before GridKeyDown, which is handed the key and may change it. Delete with Shift,
    // Alt or Ctrl does not count as clearing cells.
    const bool clears = key == VK_DELETE && !shift.Shift && !shift.Alt && !shift.Ctrl;
    switch (GridKeyDown(*grid, key, shift)) {
    case gkLeaveBackward: SelectPreviousControl(*grid); break;
    case gkLeaveForward: SelectNextControl(*grid); break;
    default: break;
    }
    if (clears) GridChanged();
}

void TFrm_Sys_Editor::StringGridMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)
{
    if (auto* grid = dynamic_cast<TStringGrid*>(static_cast<TComponent*>(sender)))
        suppressDblClick_ = GridMouseDown(*grid, button, shift, x, y);
}

void TFrm_Sys_Editor::StringGridEnter(TObject*) { EnableChannelMenu(true); }

void TFrm_Sys_Editor::StringGridExit(TObject* sender)
{
    auto* grid = dynamic_cast<TStringGrid*>(static_cast<TComponent*>(sender));
    InputValid = true;
    EnableChannelMenu(false);
    if (!grid) return;
    // Leaving a visible grid turns Paste off. With the grid hidden, Paste stays available if rows
    // were copied, since M_E_PasteClick can fill an empty group.
    M_E_Paste->SetEnabled(!grid->Visible() && !RowClipboard.empty());
    M_E_SelectAllChannels->SetEnabled(grid->Visible());
    // Opening an in-place editor keeps the selection the editor acts on.
    if (!CellEditor.Control) GridResetSelection(grid->Model());
}

void TFrm_Sys_Editor::SG_ED_Enter(TObject* sender)
{
    // Also runs when SG_EDExit returns the focus after a refusal, so the key of the failed attempt
    // is forgotten and the refused text becomes the base for further typing.
    CellEditor.Key = 0;
    if (auto* edit = dynamic_cast<TEdit*>(static_cast<TComponent*>(sender))) previousText_ = edit->Text();
}

void TFrm_Sys_Editor::SG_EDKeyPress(TObject* sender, char& key)
{
    if (key != '\r' && key != 27 && key != '\t') return;
    if (static_cast<TComponent*>(sender) != CellEditor.Control || !CellEditor.Grid) return;
    // The key is stored before the focus moves, because SetFocus runs SG_EDExit, which reads it to
    // tell Esc from Enter and Tab.
    CellEditor.Key = key;
    key = 0;
    CellEditor.Grid->SetFocus();
    // Refused: the editor keeps the focus and stays open.
    if (CellEditor.Control) CellEditor.Key = 0;
}

void TFrm_Sys_Editor::SG_EDExit(TObject* sender)
{
    auto* edit = dynamic_cast<TEdit*>(static_cast<TComponent*>(sender));
    if (!edit || edit != CellEditor.Control || !CellEditor.Grid) return;
    InputValid = true;
    // Esc (27) skips the check and leaves the cell as it was. Enter, Tab and a plain loss of
    // focus, where the key is 0, check the text and store it.
    if (CellEditor.Key != 27) {
        const TColumnKind column = ColumnKindAt(PageOf(CellEditor.Grid)->Kind(), CellEditor.Col);
        const TCellCheckResult result = CheckTypedCell(column, edit->Text(), EditTextFits(*edit));
        if (result.Outcome == TCellCheck::Refuse) {
            ShowMessage(result.Error);
            // CommitInput returns this flag, so a refused cell also stops the save, print, close
            // or row command that asked for the commit.
            InputValid = false;
            CellEditor.Key = 0;
            edit->SetFocus();
            return;
        }
        if (result.Outcome == TCellCheck::Store && CellEditor.Grid->Cells(CellEditor.Col, CellEditor.Row) != result.Cell) {
            CellEditor.Grid->SetCell(CellEditor.Col, CellEditor.Row, result.Cell);
            GridChanged();
        }
    }
    EndCellEdit(true);
}

void TFrm_Sys_Editor::SG_CB_KeyPress(TObject* sender, char& key)
{
    if (key != '\r' && key != 27 && key != '\t') return;
    if (static_cast<TComponent*>(sender) != CellEditor.Control || !CellEditor.Grid) return;
    CellEditor.Key = key;
    // The choice is noted before the list closes and the focus moves; SG_CB_Exit puts it back when
    // Tab ended the edit.
    if (key == '\t') ComboTabIndex = ComboBox2->ItemIndex();
    key = 0;
    // An open list would keep the focus from the grid.
    ComboBox2->SetDroppedDown(false);
    CellEditor.Grid->SetFocus();
}

void TFrm_Sys_Editor::SG_CB_Exit(TObject*)
{
    if (CellEditor.Control != ComboBox2 || !CellEditor.Grid) return;
    InputValid = true;
    if (CellEditor.Key != 27) {
        if (CellEditor.Key == VK_TAB) ComboBox2->SetItemIndex(ComboTabIndex);
        const TColumnKind column = ColumnKindAt(PageOf(CellEditor.Grid)->Kind(), CellEditor.Col);
        const int index = ComboBox2->ItemIndex();
        const AnsiString cell = CellEditor.Grid->Cells(CellEditor.Col, CellEditor.Row);
        const AnsiString chosen = CellOfPick(column, index, ComboBox2->Items().Strings(index), cell);
        // Picking the value the cell already has writes nothing and does not count as a change.
        if (chosen != cell) {
            CellEditor.Grid->SetCell(CellEditor.Col, CellEditor.Row, chosen);
            GridChanged();
        }
    }
    ComboBox2->SetDroppedDown(false);
    EndCellEdit(true);
}

// The row clipboard of the Edit menu: on the visible grid.

void TFrm_Sys_Editor::M_E_CopyClick(TObject*)
{
    TStringGrid* grid = VisibleGrid();
    if (!grid || !CommitInput()) return;
    Modified = true;
    PageOf(grid)->CopyRows(RowClipboard);
    M_E_Paste->SetEnabled(!RowClipboard.empty());
}

void TFrm_Sys_Editor::M_E_CutClick(TObject* sender)
{
    TStringGrid* grid = VisibleGrid();
    if (!grid || !CommitInput()) return;
    // Copying comes first, since DeleteRows removes the same selected rows that CopyRows takes.
    M_E_CopyClick(sender);
    PageOf(grid)->DeleteRows();
    ShowGrid(grid);
    RenumberGrids();
}

void TFrm_Sys_Editor::M_E_DeleteClick(TObject*)
{
    TStringGrid* grid = VisibleGrid();
    if (!grid || !CommitInput()) return;
    Modified = true;
    PageOf(grid)->DeleteRows();
    ShowGrid(grid);
    RenumberGrids();
}

void TFrm_Sys_Editor::M_E_PasteClick(TObject*)
{
    if (RowClipboard.empty() || !CommitInput()) return;
    TStringGrid* grid = VisibleGrid();
    // Rows go in at the top of the selection: with rows 3 to 5 selected, they start at row 3.
    // Without a visible grid they go into the type's grid from row 1, just below the header,
    // provided a group tab exists.
    const int row = grid ? grid->Selection().Top : 1;
    if (!grid) {
        if (TabControl1->TabIndex() < 0) return;
        grid = GridOfType();
    }
    TSystemGridPage* page = PageOf(grid);
    if (!page) return;
    CurrentGrid = grid;
    Modified = true;
    page->InsertRows(RowClipboard, row);
    grid->Show();
    grid->SetFocus();
    EnableChannelMenu(true);
    RenumberGrids();
}

void TFrm_Sys_Editor::M_E_SelectAllChannelsClick(TObject*)
{
    TStringGrid* grid = VisibleGrid();
    if (!grid) return;
    GridSelectAll(*grid);
    EnableChannelMenu(true);
}

// The cell clipboard of the pop-up menu: on the grid of the shown page.

void TFrm_Sys_Editor::PM_SelAllClick(TObject*)
{
    if (CurrentGrid && CurrentGrid->Visible()) GridSelectAll(*CurrentGrid);
}

void TFrm_Sys_Editor::PM_CopyClick(TObject*)
{
    if (CurrentGrid && CurrentGrid->Visible()) GridCopyToClipboard(*CurrentGrid);
}

void TFrm_Sys_Editor::PM_CutClick(TObject*)
{
    if (!CurrentGrid || !CurrentGrid->Visible()) return;
    Modified = true;
    GridCutToClipboard(*CurrentGrid);
}

void TFrm_Sys_Editor::PM_PasteClick(TObject*)
{
    if (!CurrentGrid || !CurrentGrid->Visible()) return;
    Modified = true;
    AnsiString error;
    GridPasteFromClipboard(*CurrentGrid, error);
    if (!error.empty()) ShowMessage(error);
}

void TFrm_Sys_Editor::PM_DelClick(TObject*)
{
    if (!CurrentGrid || !CurrentGrid->Visible()) return;
    Modified = true;
    GridClearSelection(*CurrentGrid);
}

// Called by the tone dialog with its answer. It releases the editor, then writes the tone and its
// lockout to the cells remembered by StringGridDblClick.
void TFrm_Sys_Editor::ToneSelected(const AnsiString& tone)
{
    toneDialogOpen_ = false;
    // The window is enabled before the dialog hides and before the grid asks for the focus,
    // because a disabled window cannot take it.
    SetEnabled(true);
    if (Frm_set_tone) Frm_set_tone->Hide();
    TStringGrid* grid = CurrentGrid;
    if (!grid) return;
    AnsiString toneCell = grid->Cells(ToneCol, ToneRow);
    AnsiString lockoutCell = grid->Cells(ToneLockoutCol, ToneRow);
    // The answer is applied to copies of both cells; if either differs, the two are written back
    // together.
    ApplyToneAnswer(tone, toneCell, lockoutCell);
    if (toneCell != grid->Cells(ToneCol, ToneRow) || lockoutCell != grid->Cells(ToneLockoutCol, ToneRow)) {
        grid->SetCell(ToneCol, ToneRow, toneCell);
        grid->SetCell(ToneLockoutCol, ToneRow, lockoutCell);
        GridChanged();
    }
    grid->SetFocus();
    // StringGridExit may have reset the selection when the grid lost the focus, so the edited cell
    // is made current again.
    grid->Model().SetCurrentCell(ToneCol, ToneRow);
}
