/*
 * Runs the name dialog that the configuration and system variants share; they differ only in texts
 * and database. Each showing starts empty. OK closes the window only when CheckEntryName accepts
 * the text, otherwise it stays open for another try.
 */
#include "app/SaveName.h"

#include "app/EntryName.h"
#include "platform/qt/Dialogs.h"

// Only the pointer to the InvalidName text is kept, so it must outlive the window; string literals
// do.
TFrm_save_name::TFrm_save_name(TComponent* owner, const TTexts& texts, TDatabaseFolder (*database)())
    : TForm(owner), invalidName_(texts.InvalidName), database_(database)
{
    SetCaption(texts.Caption);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(TBorderIcons::None());
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(300, 110);

    Label1 = new TLabel(this);
    Label1->SetBounds(16, 12, 268, 20);
    Label1->SetCaption(texts.Label);
    Edit1 = new TEdit(this);
    Edit1->SetBounds(16, 36, 268, 24);
    Edit1->SetFont(TFont{"Monospace", 0, clDefault, false, false, false});
    Button1 = new TButton(this);
    Button1->SetBounds(56, 72, 88, 28);
    Button1->SetCaption("OK");
    Button1->SetDefault(true);
    Button1->OnClick = Handler(this, &TFrm_save_name::Button1Click);
    Button2 = new TButton(this);
    Button2->SetBounds(156, 72, 88, 28);
    Button2->SetCaption("Cancel");
    Button2->SetCancel(true);
    Button2->OnClick = Handler(this, &TFrm_save_name::Button2Click);

    OnShow = Handler(this, &TFrm_save_name::FormShow);
}

void TFrm_save_name::FormShow(TObject*)
{
    Edit1->SetText("");
    Edit1->SetFocus();
}

void TFrm_save_name::Button1Click(TObject*)
{
    AnsiString name;
    // The database function is called here, not in the constructor. The checked name stays local:
    // the caller reads Edit1.
    if (CheckEntryName(database_(), Edit1->Text(), invalidName_, TExistingEntry::AskReplace, name))
        SetModalResult(mrOk);
}

void TFrm_save_name::Button2Click(TObject*) { SetModalResult(mrCancel); }
