// The Systems page's rename in place: the hidden "Edit" controls lay the edit Edit6 over the
// current entry of the configuration's list; the name is checked when the edit is left.

#include "editors/forms/Edit_Config.h"
#include "platform/qt/Dialogs.h"

void TFrm_Edit_Config::Button11Click(TObject*)
{
    TSystemsPage& page = session_.Pages.Systems;
    Systems->Pull(page);
    AnsiString text;
    // A refused start returns before any control is touched, so the list stays enabled and the
    // edit hidden.
    if (!page.StartRename(text, [this](const AnsiString& message) { Message(message); })) return;
    TListBox* list = Systems->ListBox3;
    const TRect entry = list->ItemRect(page.Configured.ItemIndex);
    TEdit* edit = Systems->Edit6;
    // The entry's rectangle is relative to the list, so the list's position is added. An entry
    // from 0 to 100 gives an edit 98 wide, starting 1 pixel in.
    edit->SetBounds(list->Left() + entry.Left + 1, list->Top() + entry.Top, entry.Right - entry.Left - 2,
                    entry.Bottom - entry.Top);
    edit->SetText(text);
    edit->Show();
    edit->SetFocus();
    // Disabled so that the current entry cannot be changed by hand while its name is being edited.
    list->SetEnabled(false);
}

void TFrm_Edit_Config::Edit6KeyDown(TObject*, WORD& key, TShiftState)
{
    if (key != VK_RETURN && key != VK_ESCAPE) return;
    // Escape restores the entry's present name and then leaves like Enter, so Edit6Exit checks
    // that name.
    if (key == VK_ESCAPE) {
        TSystemsPage& page = session_.Pages.Systems;
        Systems->Pull(page);
        AnsiString text;
        if (page.StartRename(text, {})) Systems->Edit6->SetText(text);
    }
    key = 0;
    // A disabled list cannot take the focus, so it is enabled first.
    Systems->ListBox3->SetEnabled(true);
    Systems->ListBox3->SetFocus();
}

void TFrm_Edit_Config::Edit6Exit(TObject*)
{
    InputValid = 1;
    TEdit* edit = Systems->Edit6;
    if (!edit->Visible()) return;
    TSystemsPage& page = session_.Pages.Systems;
    Systems->Pull(page);
    AnsiString error;
    if (!page.RenameCurrent(edit->Text(), error)) {
        // The edit stays visible and takes the focus back until the name is accepted.
        InputValid = 0;
        ShowMessage(error);
        edit->SetFocus();
        return;
    }
    Systems->ListBox3->SetEnabled(true);
    Systems->Push(page);
    edit->Hide();
}
