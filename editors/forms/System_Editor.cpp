#include "editors/forms/System_Editor.h"

#include "editors/EditorHost.h"
#include "model/SystemFile.h"
#include "platform/qt/Dialogs.h"

TFrm_Sys_Editor* Frm_Sys_Editor = nullptr;

TFrm_Sys_Editor::TFrm_Sys_Editor(TComponent* owner) : TForm(owner)
{
    SetCaption("System Editor");
    OnClose = Handler(this, &TFrm_Sys_Editor::FormClose);
    OnDestroy = Handler(this, &TFrm_Sys_Editor::FormDestroy);
}

TFrm_Sys_Editor::~TFrm_Sys_Editor()
{
    if (Frm_Sys_Editor == this) Frm_Sys_Editor = nullptr;
}

void TFrm_Sys_Editor::Start(const AnsiString& name)
{
    SystemName = name;
    SetCaption("System Editor - " + name);
    System = std::make_unique<TKALD_system>();
    InputValid = true;
}

bool TFrm_Sys_Editor::OpenSystem(const AnsiString& name, const TStringList* lines)
{
    Modified = false;
    Start(name);
    AnsiString error;
    const TLogSink log = [](const AnsiString& line) {
        if (CurrentEditorHost()) CurrentEditorHost()->AddLog(line);
    };
    if (lines) ReadSystemFile(*System, *lines, error, log);
    System->ApplyTypeDefaults();
    System->ScannerName = name;
    if (!System->HasType()) {
        System.reset();
        return false;
    }
    Show();
    // A file the reader stopped in opens with what came before the bad line; saving it would
    // drop the rest, so the user is told what was not read.
    if (!error.empty()) {
        if (CurrentEditorHost()) CurrentEditorHost()->AddLog(error);
        ShowMessage(error);
    }
    return true;
}

bool TFrm_Sys_Editor::NewSystem(const AnsiString& name, const AnsiString& typeCode)
{
    Modified = true;
    Start(name);
    System->Type = typeCode;
    System->Name = name;
    System->ScannerName = name;
    System->ApplyTypeDefaults();
    Show();
    return true;
}

bool TFrm_Sys_Editor::CloseEditor()
{
    if (!System || !CurrentEditorHost()) return true;
    if (!CurrentEditorHost()->CloseSystemEditor(SystemName, System.get(), Modified)) {
        System->ScannerName = SystemName;
        return false;
    }
    System.reset();
    return true;
}

void TFrm_Sys_Editor::M_F_ExitClick(TObject*)
{
    InputValid = true;
    if (InputValid) CloseEditor();
}

void TFrm_Sys_Editor::FormClose(TObject*, TCloseAction& action)
{
    action = TCloseAction::caNone;
    InputValid = true;
    if (CloseEditor()) action = TCloseAction::caHide;
}

void TFrm_Sys_Editor::M_F_SaveClick(TObject*)
{
    if (!System || !CurrentEditorHost()) return;
    if (!CurrentEditorHost()->AskSaveSystem(SystemName, System.get())) return;
    SetCaption("System Editor - " + SystemName);
    Modified = false;
}

void TFrm_Sys_Editor::FormDestroy(TObject*) { System.reset(); }
