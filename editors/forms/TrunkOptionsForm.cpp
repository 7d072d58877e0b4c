/*
 * Connects the shared grid editor to the dialog and sees that each session ends with one report.
 * The grid, editor and menu handlers only pass their events on to Grid. OK and CANCEL end through
 * Finish, any other hide through FormHide, and both reach Report, which gives up closed_ and
 * System before it calls back.
 */
#include "editors/forms/TrunkOptionsForm.h"

#include "editors/forms/GridCellEditor.h"
#include "platform/qt/Dialogs.h"

// Has to run before the other handlers can fire, since they use Grid without a check. The plain
// pointers only repeat the controls Grid built.
void TTrunkOptionsForm::MakeGrid(int maxLength, bool rightClickSelects)
{
    Grid = std::make_unique<TTrunkGridEditor>(this, maxLength, rightClickSelects);
    SG_sysfreq = Grid->SG_sysfreq;
    Edit1 = Grid->Edit1;
    PM_Grid = Grid->PM_Grid;
    SG_sysfreq->OnDblClick = Handler(this, &TTrunkOptionsForm::SG_DblClick);
    SG_sysfreq->OnKeyDown = Handler(this, &TTrunkOptionsForm::SG_sysfreqKeyDown);
    SG_sysfreq->OnDrawCell = Handler(this, &TTrunkOptionsForm::SG_DrawCell);
    Edit1->OnEnter = Handler(this, &TTrunkOptionsForm::SG_ED_Enter);
    Edit1->OnExit = Handler(this, &TTrunkOptionsForm::Edit1Exit);
    PM_Grid->Items(0)->OnClick = Handler(this, &TTrunkOptionsForm::PM_SelAllClick);
    PM_Grid->Items(1)->OnClick = Handler(this, &TTrunkOptionsForm::PM_CopyClick);
    PM_Grid->Items(2)->OnClick = Handler(this, &TTrunkOptionsForm::PM_CutClick);
    PM_Grid->Items(3)->OnClick = Handler(this, &TTrunkOptionsForm::PM_PasteClick);
    PM_Grid->Items(4)->OnClick = Handler(this, &TTrunkOptionsForm::PM_DelClick);
}

void TTrunkOptionsForm::SG_DblClick(TObject*) { Grid->DblClick(); }
void TTrunkOptionsForm::SG_sysfreqKeyDown(TObject*, WORD& key, TShiftState shift) { Grid->KeyDown(key, shift); }

void TTrunkOptionsForm::SG_DrawCell(TObject*, int col, int row, TRect rect, TGridDrawState state)
{
    DrawGridCell(SG_sysfreq, col, row, rect, state);
}

void TTrunkOptionsForm::SG_ED_Enter(TObject*) { Grid->EditorEnter(); }
void TTrunkOptionsForm::Edit1Exit(TObject*) { Grid->EditorExit(); }
void TTrunkOptionsForm::PM_SelAllClick(TObject*) { Grid->SelectAll(); }
void TTrunkOptionsForm::PM_CopyClick(TObject*) { Grid->Copy(); }
void TTrunkOptionsForm::PM_CutClick(TObject*) { Grid->Cut(); }
void TTrunkOptionsForm::PM_PasteClick(TObject*) { Grid->Paste(); }
void TTrunkOptionsForm::PM_DelClick(TObject*) { Grid->Delete(); }

void TTrunkOptionsForm::WireEnd(TButton* cancel)
{
    cancel->OnClick = Handler(this, &TTrunkOptionsForm::Btn_CancelClick);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnHide = Handler(this, &TTrunkOptionsForm::FormHide);
}

void TTrunkOptionsForm::Btn_CancelClick(TObject*)
{
    // Drops an open cell edit first, so that hiding the dialog does not check its text and show an
    // error.
    Grid->EndEdit();
    Finish(false);
}

// The close box acts as CANCEL, also while a sub-dialog is open: that one is closed as cancelled.
void TTrunkOptionsForm::FormClose(TObject* sender, TCloseAction& action)
{
    // The form's own closing is turned off because the cancel below already hides it.
    action = TCloseAction::caNone;
    Btn_CancelClick(sender);
}

void TTrunkOptionsForm::Finish(bool changed)
{
    CloseChildren();
    Report(changed, true);
}

// Hidden by anything but OK, the dialog ends as cancelled.
void TTrunkOptionsForm::FormHide(TObject*)
{
    Grid->EndEdit();
    CloseChildren();
    Report(false, false);
}

// The callback is taken before hiding, so the hide reports nothing again.
void TTrunkOptionsForm::Report(bool changed, bool hide)
{
    // After OK, Report(true, true) hides the dialog, FormHide calls Report(false, false), and that
    // finds no callback; only then does the first call report true.
    auto closed = std::move(closed_);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
    closed_ = nullptr;
    System = nullptr;
    if (hide) Hide();
    if (closed) closed(changed);
}

// Needs System to be set, so it must run before Finish, which clears it.
bool TTrunkOptionsForm::CheckFrequencies()
{
    AnsiString error;
    if (Grid->Logic().Check(System->Type, error)) return true;
    ShowMessage(error);
    return false;
}

// Shows one message with a line for each entry, and none when the list is empty.
void TTrunkOptionsForm::ShowUnshownFrequencies(const std::vector<AnsiString>& unshown)
{
    if (unshown.empty()) return;
    AnsiString text = "Some system frequencies cannot be shown in the LCN table:";
    for (const AnsiString& line : unshown) text += "\n" + line;
    text += "\nOK stores the table as it is shown.";
    ShowMessage(text);
}
