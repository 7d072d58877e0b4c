/*
 * Holds the tone being chosen in one TToneChoice and draws the whole dialog from it. The input
 * handlers pass a control's item index to choice_ and then call ShowChoice, which sets every
 * selection, the enabled states and the OK button again. ShowTone brings in a channel's tone the
 * same way. OK and Cancel both end in Answer, which hands the text to OnToneSelected or, with no
 * handler set, hides the dialog.
 */
#include "editors/forms/Tone_Selection.h"

#include <QComboBox>

TFrm_set_tone* Frm_set_tone = nullptr;

namespace {

void FillList(TComboBox* box, const std::vector<AnsiString>& entries)
{
    box->Items().Clear();
    for (const AnsiString& entry : entries) box->Items().Add(entry);
    // The list length is set on the Qt widget itself, and is skipped if the widget is not a
    // QComboBox.
    if (auto* combo = qobject_cast<QComboBox*>(box->Widget())) combo->setMaxVisibleItems(16);
}

}  // namespace

TFrm_set_tone::TFrm_set_tone(TComponent* owner) : TForm(owner)
{
    SetCaption("Tone Setting");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(TBorderIcons::None());
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetClientSize(329, 268);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetCaption("Tone Selecton");
    GroupBox1->SetBounds(8, 8, 313, 200);
    RadioGroup1 = new TRadioGroup(GroupBox1);
    RadioGroup1->SetBounds(12, 22, 120, 166);
    for (const char* item : {"None", "Search", "DCS", "CTCSS"}) RadioGroup1->Items().Add(item);
    RadioGroup1->OnClick = Handler(this, &TFrm_set_tone::RadioGroup1Click);
    Label1 = new TLabel(GroupBox1);
    Label1->SetCaption("Code");
    Label1->SetBounds(148, 26, 150, 20);
    ComboBox2 = new TComboBox(GroupBox1);
    ComboBox2->SetStyle(TComboBoxStyle::csDropDownList);
    ComboBox2->SetBounds(148, 48, 150, 26);
    FillList(ComboBox2, TToneChoice::DcsCodes());
    Label2 = new TLabel(GroupBox1);
    Label2->SetCaption("Frequency");
    Label2->SetBounds(148, 100, 150, 20);
    ComboBox1 = new TComboBox(GroupBox1);
    ComboBox1->SetStyle(TComboBoxStyle::csDropDownList);
    ComboBox1->SetBounds(148, 122, 150, 26);
    FillList(ComboBox1, TToneChoice::CtcssTones());
    for (TComboBox* box : {ComboBox1, ComboBox2}) {
        box->OnChange = Handler(this, &TFrm_set_tone::ComboBoxChange);
        box->OnKeyPress = [this](TObject* sender, char& key) { ComboBoxKeyPress(sender, key); };
    }

    Btn_OK = new TButton(this);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetBounds(72, 222, 88, 32);
    Btn_OK->SetDefault(true);
    Btn_OK->OnClick = Handler(this, &TFrm_set_tone::Btn_OKClick);
    Btn_Cancel = new TButton(this);
    Btn_Cancel->SetCaption("Cancel");
    Btn_Cancel->SetBounds(170, 222, 88, 32);
    Btn_Cancel->SetCancel(true);
    Btn_Cancel->OnClick = Handler(this, &TFrm_set_tone::Btn_CancelClick);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    ShowChoice();
}

TFrm_set_tone::~TFrm_set_tone()
{
    // Clears the global pointer only if it names this dialog, so destroying another instance
    // leaves it intact.
    if (Frm_set_tone == this) Frm_set_tone = nullptr;
}

// Must run after each change to choice_, because one choice can affect several controls: the kind
// decides which list is enabled and whether OK can be pressed.
void TFrm_set_tone::ShowChoice()
{
    RadioGroup1->SetItemIndex(choice_.KindIndex());
    Label1->SetEnabled(choice_.DcsEnabled());
    ComboBox2->SetEnabled(choice_.DcsEnabled());
    ComboBox2->SetItemIndex(choice_.DcsIndex());
    Label2->SetEnabled(choice_.CtcssEnabled());
    ComboBox1->SetEnabled(choice_.CtcssEnabled());
    ComboBox1->SetItemIndex(choice_.CtcssIndex());
    Btn_OK->SetEnabled(choice_.CanConfirm());
}

void TFrm_set_tone::ShowTone(const AnsiString& tone)
{
    choice_.Show(tone);
    ShowChoice();
}

void TFrm_set_tone::RadioGroup1Click(TObject*)
{
    choice_.Choose(RadioGroup1->ItemIndex());
    ShowChoice();
}

void TFrm_set_tone::ComboBoxChange(TObject* sender)
{
    // Both lists share this handler, so the sender decides which part of choice_ gets the new
    // index.
    if (sender == ComboBox2) choice_.SelectDcs(ComboBox2->ItemIndex());
    if (sender == ComboBox1) choice_.SelectCtcss(ComboBox1->ItemIndex());
    ShowChoice();
}

// Enter in a list goes on to the next control, as Tab does.
void TFrm_set_tone::ComboBoxKeyPress(TObject* sender, char& key)
{
    if (key != '\r') return;
    // Clearing the key uses up the Enter, so that it only moves the focus to OK.
    key = 0;
    if (sender == ComboBox2 || sender == ComboBox1) Btn_OK->SetFocus();
}

void TFrm_set_tone::Answer(const AnsiString& tone)
{
    if (OnToneSelected) {
        // Calls a copy, so the function stays alive even if the handler replaces or clears
        // OnToneSelected while it runs. With a handler set, hiding the dialog is left to that
        // handler.
        auto handler = OnToneSelected;
        handler(tone);
    } else {
        Hide();
    }
}

void TFrm_set_tone::Btn_OKClick(TObject*)
{
    if (!choice_.CanConfirm()) return;
    Answer(GetTone());
}

void TFrm_set_tone::Btn_CancelClick(TObject*) { Answer(""); }

// Refuses every close request, so the dialog goes away only through an answer.
void TFrm_set_tone::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::caNone; }
