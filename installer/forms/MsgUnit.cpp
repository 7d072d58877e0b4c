/*
 * Lays out the confirmation box and turns its two buttons into modal results. The label starts
 * with a text for the system the flow found, and ShowMsgDialog replaces it before showing the box;
 * the clicked button's result is what ShowModal returns there.
 */
#include "installer/forms/MsgUnit.h"

#include "installer/InstallFlow.h"
#include "installer/forms/InstallEntry.h"
#include "platform/qt/Dialogs.h"

TMsgDialog* MsgDialog = nullptr;

TMsgDialog::TMsgDialog(TComponent* owner) : TForm(owner)
{
    SetCaption("Windows Installer");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(445, 180);

    Msg = new TLabel(this);
    Msg->SetBounds(12, 0, 421, 129);
    Msg->SetFont(TFont{"Arial", 16, clDefault, false, false, false});
    Msg->SetAlignment(TAlignment::taCenter);
    Msg->SetWordWrap(true);

    YesBtn = new TButton(this);
    // The buttons are centred as a pair: 124 left of OK and 124 right of Cancel (445 - 231 - 90).
    YesBtn->SetBounds(124, 138, 90, 30);
    YesBtn->SetCaption("OK");
    YesBtn->SetDefault(true);
    YesBtn->OnClick = Handler(this, &TMsgDialog::YesBtnClick);

    NOBtn = new TButton(this);
    NOBtn->SetBounds(231, 138, 90, 30);
    NOBtn->SetCaption("Cancel");
    NOBtn->SetCancel(true);
    NOBtn->OnClick = Handler(this, &TMsgDialog::NOBtnClick);

    OnCreate = Handler(this, &TMsgDialog::FormCreate);
}

TMsgDialog::~TMsgDialog()
{
    if (MsgDialog == this) MsgDialog = nullptr;
}

void TMsgDialog::FormCreate(TObject*)
{
    // Without a flow the text is built from an empty system name.
    Msg->SetCaption(MsgDialogInitialText(InstallForm ? InstallForm->OSName() : AnsiString()));
}

void TMsgDialog::YesBtnClick(TObject*) { SetModalResult(mrOk); }

void TMsgDialog::NOBtnClick(TObject*) { SetModalResult(mrCancel); }
