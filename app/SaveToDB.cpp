/*
 * Saves a configuration read from the scanner as a configuration file, as selected system files,
 * or both. FormShow builds a new TSaveToDatabase and fills the list. Changes to boxes, ticks and
 * names then go through UpdateList, which packs the controls into TSaveChoices, lets Save judge
 * them and puts the resulting view back into the controls. OK relies on the error count of the
 * last such pass, confirms a replacement and calls SaveSelected. The configuration is not held
 * here: Data fetches it for each step and can give null.
 */
#include "app/SaveToDB.h"

#include "model/Names.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"

TFrm_SaveToDB* Frm_SaveToDB = nullptr;

namespace {

constexpr int kNameLength = 16;
constexpr WORD kEnter = 13;
constexpr WORD kEscape = 27;
// The system's window and inactive-border colours of the classic desktop.
constexpr TColor kWindowColour = clWhite;
constexpr TColor kInactiveBorderColour = 0xC8D0D4;

// Returns the control with its own type, so creating, placing and storing it fit in one statement.
template <class T>
T* Place(T* control, int left, int top, int width, int height)
{
    control->SetBounds(left, top, width, height);
    return control;
}

}  // namespace

TFrm_SaveToDB::TFrm_SaveToDB(TComponent* owner) : TForm(owner)
{
    SetCaption("Save to Data Base Options");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBounds(0, 0, 420, 420);

    CheckBox1 = Place(new TCheckBox(this), 12, 12, 170, 22);
    CheckBox1->SetCaption("Save Configuration as : ");
    Edit1 = Place(new TEdit(this), 186, 12, 160, 22);
    Edit1->SetMaxLength(kNameLength);
    Label2 = Place(new TLabel(this), 186, 38, 226, 18);
    Label2->SetCaption("Enter new configuration file name.");
    CheckBox2 = Place(new TCheckBox(this), 12, 62, 250, 22);
    CheckBox2->SetCaption("Save Selected Systems");
    CheckBox3 = Place(new TCheckBox(this), 12, 86, 300, 22);
    CheckBox3->SetCaption("Replace existing files with same names");
    CheckListBox1 = Place(new TCheckListBox(this), 12, 112, 240, 250);
    Button1 = Place(new TButton(this), 262, 112, 146, 25);
    Button1->SetCaption("Select All");
    Button2 = Place(new TButton(this), 262, 142, 146, 25);
    Button2->SetCaption("Clear Selection");
    Button3 = Place(new TButton(this), 262, 172, 146, 25);
    Button3->SetCaption("Save System File as ...");
    Button4 = Place(new TButton(this), 262, 202, 146, 25);
    Button4->SetCaption("Find Error/Warning");
    // Gets no place yet: Button3Click lays it over the selected list item when a system is to be
    // renamed.
    Edit2 = new TEdit(this);
    Edit2->SetMaxLength(kNameLength);
    Edit2->Hide();
    Btn_OK = Place(new TButton(this), 236, 380, 80, 25);
    Btn_OK->SetCaption("OK");
    Btn_OK->SetDefault(true);
    Btn_Cancel = Place(new TButton(this), 328, 380, 80, 25);
    Btn_Cancel->SetCaption("Cancel");

    OnShow = [this](TObject* s) { FormShow(s); };
    OnHide = [this](TObject* s) { FormHide(s); };
    Btn_OK->OnClick = [this](TObject* s) { Btn_OKClick(s); };
    Btn_Cancel->OnClick = [this](TObject* s) { Btn_CancelClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
    CheckBox3->OnClick = [this](TObject* s) { CheckBox3Click(s); };
    CheckListBox1->OnClickCheck = [this](TObject* s) { CheckListBox1ClickCheck(s); };
    CheckListBox1->OnEnter = [this](TObject* s) { CheckListBoxEnter(s); };
    CheckListBox1->OnExit = [this](TObject* s) { CheckListBoxExit(s); };
    CheckListBox1->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { CheckListBoxKeyDown(s, k, sh); };
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
    Edit1->OnEnter = [this](TObject* s) { EditEnter(s); };
    Edit2->OnEnter = [this](TObject* s) { EditEnter(s); };
    Edit1->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { EditKeyDown(s, k, sh); };
    Edit2->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { Edit2KeyDown(s, k, sh); };
    Edit1->OnKeyPress = [this](TObject* s, char& k) { Edit1KeyPress(s, k); };
    Edit2->OnKeyPress = [this](TObject* s, char& k) { Edit2KeyPress(s, k); };
}

TFrm_SaveToDB::~TFrm_SaveToDB()
{
    if (Frm_SaveToDB == this) Frm_SaveToDB = nullptr;
}

// Fetched at each use because the read can be released while the window is open; callers must test
// for null.
TKALD_config* TFrm_SaveToDB::Data() const
{
    return services_.ReadConfig ? services_.ReadConfig() : nullptr;
}

TSaveChoices TFrm_SaveToDB::Choices() const
{
    TSaveChoices c;
    c.SaveConfig = CheckBox1->Checked();
    c.ConfigNameText = Edit1->Text();
    c.SaveSystems = CheckBox2->Checked();
    c.Replace = CheckBox3->Checked();
    // One entry for each list item in list order, ticked or not, so an index in Ticked is also the
    // index of the system.
    for (int i = 0; i < CheckListBox1->Items().Count(); ++i) c.Ticked.push_back(CheckListBox1->Checked(i));
    return c;
}

void TFrm_SaveToDB::FormShow(TObject*)
{
    TKALD_config* config = Data();
    const AnsiString configFolder = services_.ConfigFolder ? services_.ConfigFolder() : "";
    const AnsiString systemFolder = services_.SystemFolder ? services_.SystemFolder() : "";
    // Must be taken before the next line replaces the object that holds it.
    const int findCursor = Save ? Save->FindCursor : 0;  // kept from one showing to the next
    Save = std::make_unique<TSaveToDatabase>(configFolder, systemFolder);
    Save->FindCursor = findCursor;
    CheckBox1->SetChecked(true);
    Edit1->SetEnabled(true);
    Edit1->SetColor(kWindowColour);
    Edit1->SetText("");
    Edit1->SetFocus();
    CheckBox2->SetChecked(true);
    CheckBox3->SetChecked(false);
    Button4->SetEnabled(false);
    CheckListBox1->Items().Clear();
    // -1 means no item to return to; the loop below sets it to 0 as soon as there is at least one
    // system.
    LastItemIndex = -1;
    if (!config) return;  // nothing to save: the window stays empty and OK refuses
    Save->Start(*config);
    for (int i = 0; i < config->Systems.Count(); ++i) {
        CheckListBox1->Items().Add(config->Systems[i]);
        CheckListBox1->SetChecked(i, true);
        CheckListBox1->SetItemEnabled(i, true);
        LastItemIndex = 0;
    }
    // Set only after the list is complete. FormHide clears it, so an UpdateList set off while the
    // controls are being reset returns without looking at a half-filled list.
    ListReady = true;
    UpdateList();
}

void TFrm_SaveToDB::FormHide(TObject*)
{
    // From here on UpdateList does nothing and OK refuses. Save itself is kept, as the next
    // FormShow still reads its FindCursor.
    ListReady = false;
    if (Save) Save->Stop();
}

// Brings the whole window in line with the current choices. Handlers that change a choice call it,
// since the captions, the error count and the state of the OK button all come from this one pass.
void TFrm_SaveToDB::UpdateList()
{
    TKALD_config* config = Data();
    if (!ListReady || !config || !Save) return;
    const bool systems = CheckBox2->Checked();
    CheckBox3->SetEnabled(systems);
    Button1->SetEnabled(systems);
    Button2->SetEnabled(systems);
    Button3->SetEnabled(systems);
    const TSaveListView view = Save->UpdateList(*config, Choices());
    for (int i = 0; i < static_cast<int>(view.Captions.size()); ++i) {
        // Only captions that differ are written, so items that stay the same are not set again at
        // each click.
        if (CheckListBox1->Items().Strings(i) != view.Captions[static_cast<size_t>(i)])
            CheckListBox1->Items().SetString(i, view.Captions[static_cast<size_t>(i)]);
        CheckListBox1->SetItemEnabled(i, view.ItemsEnabled);
    }
    // Kept for Btn_OKClick, which uses the count to refuse and the index to scroll to the first
    // problem.
    ErrorCount = view.ErrorCount;
    FirstProblemIndex = view.FirstProblemIndex;
    nameMissing_ = view.NameMissing;
    Button4->SetEnabled(view.FindEnabled);
    Btn_OK->SetEnabled(view.OkEnabled);
    Label2->SetVisible(view.NameMissing);
}

void TFrm_SaveToDB::Edit1Exit(TObject*)
{
    AnsiString error;
    // ConfigName takes the result even when there is an error; what stops a bad name is the error
    // text, tested next.
    ConfigName = ValidateName(Trim(Edit1->Text()), error);
    if (!error.empty()) {
        // A refused name brings the user back into the edit, and the list is not updated for it.
        Edit1->SetFocus();
        ShowMessage(error);
        return;
    }
    UpdateList();
}

// Works through its checks in order: data present, typed name confirmed, no errors in the list,
// name not missing, replacement agreed. Each failed check returns with nothing written, and apart
// from the first it leaves the window open for a correction.
void TFrm_SaveToDB::Btn_OKClick(TObject*)
{
    TKALD_config* config = Data();
    // The read may have been released while the window was shown.
    if (!config || !ListReady || !Save) {
        ShowMessage("There is no scanner data to save.");
        Hide();
        return;
    }
    // OK pressed by Enter in the name edit comes before the edit is left: the name the edit
    // shows is confirmed now, so the file gets that name and no earlier one.
    if (CheckBox1->Checked() && Trim(Edit1->Text()) != ConfigName) {
        AnsiString error;
        // Called for its error text alone: Edit1Exit validates again and shows the message, but
        // keeps its error to itself, and this method has to know whether to stop.
        ValidateName(Trim(Edit1->Text()), error);
        Edit1Exit(Edit1);
        if (!error.empty()) return;
    }
    // The count comes from the last UpdateList; a name confirmed just above has already passed
    // through it.
    if (ErrorCount >= 1) {
        CheckListBox1->SetFocus();
        // Scrolls the first faulty system to the top, so it is visible even in a long list.
        CheckListBox1->SetTopIndex(FirstProblemIndex);
        return;
    }
    if (TSaveToDatabase::NameMissing(Choices())) {
        Edit1->SetFocus();
        return;
    }
    if (CheckBox1->Checked()) {
        // Set before SaveSelected, which passes this member on as the target of the configuration
        // file.
        ConfigPath = Save->ConfigPath(ConfigName);
        // The question appears only when the file exists; any answer but OK returns with the
        // window still open.
        if (Save->ConfigFileExists(ConfigName) &&
            CurrentMessageBoxService().Show({"Configuration already exists in Data Base. Replace ?",
                                             Caption(), MB_OKCANCEL | MB_ICONWARNING}) != IDOK)
            return;
    }
    // After a failure the window stays, so the user can change the choices and try again.
    if (!SaveSelected()) return;
    if (services_.RefreshDatabaseListsIfShown) services_.RefreshDatabaseListsIfShown();
    Hide();
}

bool TFrm_SaveToDB::SaveSelected()
{
    TKALD_config* config = Data();
    if (!config || !Save) return false;
    // Without a Stamp service a default TFileStamp is used, and the save still goes ahead.
    const TFileStamp stamp = services_.Stamp ? services_.Stamp() : TFileStamp{};
    const AnsiString error = Save->SaveSelected(*config, Choices(), ConfigPath, stamp);
    // An empty text means success; anything else is shown and makes OK stop before the window is
    // hidden.
    if (!error.empty()) {
        ShowMessage(error);
        return false;
    }
    return true;
}

void TFrm_SaveToDB::Btn_CancelClick(TObject*)
{
    if (services_.RefreshDatabaseListsIfShown) services_.RefreshDatabaseListsIfShown();
    Hide();
}

void TFrm_SaveToDB::Button1Click(TObject*)
{
    // The ticks are set in one go and judged once afterwards, not after each item.
    for (int i = 0; i < CheckListBox1->Items().Count(); ++i) CheckListBox1->SetChecked(i, true);
    UpdateList();
}

void TFrm_SaveToDB::Button2Click(TObject*)
{
    for (int i = 0; i < CheckListBox1->Items().Count(); ++i) CheckListBox1->SetChecked(i, false);
    UpdateList();
}

void TFrm_SaveToDB::Button3Click(TObject*)
{
    TKALD_config* config = Data();
    const int index = CheckListBox1->ItemIndex();
    // Refuses both "nothing selected" (-1) and an index beyond the systems, before it is used to
    // read a name.
    if (index < 0 || !config || index >= config->Systems.Count()) {
        ShowMessage("Please select a System file");
        return;
    }
    const int height = CheckListBox1->ItemHeight();
    // Lays the edit over the selected row, counted from the first visible one. With the list at
    // top 112, item 5 selected, item 2 at the top and rows 18 high, it lands at 112 + 3 * 18 =
    // 166. The 16 added on the left is taken off the width, so the right edges meet.
    Edit2->SetBounds(CheckListBox1->Left() + 16,
                     CheckListBox1->Top() + (index - CheckListBox1->TopIndex()) * height,
                     CheckListBox1->Width() - 16, height + 2);
    // Starts from the stored name and not from the caption, which UpdateList may have set to
    // something else.
    Edit2->SetText(config->Systems[index]);
    // Blocked while the edit is open, because Edit2Exit renames whichever item is selected at that
    // time.
    CheckListBox1->SetEnabled(false);
    Edit2->Show();
    Edit2->SetFocus();
}

void TFrm_SaveToDB::Edit2Exit(TObject*)
{
    TKALD_config* config = Data();
    // The visibility test lets this run twice without harm: moving the focus away may already have
    // finished the rename when Edit2KeyDown calls it directly.
    if (!Edit2->Visible() || !config || !Save) return;
    AnsiString error;
    const auto result =
        Save->RenameSystem(*config, CheckListBox1->ItemIndex(), Edit2->Text(), error);
    // A refused name keeps the edit open and the list disabled. Other results close the edit, and
    // only a real rename has the list judged again.
    if (result == TSaveToDatabase::RenameResult::Refused) {
        Edit2->SetFocus();
        ShowMessage(error);
        return;
    }
    CheckListBox1->SetEnabled(true);
    Edit2->Hide();
    if (result == TSaveToDatabase::RenameResult::Renamed) UpdateList();
}

void TFrm_SaveToDB::Button4Click(TObject*)
{
    if (!Save) return;
    const int found = Save->FindNext(Choices());
    // A negative result stands for no list item: the selection is set to it as well, and the focus
    // goes to the configuration name instead.
    CheckListBox1->SetItemIndex(found);
    if (found >= 0)
        CheckListBox1->SetTopIndex(found);
    else
        Edit1->SetFocus();
}

void TFrm_SaveToDB::CheckBox1Click(TObject*)
{
    const bool on = CheckBox1->Checked();
    Edit1->SetEnabled(on);
    // The colour follows the enabled state, so a name that will not be used looks inactive.
    Edit1->SetColor(on ? kWindowColour : kInactiveBorderColour);
    UpdateList();
}

void TFrm_SaveToDB::CheckBox2Click(TObject*) { UpdateList(); }
void TFrm_SaveToDB::CheckBox3Click(TObject*) { UpdateList(); }
void TFrm_SaveToDB::CheckListBox1ClickCheck(TObject*) { UpdateList(); }

void TFrm_SaveToDB::EditEnter(TObject* sender)
{
    // Remembers the text at entry; Escape in the configuration name puts it back.
    EntryText = sender == Edit2 ? Edit2->Text() : Edit1->Text();
}

void TFrm_SaveToDB::EditKeyDown(TObject*, WORD& key, TShiftState)
{
    if (key == kEscape) {
        Edit1->SetText(EntryText);
    } else if (key == kEnter) {
        // Moving the focus on makes the edit lose it, which has the name validated by Edit1Exit.
        CheckBox2->SetFocus();
    }
}

void TFrm_SaveToDB::Edit2KeyDown(TObject*, WORD& key, TShiftState)
{
    // Escape empties the edit and then takes the same path as Enter, so RenameSystem gets the
    // empty text to decide on.
    if (key == kEscape) Edit2->SetText("");
    if (key != kEnter && key != kEscape) return;
    // Uses up the key, so that Enter ends the rename without also reaching the default OK button.
    key = 0;
    // The list was disabled for the rename and has to be enabled again before it can take the
    // focus.
    CheckListBox1->SetEnabled(true);
    CheckListBox1->SetFocus();
    // Leaving the edit commits (or refuses) the name; a refused name keeps the edit focused.
    if (Edit2->Visible()) Edit2Exit(Edit2);
    // Still visible means the name was refused, so the list enabled above is blocked again until
    // the rename ends.
    if (Edit2->Visible()) CheckListBox1->SetEnabled(false);
}

void TFrm_SaveToDB::Edit1KeyPress(TObject*, char& key)
{
    // Drops the characters of Enter (13) and Escape (27); the key-down handler has already acted
    // on these keys.
    if (key == '\r' || key == 27) key = 0;
}

void TFrm_SaveToDB::Edit2KeyPress(TObject*, char& key)
{
    if (key == '\r' || key == 27) key = 0;
}

// Enter and exit work as a pair: leaving stores the selected index, coming back selects it again.
// After a fresh showing with systems that is the first item.
void TFrm_SaveToDB::CheckListBoxEnter(TObject*) { CheckListBox1->SetItemIndex(LastItemIndex); }

void TFrm_SaveToDB::CheckListBoxExit(TObject*) { LastItemIndex = CheckListBox1->ItemIndex(); }

void TFrm_SaveToDB::CheckListBoxKeyDown(TObject*, WORD& key, TShiftState)
{
    if (key != kEnter) return;
    const int index = CheckListBox1->ItemIndex();
    // With three items Enter moves from 0 to 1 to 2 and from there to OK. An empty list goes to OK
    // at once, as -1 >= -1 holds.
    if (index >= CheckListBox1->Items().Count() - 1) {
        key = 0;
        Btn_OK->SetFocus();
    } else {
        // As the Down arrow: the next item.
        key = 0;
        CheckListBox1->SetItemIndex(index + 1);
    }
}
