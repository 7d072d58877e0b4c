#include "editors/forms/Edit_Config.h"

#include "editors/EditorHost.h"
#include "model/ConfigFile.h"

TFrm_Edit_Config* Frm_Edit_Config = nullptr;

TFrm_Edit_Config::TFrm_Edit_Config(TComponent* owner) : TForm(owner)
{
    SetCaption("Scanner Configuration Editor");
    OnClose = Handler(this, &TFrm_Edit_Config::FormClose);
    OnDestroy = Handler(this, &TFrm_Edit_Config::FormDestroy);
}

TFrm_Edit_Config::~TFrm_Edit_Config()
{
    if (Frm_Edit_Config == this) Frm_Edit_Config = nullptr;
}

void TFrm_Edit_Config::Start(const AnsiString& name)
{
    ConfigName = name;
    SetCaption("Scanner Configuration Editor - " + name);
    Config = std::make_unique<TKALD_config>();
}

bool TFrm_Edit_Config::OpenConfig(const AnsiString& name, const TStringList* lines)
{
    Modified = 0;
    Start(name);
    // Records the reader does not know are skipped and bad values take their defaults.
    AnsiString error;
    if (lines) ReadConfigFile(*Config, *lines, error);
    Config->ApplyDefaults();
    return true;
}

bool TFrm_Edit_Config::NewConfig(const AnsiString& name)
{
    Modified = 1;
    Start(name);
    Config->ApplyDefaults();
    return true;
}

bool TFrm_Edit_Config::CloseEditor()
{
    if (!Config || !CurrentEditorHost()) return true;
    if (!CurrentEditorHost()->CloseConfigEditor(ConfigName, Config.get(), Modified != 0)) return false;
    Config.reset();
    return true;
}

void TFrm_Edit_Config::M_ExitClick(TObject*)
{
    if (InputValid == 1) CloseEditor();
}

void TFrm_Edit_Config::FormClose(TObject*, TCloseAction& action)
{
    action = TCloseAction::caNone;
    InputValid = 1;
    if (CloseEditor()) action = TCloseAction::caHide;
}

void TFrm_Edit_Config::M_SaveClick(TObject*)
{
    if (!Config || !CurrentEditorHost()) return;
    if (!CurrentEditorHost()->AskSaveConfig(ConfigName, Config.get())) return;
    SetCaption("Scanner Configuration Editor - " + ConfigName);
    Modified = 0;
}

void TFrm_Edit_Config::FormDestroy(TObject*) { Config.reset(); }
