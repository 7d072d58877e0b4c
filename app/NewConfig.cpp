/*
 * Shows a small stay-on-top dialog that asks for the name of a new configuration. The OK button
 * and the Return key both lead to Btn_OKClick, which creates the configuration through the main
 * window and closes only if the name passes CheckEntryName; otherwise the dialog stays open for
 * another try.
 */
#include "app/NewConfig.h"

#include "app/EntryName.h"
#include "app/KALD_Main.h"

TFrm_NConfig* Frm_NConfig = nullptr;

TFrm_NConfig::TFrm_NConfig(TComponent* owner) : TForm(owner)
{
    SetCaption("New Scanner Configuration");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons{true, false, false});
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(300, 110);

    Label1 = new TLabel(this);
    Label1->SetBounds(16, 12, 268, 20);
    Label1->SetCaption("Enter new Scanner Configuration Name");
    Edt_Config = new TEdit(this);
    Edt_Config->SetBounds(16, 36, 268, 24);
    Edt_Config->SetMaxLength(16);
    Edt_Config->OnKeyDown = Handler(this, &TFrm_NConfig::Edt_ConfigKeyDown);
    Btn_OK = new TButton(this);
    Btn_OK->SetBounds(56, 72, 88, 28);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetDefault(true);
    Btn_OK->OnClick = Handler(this, &TFrm_NConfig::Btn_OKClick);
    Bt_Cancel = new TButton(this);
    Bt_Cancel->SetBounds(156, 72, 88, 28);
    Bt_Cancel->SetCaption("CANCEL");
    Bt_Cancel->SetCancel(true);
    Bt_Cancel->OnClick = Handler(this, &TFrm_NConfig::Bt_CancelClick);

    OnShow = Handler(this, &TFrm_NConfig::FormShow);
}

TFrm_NConfig::~TFrm_NConfig()
{
    if (Frm_NConfig == this) Frm_NConfig = nullptr;
}

// The main window empties the name each time it shows the dialog.
void TFrm_NConfig::FormShow(TObject*) { Edt_Config->SetFocus(); }

void TFrm_NConfig::Btn_OKClick(TObject*)
{
    AnsiString name;
    if (!CheckEntryName(ConfigDatabase(), Edt_Config->Text(), "Please enter a valid configuration name",
                        TExistingEntry::Refuse, name))
        return;
    // Uses the name filled in by the check, not the raw text of the edit field.
    Frm_KALD->NewConfig(name);
    Close();
}

void TFrm_NConfig::Bt_CancelClick(TObject*) { Close(); }

void TFrm_NConfig::Edt_ConfigKeyDown(TObject*, WORD& key, TShiftState)
{
    if (key != VK_RETURN) return;
    // Marks Return as handled, so that it does not also press the default button and run
    // Btn_OKClick twice.
    key = 0;
    Btn_OKClick(this);
}
