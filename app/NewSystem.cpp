/*
 * Collects the name and type of a new system and passes both on to the main window. Each showing
 * starts with an empty name and the first type. OK, or Enter in the name edit, sends the text
 * through CheckEntryName against the system database; a refused name leaves the window open, an
 * accepted one goes to NewSystem with its type code, and the window closes.
 */
#include "app/NewSystem.h"

#include "app/EntryName.h"
#include "app/KALD_Main.h"
#include "model/ValueText.h"

TFrm_NSys* Frm_NSys = nullptr;

namespace {

// In the order of the system type codes (SystemTypeCode).
const char* const kSystemTypeItems[] = {
    "Conventional",
    "Motorola 800MHz Type 2 Standard",
    "Motorola 800MHz Type 2 Splinter",
    "Motorola 900MHz Type 2",
    "Motorola VHF",
    "Motorola UHF",
    "Motorola 800MHz Type 1 Standard",
    "Motorola 800MHz Type 1 Splinter",
    "Motorola P25",
    "EDACS NARROW",
    "EDACS WIDE",
    "EDACS S.C.A.T.",
    "LTR",
    "Racing",
};

}  // namespace

TFrm_NSys::TFrm_NSys(TComponent* owner) : TForm(owner)
{
    SetCaption("New System name");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons{true, false, false});
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(360, 150);

    Label1 = new TLabel(this);
    Label1->SetBounds(16, 12, 120, 20);
    Label1->SetCaption("System Name");
    Edt_Sys_Name = new TEdit(this);
    Edt_Sys_Name->SetBounds(16, 36, 160, 24);
    Edt_Sys_Name->SetMaxLength(16);
    Edt_Sys_Name->OnKeyDown = Handler(this, &TFrm_NSys::Edt_Sys_NameKeyDown);
    Label2 = new TLabel(this);
    Label2->SetBounds(16, 72, 120, 20);
    Label2->SetCaption("System Type");
    ComboBox1 = new TComboBox(this);
    ComboBox1->SetBounds(120, 68, 224, 24);
    // The list takes no typed text, and FormShow preselects item 0, so the index given to
    // SystemTypeCode lies in 0 to 13: 0 is "Conventional", 13 is "Racing".
    ComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    for (const char* item : kSystemTypeItems) ComboBox1->Items().Add(item);
    Btn_OK = new TButton(this);
    Btn_OK->SetBounds(86, 110, 88, 28);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetDefault(true);
    Btn_OK->OnClick = Handler(this, &TFrm_NSys::Btn_OKClick);
    Btn_Cancel = new TButton(this);
    Btn_Cancel->SetBounds(186, 110, 88, 28);
    Btn_Cancel->SetCaption("CANCEL");
    Btn_Cancel->SetCancel(true);
    Btn_Cancel->OnClick = Handler(this, &TFrm_NSys::Btn_CancelClick);

    OnShow = Handler(this, &TFrm_NSys::FormShow);
}

TFrm_NSys::~TFrm_NSys()
{
    // Another instance may have taken over the global by now, so it is cleared only when it still
    // points here.
    if (Frm_NSys == this) Frm_NSys = nullptr;
}

void TFrm_NSys::FormShow(TObject*)
{
    Edt_Sys_Name->SetText("");
    Edt_Sys_Name->SetFocus();
    ComboBox1->SetItemIndex(0);
}

void TFrm_NSys::Btn_OKClick(TObject*)
{
    // Filled by CheckEntryName; used only after that call has returned true.
    AnsiString name;
    if (!CheckEntryName(SystemDatabase(), Edt_Sys_Name->Text(), "Please enter a valid system name",
                        TExistingEntry::Refuse, name))
        return;
    Frm_KALD->NewSystem(name, SystemTypeCode(ComboBox1->ItemIndex()));
    Close();
}

void TFrm_NSys::Btn_CancelClick(TObject*) { Close(); }

void TFrm_NSys::Edt_Sys_NameKeyDown(TObject*, WORD& key, TShiftState)
{
    if (key != VK_RETURN) return;
    // Marks Enter as consumed before OK runs, so that the default button does not answer the same
    // key press again.
    key = 0;
    Btn_OKClick(this);
}
