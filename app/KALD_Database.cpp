// The main window's "Data Base" page: the configuration and system lists of the two database
// folders with Delete, Copy and the inline Rename, the Action menu and the lists' keys. The
// file work itself is TDatabaseFolder's (model/DatabaseFolder.h).

#include <algorithm>

#include "app/EntryName.h"
#include "app/KALD_Main.h"
#include "model/DatabaseFolder.h"
#include "platform/qt/Dialogs.h"

namespace {

constexpr const char* kSelectConfiguration = "Please select a configuration name";
constexpr const char* kSelectSystem = "Please select a system name";

}  // namespace

void TFrm_KALD::CreateActionMenu()
{
    M_F_Import = new TMenuItem(M_File, "Import");
    M_F_Import->SetVisible(false);
    M_F_Import->OnClick = Handler(this, &TFrm_KALD::M_F_ImportClick);

    M_Action = new TMenuItem(MainMenu1, "&Action");
    M_A_Undo = new TMenuItem(M_Action, "Undo");
    M_A_Undo->SetVisible(false);
    M_A_Undo->SetEnabled(false);
    M_A_New = new TMenuItem(M_Action, "New");
    M_A_New->OnClick = Handler(this, &TFrm_KALD::M_A_NewClick);
    M_A_Edit = new TMenuItem(M_Action, "Edit");
    M_A_Edit->OnClick = Handler(this, &TFrm_KALD::M_A_EditClick);
    M_A_Delete = new TMenuItem(M_Action, "Delete");
    M_A_Delete->OnClick = Handler(this, &TFrm_KALD::M_A_DeleteClick);
    M_A_Copy = new TMenuItem(M_Action, "Copy");
    M_A_Copy->OnClick = Handler(this, &TFrm_KALD::M_A_CopyClick);
    M_A_Rename = new TMenuItem(M_Action, "Rename");
    M_A_Rename->OnClick = Handler(this, &TFrm_KALD::M_A_RenameClick);
    for (TMenuItem* item : {M_A_New, M_A_Edit, M_A_Delete, M_A_Copy, M_A_Rename}) item->SetEnabled(false);
}

void TFrm_KALD::CreateDatabasePage()
{
    struct Half {
        TGroupBox*& box;
        const char* caption;
        int left;
        TListBox*& list;
        TEdit*& edit;
    };
    const Half halves[] = {
        {GroupBox2, "Scanner Configuration", 8, ListBox2, Edit1},
        {GroupBox3, "System Data Base", 292, ListBox3, Edit2},
    };
    for (const Half& half : halves) {
        half.box = new TGroupBox(TabSheet2);
        half.box->SetBounds(half.left, 8, 276, 400);
        half.box->SetCaption(half.caption);
        half.list = new TListBox(half.box);
        half.list->SetBounds(8, 22, 260, 320);
        half.list->SetSorted(true);
        // Over the list, hidden until a rename starts.
        half.edit = new TEdit(half.box);
        half.edit->SetBorderStyle(TBorderStyle::bsNone);
        half.edit->Hide();
        half.edit->OnKeyPress = Handler(this, &TFrm_KALD::EditKeyPress);
    }
    ListBox2->OnDblClick = Handler(this, &TFrm_KALD::ListBox2DblClick);
    ListBox2->OnEnter = Handler(this, &TFrm_KALD::ListBox2Enter);
    ListBox2->OnKeyDown = Handler(this, &TFrm_KALD::ListBox2KeyDown);
    ListBox2->OnKeyPress = Handler(this, &TFrm_KALD::ListBox2KeyPress);
    ListBox3->OnDblClick = Handler(this, &TFrm_KALD::ListBox3DblClick);
    ListBox3->OnEnter = Handler(this, &TFrm_KALD::ListBox3Enter);
    ListBox3->OnKeyDown = Handler(this, &TFrm_KALD::ListBox3KeyDown);
    ListBox3->OnKeyPress = Handler(this, &TFrm_KALD::ListBox3KeyPress);
    Edit1->OnExit = Handler(this, &TFrm_KALD::Edit1Exit);
    Edit1->OnKeyDown = Handler(this, &TFrm_KALD::Edit1KeyDown);
    Edit2->OnExit = Handler(this, &TFrm_KALD::Edit2Exit);
    Edit2->OnKeyDown = Handler(this, &TFrm_KALD::Edit2KeyDown);

    struct ButtonLayout {
        TButton*& button;
        TGroupBox* box;
        const char* caption;
        int slot;
        TNotifyMethod handler;
    };
    const ButtonLayout buttons[] = {
        {Btn_New_Con, GroupBox2, "New", 0, &TFrm_KALD::Btn_New_ConClick},
        {Btn_Edit_Con, GroupBox2, "Edit", 1, &TFrm_KALD::Btn_Edit_ConClick},
        {Btn_Del_Con, GroupBox2, "Delete", 2, &TFrm_KALD::Btn_Del_ConClick},
        {Btn_Cp_Con, GroupBox2, "Copy", 3, &TFrm_KALD::Btn_Cp_ConClick},
        {Btn_Rn_Con, GroupBox2, "Rename", 4, &TFrm_KALD::Btn_Rn_ConClick},
        {Btn_New_Sys, GroupBox3, "New", 0, &TFrm_KALD::Btn_New_SysClick},
        {Btn_Edit_Sys, GroupBox3, "Edit", 1, &TFrm_KALD::Btn_Edit_SysClick},
        {Btn_Del_Sys, GroupBox3, "Delete", 2, &TFrm_KALD::Btn_Del_SysClick},
        {Btn_Cp_Sys, GroupBox3, "Copy", 3, &TFrm_KALD::Btn_Cp_SysClick},
    };
    // Each slot as wide as its caption needs, so "Rename" is not cut.
    static constexpr int kSlotLeft[] = {8, 55, 102, 157, 208};
    static constexpr int kSlotWidth[] = {44, 44, 52, 48, 58};
    for (const ButtonLayout& entry : buttons) {
        entry.button = new TButton(entry.box);
        entry.button->SetBounds(kSlotLeft[entry.slot], 352, kSlotWidth[entry.slot], 30);
        entry.button->SetCaption(entry.caption);
        entry.button->OnClick = Handler(this, entry.handler);
    }

    TabSheet2->OnShow = Handler(this, &TFrm_KALD::TabSheet2Show);
}

void TFrm_KALD::ListDatabaseFiles(std::string_view mask, TStrings* list)
{
    TStringList names;
    ::ListDatabaseFiles(mask, names);
    list->AddStrings(names);
}

void TFrm_KALD::RefreshDatabaseLists()
{
    ListBox3->Items().Clear();
    TStringList names;
    const TDatabaseFolder configs = ConfigDatabase();
    if (!configs.FolderExists())
        ShowMessage("Scanner Configuration folder not found. " + ConfigFolder);
    else
        configs.List(names);
    ListBox2->Items().Clear();
    for (const AnsiString& name : names) ListBox2->Items().Add(name);

    names.Clear();
    const TDatabaseFolder systems = SystemDatabase();
    if (!systems.FolderExists())
        ShowMessage("System Data Base folder not found. " + SystemFolder);
    else
        systems.List(names);
    for (const AnsiString& name : names) ListBox3->Items().Add(name);
}

void TFrm_KALD::RefreshDatabaseListsIfShown()
{
    if (PageControl1->ActivePageIndex() == 1) RefreshDatabaseLists();
}

void TFrm_KALD::UpdateActionMenu()
{
    const bool enabled = PageControl1->ActivePage() == TabSheet2 && OpenEditorCount == 0;
    for (TMenuItem* item : {M_A_New, M_A_Edit, M_A_Delete, M_A_Copy, M_A_Rename}) item->SetEnabled(enabled);
}

void TFrm_KALD::TabSheet2Show(TObject*)
{
    RefreshDatabaseLists();
    UpdateActionMenu();
}

void TFrm_KALD::DeleteEntry(TListBox* list, const TDatabaseFolder& database, const char* emptySelectionText)
{
    const int index = list->ItemIndex();
    if (index < 0) {
        ShowMessage(emptySelectionText);
        return;
    }
    if (MessageDlg("Selected file will be deleted. OK?", TMsgDlgType::mtConfirmation, mbOKCancel) != mrOk)
        return;
    const AnsiString error = database.Delete(list->Items().Strings(index));
    if (!error.empty()) ShowMessage(error);
    RefreshDatabaseLists();
    list->SetFocus();
    list->SetItemIndex(std::min(index, list->Items().Count() - 1));
}

void TFrm_KALD::Btn_Del_ConClick(TObject*) { DeleteEntry(ListBox2, ConfigDatabase(), kSelectConfiguration); }
void TFrm_KALD::Btn_Del_SysClick(TObject*) { DeleteEntry(ListBox3, SystemDatabase(), kSelectSystem); }

void TFrm_KALD::Btn_Rn_ConClick(TObject*)
{
    const int index = ListBox2->ItemIndex();
    if (index < 0) {
        ShowMessage(kSelectConfiguration);
        return;
    }
    const TDatabaseFolder configs = ConfigDatabase();
    const AnsiString name = ListBox2->Items().Strings(index);
    RenamePath = configs.PathOf(name);
    if (!configs.EntryExists(name)) {
        ShowMessage("File does not exist");
        return;
    }
    OpenInlineEditor(ListBox2, Edit1, index);
}

void TFrm_KALD::CopyEntry(TListBox* list, TEdit* edit, const TDatabaseFolder& database,
                          const char* emptySelectionText)
{
    const int index = list->ItemIndex();
    if (index < 0) {
        ShowMessage(emptySelectionText);
        return;
    }
    const AnsiString name = list->Items().Strings(index);
    if (!database.EntryExists(name)) {
        ShowMessage("File does not exist");
        return;
    }
    const AnsiString copyName = database.FreeCopyName(name);
    if (copyName.empty()) {
        ShowMessage("No available file name");
        return;
    }
    const AnsiString error = database.Copy(name, copyName);
    if (!error.empty()) {
        ShowMessage(error);
        return;
    }
    const int copyIndex = list->Items().Add(copyName);
    list->SetItemIndex(copyIndex);
    // The new item as the last full row.
    const int rows = list->ClientHeight() / std::max(1, list->ItemHeight());
    list->SetTopIndex(std::max(0, copyIndex - rows + 1));
    RenamePath = database.PathOf(copyName);
    OpenInlineEditor(list, edit, copyIndex);
}

void TFrm_KALD::Btn_Cp_ConClick(TObject*) { CopyEntry(ListBox2, Edit1, ConfigDatabase(), kSelectConfiguration); }
void TFrm_KALD::Btn_Cp_SysClick(TObject*) { CopyEntry(ListBox3, Edit2, SystemDatabase(), kSelectSystem); }

void TFrm_KALD::OpenInlineEditor(TListBox* list, TEdit* edit, int index)
{
    edit->SetText(list->Items().Strings(index));
    const TRect item = list->ItemRect(index);
    edit->SetBounds(list->Left() + item.Left + 1, list->Top() + item.Top, item.Right - item.Left + 2,
                    item.Bottom - item.Top + 2);
    edit->Show();
    edit->SetFocus();
    list->SetEnabled(false);
}

void TFrm_KALD::CloseInlineEditor(TListBox* list, TEdit* edit)
{
    list->SetEnabled(true);
    edit->Hide();
    list->SetFocus();
}

void TFrm_KALD::CommitInlineEditor(TListBox* list, TEdit* edit, const TDatabaseFolder& database)
{
    // Hiding the editor takes its focus away too; by then the commit is done.
    if (!edit->Visible()) return;
    const int index = list->ItemIndex();
    const AnsiString text = edit->Text();
    if (index >= 0 && text == list->Items().Strings(index)) {
        CloseInlineEditor(list, edit);
        return;
    }
    const AnsiString error = database.Rename(RenamePath, text);
    if (!error.empty()) {
        ShowMessage(error);
        edit->SetFocus();
        return;
    }
    if (index >= 0) list->Items().SetString(index, text);
    CloseInlineEditor(list, edit);
}

void TFrm_KALD::Edit1Exit(TObject*) { CommitInlineEditor(ListBox2, Edit1, ConfigDatabase()); }
void TFrm_KALD::Edit2Exit(TObject*) { CommitInlineEditor(ListBox3, Edit2, SystemDatabase()); }

bool TFrm_KALD::CommitInlineRename()
{
    if (Edit1->Visible()) {
        Edit1Exit(Edit1);
        return !Edit1->Visible();
    }
    if (Edit2->Visible()) {
        Edit2Exit(Edit2);
        return !Edit2->Visible();
    }
    return true;
}

// Enter commits; Esc restores the name first, so the commit finds it unchanged. The commit runs
// here rather than from the focus change, so a refused name keeps the focus where it is.
void TFrm_KALD::InlineEditorKey(TListBox* list, TEdit* edit, WORD key)
{
    if (key != VK_RETURN && key != VK_ESCAPE) return;
    if (key == VK_ESCAPE) edit->SetText(list->Items().Strings(list->ItemIndex()));
    if (edit == Edit1)
        Edit1Exit(edit);
    else
        Edit2Exit(edit);
}

void TFrm_KALD::Edit1KeyDown(TObject*, WORD& key, TShiftState) { InlineEditorKey(ListBox2, Edit1, key); }
void TFrm_KALD::Edit2KeyDown(TObject*, WORD& key, TShiftState) { InlineEditorKey(ListBox3, Edit2, key); }

void TFrm_KALD::EditKeyPress(TObject*, char& key)
{
    if (key == '\r' || key == 27) key = 0;
}

void TFrm_KALD::ListBox2DblClick(TObject*)
{
    if (Btn_Edit_Con->Enabled()) Btn_Edit_ConClick(Btn_Edit_Con);
}

void TFrm_KALD::ListBox3DblClick(TObject*)
{
    if (Btn_Edit_Sys->Enabled()) Btn_Edit_SysClick(Btn_Edit_Sys);
}

void TFrm_KALD::ListBox2KeyPress(TObject*, char& key)
{
    if (key == '\r' || key == ' ') ListBox2DblClick(ListBox2);
}

void TFrm_KALD::ListBox3KeyPress(TObject*, char& key)
{
    if (key == '\r' || key == ' ') ListBox3DblClick(ListBox3);
}

void TFrm_KALD::ListBox2KeyDown(TObject*, WORD& key, TShiftState)
{
    if (key == VK_DELETE && Btn_Del_Con->Enabled()) Btn_Del_ConClick(Btn_Del_Con);
}

void TFrm_KALD::ListBox3KeyDown(TObject*, WORD& key, TShiftState)
{
    if (key == VK_DELETE && Btn_Del_Sys->Enabled()) Btn_Del_SysClick(Btn_Del_Sys);
}

// At most one entry of the whole page is selected.
void TFrm_KALD::ListBox2Enter(TObject*) { ListBox3->SetItemIndex(-1); }
void TFrm_KALD::ListBox3Enter(TObject*) { ListBox2->SetItemIndex(-1); }

void TFrm_KALD::RunAction(TNotifyMethod configHandler, TNotifyMethod systemHandler)
{
    if (!CommitInlineRename()) return;
    if (PageControl1->ActivePage() == TabSheet2 && ListBox2->ItemIndex() >= 0)
        (this->*configHandler)(this);
    else if (ListBox3->ItemIndex() < 0)
        ShowMessage("Please select a Configuration name or System name");
    else
        (this->*systemHandler)(this);
}

void TFrm_KALD::M_A_NewClick(TObject*) { RunAction(&TFrm_KALD::Btn_New_ConClick, &TFrm_KALD::Btn_New_SysClick); }
void TFrm_KALD::M_A_EditClick(TObject*) { RunAction(&TFrm_KALD::Btn_Edit_ConClick, &TFrm_KALD::Btn_Edit_SysClick); }
void TFrm_KALD::M_A_DeleteClick(TObject*) { RunAction(&TFrm_KALD::Btn_Del_ConClick, &TFrm_KALD::Btn_Del_SysClick); }
void TFrm_KALD::M_A_CopyClick(TObject*) { RunAction(&TFrm_KALD::Btn_Cp_ConClick, &TFrm_KALD::Btn_Cp_SysClick); }

void TFrm_KALD::M_A_RenameClick(TObject*)
{
    if (!CommitInlineRename()) return;
    if (PageControl1->ActivePage() == TabSheet2 && ListBox2->ItemIndex() >= 0)
        Btn_Rn_ConClick(Btn_Rn_Con);
    else
        ShowMessage("Please select a Configuration name");
}

void TFrm_KALD::M_F_ImportClick(TObject*) {}
