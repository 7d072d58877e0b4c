#include "editors/forms/TrunkOptionsForm.h"

#include "platform/qt/Dialogs.h"

void TTrunkOptionsForm::WireEnd(TButton* cancel)
{
    cancel->OnClick = Handler(this, &TTrunkOptionsForm::Btn_CancelClick);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnHide = Handler(this, &TTrunkOptionsForm::FormHide);
}

void TTrunkOptionsForm::Btn_CancelClick(TObject*)
{
    Grid->EndEdit();
    Finish(false);
}

// The close box acts as CANCEL, also while a sub-dialog is open: that one is closed as cancelled.
void TTrunkOptionsForm::FormClose(TObject* sender, TCloseAction& action)
{
    action = TCloseAction::caNone;
    Btn_CancelClick(sender);
}

void TTrunkOptionsForm::Finish(bool changed)
{
    CloseChildren();
    Report(changed, true);
}

// Hidden by anything but OK, the dialog ends as cancelled.
void TTrunkOptionsForm::FormHide(TObject*)
{
    Grid->EndEdit();
    CloseChildren();
    Report(false, false);
}

// The callback is taken before hiding, so the hide reports nothing again.
void TTrunkOptionsForm::Report(bool changed, bool hide)
{
    auto closed = std::move(closed_);
    closed_ = nullptr;
    System = nullptr;
    if (hide) Hide();
    if (closed) closed(changed);
}

bool TTrunkOptionsForm::CheckFrequencies()
{
    AnsiString error;
    if (Grid->Logic().Check(System->Type, error)) return true;
    ShowMessage(error);
    return false;
}

void TTrunkOptionsForm::ShowUnshownFrequencies(const std::vector<AnsiString>& unshown)
{
    if (unshown.empty()) return;
    AnsiString text = "Some system frequencies cannot be shown in the LCN table:";
    for (const AnsiString& line : unshown) text += "\n" + line;
    text += "\nOK stores the table as it is shown.";
    ShowMessage(text);
}
