/*
 * Asks the save question in one window that serves two situations. AskSaveToDataBase and
 * AskSaveChanges set the heading and show or hide "No", then run the window modally. A button or
 * the keys N and S set the modal result, which ends ShowModal and is returned as the answer.
 */
#include "app/SaveDialog.h"

TFrm_save_dlg* Frm_save_dlg = nullptr;

TFrm_save_dlg::TFrm_save_dlg(TComponent* owner) : TForm(owner)
{
    SetCaption("Confirm");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(TBorderIcons::None());
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    // Wide enough for the panel's second line in one piece.
    SetClientSize(520, 160);

    Label1 = new TLabel(this);
    Label1->SetBounds(16, 12, 488, 20);
    Panel1 = new TGroupBox(this);
    Panel1->SetBounds(16, 40, 488, 56);
    Label2 = new TLabel(Panel1);
    Label2->SetBounds(8, 6, 472, 20);
    Label2->SetCaption("\"Save\" will replace the current file.");
    Label3 = new TLabel(Panel1);
    Label3->SetBounds(8, 28, 472, 20);
    Label3->SetCaption("If you want an alternate configuration for this system, use \"Save as ...\"");

    // The reference to the member pointer lets the loop below both create the button and store it
    // in Button1 to Button4.
    struct ButtonLayout {
        TButton*& button;
        const char* caption;
        int result;
    };
    const ButtonLayout buttons[] = {
        {Button1, "Save", kSaveAnswer},
        {Button2, "Save as ...", kSaveAsAnswer},
        {Button3, "No", kNoAnswer},
        {Button4, "Cancel", kCancelAnswer},
    };
    // Steps of 104 leave 8 between buttons 96 wide: they start at 16, 120, 224 and 328.
    int left = 16;
    for (const ButtonLayout& entry : buttons) {
        entry.button = new TButton(this);
        entry.button->SetBounds(left, 112, 96, 30);
        entry.button->SetCaption(entry.caption);
        // Copied so that the handler does not depend on the table, which is gone when the
        // constructor ends.
        const int result = entry.result;
        entry.button->OnClick = [this, result](TObject*) { SetModalResult(result); };
        left += 104;
    }
    Button4->SetCancel(true);

    OnShow = Handler(this, &TFrm_save_dlg::FormShow);
    InstallShortCutHandler(*this, [this](WORD key, TShiftState shift, bool& handled) {
        FormShortCut(key, shift, handled);
    });
}

TFrm_save_dlg::~TFrm_save_dlg()
{
    if (Frm_save_dlg == this) Frm_save_dlg = nullptr;
}

int TFrm_save_dlg::AskSaveToDataBase()
{
    Label1->SetCaption("Saving to Data Base");
    // The window is reused and keeps this state, so each of the two questions has to set the
    // button's visibility itself.
    Button3->Hide();
    return ShowModal();
}

int TFrm_save_dlg::AskSaveChanges()
{
    Label1->SetCaption("Do you want to save the changes ?");
    Button3->Show();
    return ShowModal();
}

void TFrm_save_dlg::FormShow(TObject*) { Button4->SetFocus(); }

void TFrm_save_dlg::FormShortCut(WORD key, TShiftState, bool& handled)
{
    // Compared as a key code: the letter keys have the code of their capital, with or without
    // Shift.
    if (key == 'N') {
        handled = true;
        SetModalResult(kNoAnswer);
    } else if (key == 'S') {
        handled = true;
        SetModalResult(kSaveAnswer);
    }
}
