// The main window's side of the editors: opening an entry or a new name in the configuration
// or system editor, locking that list's buttons while the editor is open, and the save
// questions with the file writes when an editor saves or closes. The database files are
// written only here.

#include <functional>

#include "app/EntryName.h"
#include "app/KALD_Main.h"
#include "app/NewConfig.h"
#include "app/NewSystem.h"
#include "app/SaveCfgName.h"
#include "app/SaveDialog.h"
#include "app/SaveSysName.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/System_Editor.h"
#include "model/ConfigFile.h"
#include "model/SystemFile.h"
#include "app/Print.h"
#include "platform/qt/Dialogs.h"

namespace {

void ShowRestored(TForm* editor)
{
    editor->Show();
    if (editor->WindowState() == TWindowState::wsMinimized) editor->SetWindowState(TWindowState::wsNormal);
}

// An open editor is never started over: it would lose its edits. True when it was open; it is
// then brought back to the front.
bool RestoreIfOpen(TForm* editor)
{
    if (!editor->Visible()) return false;
    ShowRestored(editor);
    return true;
}

// The lines of the entry selected in list; false, with the message shown, when none is
// selected or the file cannot be read.
bool ReadSelectedEntry(TListBox* list, const TDatabaseFolder& database, const char* noSelectionText,
                       AnsiString& name, TStringList& lines)
{
    const int index = list->ItemIndex();
    if (index < 0) {
        ShowMessage(noSelectionText);
        return false;
    }
    name = list->Items().Strings(index);
    const AnsiString error = database.ReadLines(name, lines);
    if (error.empty()) return true;
    ShowMessage(error);
    return false;
}

// The answer of a "Save as ..." name dialog: true with the typed name after OK.
bool AskNewName(TFrm_save_name* dialog, AnsiString& name, int& result)
{
    result = dialog->ShowModal();
    if (result != mrOk) return false;
    name = dialog->Edit1->Text();
    return true;
}

using SaveEntry = std::function<bool(const AnsiString& name)>;

// "Saving to Data Base": true when the entry was written. "Save as ..." takes the new name only
// once its file is written, so the editor never names a file that does not hold its data.
bool AnswerSaveQuestion(TFrm_save_name* nameDialog, AnsiString& name, const SaveEntry& save)
{
    const int answer = Frm_save_dlg->AskSaveToDataBase();
    AnsiString newName;
    int result = 0;
    if (answer == kSaveAnswer) return save(name);
    if (answer != kSaveAsAnswer || !AskNewName(nameDialog, newName, result)) return false;
    if (!save(newName)) return false;
    name = newName;
    return true;
}

// The question on closing an editor with changes: true when it may close. Closing saves nothing
// that the user did not ask for, and a save that fails keeps the editor open with its data:
// closing it would lose the edits the user just asked to keep.
bool AnswerCloseQuestion(TFrm_save_name* nameDialog, AnsiString& name, const SaveEntry& save)
{
    AnsiString newName;
    int result = 0;
    switch (Frm_save_dlg->AskSaveChanges()) {
    case kCancelAnswer: return false;
    case kSaveAnswer: return save(name);
    case kSaveAsAnswer:
        if (AskNewName(nameDialog, newName, result)) {
            if (!save(newName)) return false;
            name = newName;
            return true;
        }
        return result != mrCancel;
    default: return true;
    }
}

// Writes the lines as the database entry name; a failed write shows its error.
bool WriteEntry(const TDatabaseFolder& database, const AnsiString& name, const TStringList& lines)
{
    const AnsiString error = database.WriteLines(name, lines);
    if (error.empty()) return true;
    ShowMessage(error);
    return false;
}

}  // namespace

void TFrm_KALD::LockConfigControls(bool locked)
{
    for (TButton* button : {Btn_New_Con, Btn_Edit_Con, Btn_Del_Con, Btn_Cp_Con, Btn_Rn_Con})
        button->SetEnabled(!locked);
    // A "New" dialog left open would otherwise start over the configuration now edited.
    if (locked && Frm_NConfig && Frm_NConfig->Visible()) Frm_NConfig->Hide();
    UpdateActionMenu();
}

void TFrm_KALD::LockSystemControls(bool locked)
{
    for (TButton* button : {Btn_New_Sys, Btn_Edit_Sys, Btn_Del_Sys, Btn_Cp_Sys}) button->SetEnabled(!locked);
    if (locked && Frm_NSys && Frm_NSys->Visible()) Frm_NSys->Hide();
    UpdateActionMenu();
}

void TFrm_KALD::Btn_Edit_ConClick(TObject*)
{
    if (RestoreIfOpen(Frm_Edit_Config)) return;
    AnsiString name;
    TStringList lines;
    if (!ReadSelectedEntry(ListBox2, ConfigDatabase(), "Please select a configuration name", name, lines)) return;
    ShowRestored(Frm_Edit_Config);
    if (Frm_Edit_Config->OpenConfig(name, &lines)) {
        ++OpenEditorCount;
        LockConfigControls(true);
    } else {
        Frm_Edit_Config->Hide();
        ShowMessage("System file is invalid or corrupted.");
    }
}

void TFrm_KALD::Btn_Edit_SysClick(TObject*)
{
    if (RestoreIfOpen(Frm_Sys_Editor)) return;
    AnsiString name;
    TStringList lines;
    if (!ReadSelectedEntry(ListBox3, SystemDatabase(), "Please select a system name", name, lines)) return;
    if (Frm_Sys_Editor->OpenSystem(name, &lines)) {
        ++OpenEditorCount;
        LockSystemControls(true);
    } else {
        Frm_Sys_Editor->Hide();
        ShowMessage("System file is invalid or corrupted.");
    }
}

void TFrm_KALD::Btn_New_ConClick(TObject*)
{
    if (RestoreIfOpen(Frm_Edit_Config)) return;
    Frm_NConfig->Show();
    Frm_NConfig->Edt_Config->SetText("");
}

void TFrm_KALD::Btn_New_SysClick(TObject*)
{
    if (RestoreIfOpen(Frm_Sys_Editor)) return;
    Frm_NSys->Show();
}

void TFrm_KALD::NewConfig(const AnsiString& name)
{
    if (RestoreIfOpen(Frm_Edit_Config)) return;
    ShowRestored(Frm_Edit_Config);
    if (Frm_Edit_Config->NewConfig(name)) {
        ++OpenEditorCount;
        LockConfigControls(true);
    } else {
        Frm_Edit_Config->Hide();
        ShowMessage("System Error. Call Halvex KALD support.");
    }
}

void TFrm_KALD::NewSystem(const AnsiString& name, const AnsiString& typeCode)
{
    if (RestoreIfOpen(Frm_Sys_Editor)) return;
    if (Frm_Sys_Editor->NewSystem(name, typeCode)) {
        ++OpenEditorCount;
        LockSystemControls(true);
    } else {
        Frm_Sys_Editor->Hide();
        ShowMessage("System Error. Call Halvex KALD support.");
    }
}

bool TFrm_KALD::SaveConfig(const AnsiString& name, TKALD_config* config)
{
    TStringList lines;
    AnsiString error;
    WriteConfigFile(*config, lines, error, TFileStamp{DBTimeStamp, ProductTag, VersionText, {}});
    return WriteEntry(ConfigDatabase(), name, lines);
}

bool TFrm_KALD::SaveSystem(const AnsiString& name, TKALD_system* system)
{
    TStringList lines;
    AnsiString error;
    WriteSystemFile(*system, lines, error, TFileStamp{DBTimeStamp, ProductTag, VersionText, {}});
    return WriteEntry(SystemDatabase(), name, lines);
}

bool TFrm_KALD::AskSaveConfig(AnsiString& name, TKALD_config* config)
{
    return AnswerSaveQuestion(Frm_save_cfg_name, name, [&](const AnsiString& as) { return SaveConfig(as, config); });
}

bool TFrm_KALD::AskSaveSystem(AnsiString& name, TKALD_system* system)
{
    return AnswerSaveQuestion(Frm_save_sys_name, name, [&](const AnsiString& as) { return SaveSystem(as, system); });
}

bool TFrm_KALD::CloseConfigEditor(AnsiString& name, TKALD_config* config, bool modified)
{
    if (modified &&
        !AnswerCloseQuestion(Frm_save_cfg_name, name, [&](const AnsiString& as) { return SaveConfig(as, config); }))
        return false;
    LockConfigControls(false);
    Frm_Edit_Config->Hide();
    EditorClosed(ListBox2, name);
    return true;
}

bool TFrm_KALD::CloseSystemEditor(AnsiString& name, TKALD_system* system, bool modified)
{
    if (modified &&
        !AnswerCloseQuestion(Frm_save_sys_name, name, [&](const AnsiString& as) { return SaveSystem(as, system); }))
        return false;
    LockSystemControls(false);
    Frm_Sys_Editor->Hide();
    EditorClosed(ListBox3, name);
    return true;
}

void TFrm_KALD::EditorClosed(TListBox* list, const AnsiString& name)
{
    if (PageControl1->ActivePage() == TabSheet2) {
        RefreshDatabaseLists();
        list->SetItemIndex(list->Items().IndexOf(name));
        if (Visible()) list->SetFocus();
    }
    if (OpenEditorCount > 0) --OpenEditorCount;
    if (OpenEditorCount == 0) {
        Btn_Exit->SetEnabled(true);
        M_F_Exit->SetEnabled(true);
    }
    UpdateActionMenu();
}

TDatabaseFolder TFrm_KALD::ConfigDatabaseFolder() const { return ConfigDatabase(); }

TDatabaseFolder TFrm_KALD::SystemDatabaseFolder() const { return SystemDatabase(); }

void TFrm_KALD::PrintLines(const TStringList& lines)
{
    if (P_Print) P_Print->PrintLines(&lines);
}

void TFrm_KALD::ShowHelp() { M_H_ContentsClick(nullptr); }

void TFrm_KALD::ShowAbout() { M_H_About_KALDClick(nullptr); }
