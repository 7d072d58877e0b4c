// The system editor's hand-back: close, save and print through the editor host, help and the
// About box, the trunk option dialog of the type, and the dialogs' results.

#include "editors/EditorHost.h"
#include "editors/forms/EDACS_Options.h"
#include "editors/forms/LTR_Options.h"
#include "editors/forms/Motorola_Options.h"
#include "editors/forms/System_Editor.h"
#include "editors/forms/Tone_Selection.h"
#include "model/ModelTables.h"
#include "model/SystemReport.h"
#include "platform/qt/Dialogs.h"

bool TFrm_Sys_Editor::CommitInput()
{
    InputValid = true;
    // A grid's own exit check only resets its selection, which the row commands act on.
    TControl* focused = ActiveControl();
    if (focused == StringGrid1 || focused == StringGrid2 || focused == StringGrid3) return true;
    if (!CommitFocusedControl()) return false;
    return InputValid;
}

bool TFrm_Sys_Editor::CloseEditor()
{
    if (!System) return true;
    SaveSystemInfo(System.get());
    if (CurrentEditorHost() && !CurrentEditorHost()->CloseSystemEditor(SystemName, System.get(), Modified)) {
        System->ScannerName = SystemName;
        return false;
    }
    EndCellEdit(false);
    RowClipboard.clear();
    System.reset();
    return true;
}

void TFrm_Sys_Editor::M_F_ExitClick(TObject*)
{
    // The tone dialog writes into a cell of this editor when it ends.
    if (toneDialogOpen_) {
        if (Frm_set_tone) Frm_set_tone->BringToFront();
        return;
    }
    if (!CommitInput()) return;
    if (CloseEditor() && !CurrentEditorHost()) Hide();
}

void TFrm_Sys_Editor::FormClose(TObject*, TCloseAction& action)
{
    action = TCloseAction::caNone;
    if (toneDialogOpen_) {
        if (Frm_set_tone) Frm_set_tone->BringToFront();
        return;
    }
    if (!CommitInput()) return;
    for (TForm* dialog : {static_cast<TForm*>(Frm_EDACS), static_cast<TForm*>(Frm_LTR), static_cast<TForm*>(Frm_MOT)}) {
        if (!dialog || !dialog->Visible()) continue;
        dialog->SetWindowState(TWindowState::wsNormal);
        dialog->BringToFront();
        ShowMessage("Please close Trunk Option window");
        return;
    }
    if (CloseEditor()) action = TCloseAction::caHide;
}

void TFrm_Sys_Editor::M_F_SaveClick(TObject*)
{
    if (!System || !CommitInput()) return;
    SaveSystemInfo(System.get());
    // The host says whether the file was written; a cancelled or failed save keeps the changes
    // marked.
    if (!CurrentEditorHost() || !CurrentEditorHost()->AskSaveSystem(SystemName, System.get())) return;
    SetCaption("System Editor - " + SystemName);
    Modified = false;
}

void TFrm_Sys_Editor::M_F_PrintClick(TObject*)
{
    if (!System || !CommitInput()) return;
    TKALD_system copy;
    copy.Assign(*System);
    SaveSystemInfo(&copy);
    TStringList lines;
    lines.Add("System File Name = " + SystemName);
    lines.Add("");
    BuildSystemReport(copy, lines);
    if (CurrentEditorHost()) CurrentEditorHost()->PrintLines(lines);
}

void TFrm_Sys_Editor::M_H_ContentsClick(TObject*)
{
    if (CurrentEditorHost()) CurrentEditorHost()->ShowHelp();
}

void TFrm_Sys_Editor::M_H_AboutKALDClick(TObject*)
{
    if (CurrentEditorHost()) CurrentEditorHost()->ShowAbout();
}

void TFrm_Sys_Editor::FormShow(TObject*) { M_H_AboutKALD->SetCaption("About " + ModelName() + "_KALD"); }

void TFrm_Sys_Editor::Btn_T_OptionClick(TObject*)
{
    if (!System) return;
    const auto closed = [this](bool changed) { TrunkOptionsClosed(changed); };
    if (System->IsMotorola()) {
        if (!Frm_MOT) return;
        Frm_MOT->Show();
        Frm_MOT->LoadSystem(System.get(), closed);
    } else if (System->IsEdacs()) {
        if (!Frm_EDACS) return;
        Frm_EDACS->Show();
        Frm_EDACS->LoadSystem(System.get(), closed);
    } else {
        if (!Frm_LTR) return;
        Frm_LTR->Show();
        Frm_LTR->LoadSystem(System.get(), closed);
    }
    ++OpenTrunkDialogs;
    Btn_T_Option->SetEnabled(false);
    M_F_TrunkOption->SetEnabled(false);
    M_F_Exit->SetEnabled(false);
}

void TFrm_Sys_Editor::TrunkOptionsClosed(bool changed)
{
    Modified = Modified || changed;
    OpenTrunkDialogs = std::max(OpenTrunkDialogs - 1, 0);
    Btn_T_Option->SetEnabled(true);
    M_F_TrunkOption->SetEnabled(true);
    M_F_Exit->SetEnabled(true);
    // The fleet map can turn a Type 1 code into Type 2 and back.
    ShowSystemType(System.get());
}

void TFrm_Sys_Editor::FormDestroy(TObject*)
{
    // The pop-up menu may go before the grids that show it.
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) grid->SetPopupMenu(nullptr);
    System.reset();
    RowClipboard.clear();
}
