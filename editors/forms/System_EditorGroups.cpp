// The system editor's group tabs: the tabs of the channel groups, cars or talk groups, the box
// of the shown group's own settings, changing tabs, and New, Copy and Delete.

#include "editors/NameRules.h"
#include "editors/SystemGroups.h"
#include "editors/forms/EditorControls.h"
#include "editors/forms/System_Editor.h"
#include "model/ModelTables.h"
#include "platform/core/CommaText.h"
#include "platform/qt/Dialogs.h"

namespace {

TLabel* NewLabel(TWinControl* parent, const char* caption, int left, int top, int width)
{
    auto* label = new TLabel(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 18);
    return label;
}

// The quick key is kept as a position in this list: LoadGroupInfo gets the position from
// GroupQuickKeyItem and SaveShownPage turns it back with GroupQuickKeyOfItem. The items must
// therefore stay in the order GroupQuickKeyItems gives.
TComboBox* NewQuickKeyList(TWinControl* parent, int left, int top)
{
    auto* box = new TComboBox(parent);
    box->SetStyle(TComboBoxStyle::csDropDownList);
    box->SetBounds(left, top, 70, 26);
    for (const AnsiString& item : SplitCommaText(GroupQuickKeyItems())) box->Items().Add(item);
    return box;
}

TCheckBox* NewLockout(TWinControl* parent, int left, int top)
{
    auto* box = new TCheckBox(parent);
    box->SetCaption("L/O");
    box->SetBounds(left, top, 60, 22);
    return box;
}

const char* LimitMessage(const TKALD_system& system)
{
    return system.Type == "RACE" ? "No more cars can be added" : "No more groups can be added";
}

}  // namespace

// Builds both settings boxes at the same place on the tab control. They start hidden, and
// LoadGroupInfo shows one at a time: GroupBox3 for a RACE system, GroupBox2 for the others.
void TFrm_Sys_Editor::CreateGroupArea()
{
    TabControl1 = new TTabControl(this);
    TabControl1->SetBounds(266, 8, 400, 500);
    TabControl1->OnChanging = Handler(this, &TFrm_Sys_Editor::TabControl1Changing);
    TabControl1->OnChange = Handler(this, &TFrm_Sys_Editor::TabControl1Change);
    // Read after SetBounds, so that the boxes are placed from the tab control's display area,
    // below its tabs.
    const int top = TabControl1->DisplayRect().Top + 4;

    GroupBox2 = new TGroupBox(TabControl1);
    GroupBox2->SetCaption("Group Information");
    GroupBox2->SetBounds(8, top, 470, 64);
    Label6 = NewLabel(GroupBox2, "Name", 10, 30, 44);
    Edit3 = new TEdit(GroupBox2);
    Edit3->SetBounds(56, 26, 200, 26);
    Edit3->SetMaxLength(18);
    Label7 = NewLabel(GroupBox2, "Quick Key", 268, 30, 72);
    ComboBox4 = NewQuickKeyList(GroupBox2, 340, 26);
    CheckBox2 = NewLockout(GroupBox2, 420, 28);

    GroupBox3 = new TGroupBox(TabControl1);
    GroupBox3->SetCaption(" Car Information ");
    GroupBox3->SetBounds(8, top, 580, 64);
    Label8 = NewLabel(GroupBox3, "Car Number", 10, 30, 84);
    MaskEdit1 = new TMaskEdit(GroupBox3);
    MaskEdit1->SetBounds(96, 26, 50, 26);
    // In the VCL mask syntax each 9 is an optional digit, so a number may have fewer than three;
    // the last field makes a space the filler for empty places.
    MaskEdit1->SetEditMask("999;0; ");
    MaskEdit1->SetMaxLength(3);
    Label9 = NewLabel(GroupBox3, "Driver", 158, 30, 50);
    Edit5 = new TEdit(GroupBox3);
    Edit5->SetBounds(210, 26, 150, 26);
    Edit5->SetMaxLength(12);
    Label10 = NewLabel(GroupBox3, "Quick Key", 372, 30, 72);
    ComboBox6 = NewQuickKeyList(GroupBox3, 444, 26);
    CheckBox4 = NewLockout(GroupBox3, 522, 28);

    for (TEdit* edit : std::initializer_list<TEdit*>{Edit3, Edit5, MaskEdit1}) {
        edit->OnEnter = Handler(this, &TFrm_Sys_Editor::E_name_Enter);
        edit->OnKeyPress = Handler(this, &TFrm_Sys_Editor::EditKeyPress);
    }
    Edit3->OnChange = Handler(this, &TFrm_Sys_Editor::Edit3Change);
    Edit3->OnExit = Handler(this, &TFrm_Sys_Editor::E_name_Exit);
    Edit5->OnChange = Handler(this, &TFrm_Sys_Editor::Edit5Change);
    Edit5->OnExit = Handler(this, &TFrm_Sys_Editor::E_name_Exit);
    // Number and driver share one change handler because the car's tab caption is made from both.
    MaskEdit1->OnChange = Handler(this, &TFrm_Sys_Editor::Edit5Change);
    MaskEdit1->OnExit = Handler(this, &TFrm_Sys_Editor::MaskEdit1Exit);
    for (TComboBox* box : {ComboBox4, ComboBox6}) {
        box->SetWantsTab(true);
        box->OnEnter = Handler(this, &TFrm_Sys_Editor::ComboEnter);
        box->OnKeyPress = Handler(this, &TFrm_Sys_Editor::ComboKeyPress);
        box->OnExit = Handler(this, &TFrm_Sys_Editor::ComboExit);
    }
    GroupBox2->Hide();
    GroupBox3->Hide();
}

// Rebuilds the tabs from System and shows the first group. A null System or an EDS system gets no
// tabs, yet LoadGroupInfo and LoadRows still run, so the box and the rows of the system shown
// before do not stay.
void TFrm_Sys_Editor::LoadGroups()
{
    loading_ = true;
    TabControl1->Tabs().Clear();
    loading_ = false;
    PageGroupIndex = TabControl1->TabIndex();
    GroupBox2->Hide();
    GroupBox3->Hide();
    const bool hasTabs = System && System->Type != "EDS";
    for (const AnsiString& name : hasTabs ? GroupNames(*System) : std::vector<AnsiString>{})
        TabControl1->Tabs().Add(GroupTabCaption(name));
    if (TabControl1->Tabs().Count() > 0) TabControl1->SetTabIndex(0);
    PageGroupIndex = TabControl1->TabIndex();
    LoadGroupInfo();
    LoadRows();
}

// Fills the settings box from the group of the selected tab and makes it the shown page by setting
// PageGroupIndex, which SaveShownPage later writes back to. The New button and its menu item are
// set before the early return, so they are also right when there is no group to show.
void TFrm_Sys_Editor::LoadGroupInfo()
{
    GroupBox2->Hide();
    GroupBox3->Hide();
    const bool racing = System && System->Type == "RACE";
    TButton* newGroup = racing ? Btn_NCar : Btn_NG;
    newGroup->SetEnabled(System && GroupCount(*System) < GroupLimit(*System));
    M_E_NewGroup->SetEnabled(newGroup->Enabled());
    const int index = TabControl1->TabIndex();
    PageGroupIndex = index;
    // Guards the vector access below; with no tab selected both boxes stay hidden.
    if (!System || index < 0 || index >= GroupCount(*System)) return;
    // While loading_ is set, Edit3Change and Edit5Change leave the tab caption alone. Without it,
    // setting the car number would build a caption from the new number and the previous car's
    // driver.
    loading_ = true;
    if (HasChannelGroups(*System)) {
        const TKALD_cgroup& group = *System->ChannelGroups[static_cast<size_t>(index)];
        if (racing) {
            AnsiString number;
            AnsiString driver;
            // A car has no fields of its own for number and driver: both are in the group's Name.
            // SaveShownPage joins them again with StoredCarName.
            SplitCarName(group.Name, number, driver);
            MaskEdit1->SetText(number);
            Edit5->SetText(driver);
            AcceptedCarNumber = MaskEdit1->Text();
            // Pads the number with spaces to three characters and never shortens it: "7" becomes
            // "7" and two spaces. MaskEdit1Exit hands this text to CheckCarNumber as the accepted
            // number.
            AcceptedCarNumber.resize(std::max<size_t>(AcceptedCarNumber.size(), 3), ' ');
            ComboBox6->SetItemIndex(GroupQuickKeyItem(group.QuickKey));
            // Any text other than LOCKOUT shows as unchecked, and SaveShownPage then stores
            // UNLOCKED for it.
            CheckBox4->SetChecked(group.Lockout == "LOCKOUT");
        } else {
            Edit3->SetText(group.Name);
            ComboBox4->SetItemIndex(GroupQuickKeyItem(group.QuickKey));
            CheckBox2->SetChecked(group.Lockout == "LOCKOUT");
        }
    } else {
        const TKALD_tgroup& group = *System->TalkGroups[static_cast<size_t>(index)];
        Edit3->SetText(group.Name);
        ComboBox4->SetItemIndex(GroupQuickKeyItem(group.QuickKey));
        CheckBox2->SetChecked(group.Lockout == "LOCKOUT");
    }
    loading_ = false;
    (racing ? GroupBox3 : GroupBox2)->Show();
}

// Writes the settings box and the grid rows back to the group at PageGroupIndex, not to the group
// of the selected tab, because the two can differ while tabs are being changed. An index outside
// the groups, such as the -1 set by DeleteGroup, writes nothing.
void TFrm_Sys_Editor::SaveShownPage(TKALD_system* system)
{
    if (!system || PageGroupIndex < 0 || PageGroupIndex >= GroupCount(*system)) return;
    TSystemGridPage* page = PageOf(GridOfType());
    const size_t index = static_cast<size_t>(PageGroupIndex);
    bool changed = false;
    if (HasChannelGroups(*system)) {
        TKALD_cgroup& group = *system->ChannelGroups[index];
        if (system->Type == "RACE") {
            // The |= does not short-circuit, so each StoreIfChanged call runs even when an earlier
            // field has already changed.
            changed |= StoreIfChanged(group.Name, StoredCarName(group.Name, MaskEdit1->Text(), Edit5->Text()));
            changed |= StoreIfChanged(group.QuickKey, GroupQuickKeyOfItem(ComboBox6->ItemIndex(), group.QuickKey));
            changed |= StoreIfChanged(group.Lockout, CheckBox4->Checked() ? "LOCKOUT" : "UNLOCKED");
        } else {
            changed |= StoreIfChanged(group.Name, Edit3->Text());
            changed |= StoreIfChanged(group.QuickKey, GroupQuickKeyOfItem(ComboBox4->ItemIndex(), group.QuickKey));
            changed |= StoreIfChanged(group.Lockout, CheckBox2->Checked() ? "LOCKOUT" : "UNLOCKED");
        }
        // Without a grid page for this system type, only the group's own settings are stored.
        if (page) page->SaveChannels(group);
    } else {
        TKALD_tgroup& group = *system->TalkGroups[index];
        changed |= StoreIfChanged(group.Name, Edit3->Text());
        changed |= StoreIfChanged(group.QuickKey, GroupQuickKeyOfItem(ComboBox4->ItemIndex(), group.QuickKey));
        changed |= StoreIfChanged(group.Lockout, CheckBox2->Checked() ? "LOCKOUT" : "UNLOCKED");
        if (page) page->SaveTgids(group);
    }
    Store(changed);
}

// Runs before the tab moves, while the controls still hold the old group. If CommitInput refuses
// the input, the change is vetoed and nothing is saved; otherwise the old page is stored before
// TabControl1Change loads the next one.
void TFrm_Sys_Editor::TabControl1Changing(TObject*, bool& allowChange)
{
    InputValid = true;
    allowChange = CommitInput();
    if (allowChange) SaveShownPage(System.get());
}

void TFrm_Sys_Editor::TabControl1Change(TObject*)
{
    PageGroupIndex = TabControl1->TabIndex();
    EnableChannelMenu(false);
    LoadGroupInfo();
    LoadRows();
    TStringGrid* grid = GridOfType();
    M_E_Paste->SetEnabled(grid && !grid->Visible() && !RowClipboard.empty());
}

// Stores the shown page before the new group is added, since the controls are reloaded at the end.
// The tab is appended and then selected by the group's index, so the new group has to be the last
// one for tabs and groups to keep matching.
void TFrm_Sys_Editor::AddGroup()
{
    if (!System || !CommitInput()) return;
    SaveShownPage(System.get());
    // The leading :: calls the free function on the model; without it the name would mean this
    // method.
    const int index = ::AddGroup(*System);
    if (index < 0) {
        ShowMessage(LimitMessage(*System));
        return;
    }
    Modified = true;
    TabControl1->Tabs().Add(GroupTabCaption(GroupNames(*System)[static_cast<size_t>(index)]));
    TabControl1->SetTabIndex(index);
    TabControl1Change(TabControl1);
}

void TFrm_Sys_Editor::CopyGroup(int index)
{
    if (!System || !CommitInput()) return;
    // Saving first lets the copy include what was just typed on the shown page.
    SaveShownPage(System.get());
    const int copy = ::CopyGroup(*System, index);
    if (copy < 0) {
        ShowMessage(LimitMessage(*System));
        return;
    }
    Modified = true;
    TabControl1->Tabs().Add(GroupTabCaption(GroupNames(*System)[static_cast<size_t>(copy)]));
    TabControl1->SetTabIndex(copy);
    TabControl1Change(TabControl1);
}

// Removes the group and its tab, then shows the one ::DeleteGroup returns. The index must be
// valid; M_E_DeleteGroupClick checks that a tab is selected.
void TFrm_Sys_Editor::DeleteGroup(int index)
{
    if (!System) return;
    EndCellEdit(false);
    Modified = true;
    const int next = ::DeleteGroup(*System, index);
    // The controls still hold the deleted group, while a later group may now have its index. If
    // group 1 of 0 to 2 goes, old group 2 becomes 1, and a save under index 1 would overwrite it;
    // -1 makes SaveShownPage return at once.
    PageGroupIndex = -1;
    TabControl1->Tabs().Delete(index);
    TabControl1->SetTabIndex(next);
    TabControl1Change(TabControl1);
}

void TFrm_Sys_Editor::Btn_NG1Click(TObject*) { AddGroup(); }

void TFrm_Sys_Editor::M_E_CopyGroupClick(TObject*)
{
    if (TabControl1->TabIndex() < 0) {
        ShowMessage("No Group exists");
        return;
    }
    CopyGroup(TabControl1->TabIndex());
}

void TFrm_Sys_Editor::M_E_DeleteGroupClick(TObject*)
{
    // A single group needs no choice by the user, so its tab is selected first.
    if (TabControl1->Tabs().Count() == 1) TabControl1->SetTabIndex(0);
    if (TabControl1->TabIndex() < 0) {
        ShowMessage(System && System->Type == "RACE" ? "Please select a car" : "Please select a group");
        return;
    }
    if (!CommitInput()) return;
    DeleteGroup(TabControl1->TabIndex());
}

// Keeps the tab caption in step with the typing. The group's Name itself changes only when the
// page is saved.
void TFrm_Sys_Editor::Edit3Change(TObject* sender)
{
    EditChange(sender);
    if (loading_ || TabControl1->TabIndex() < 0) return;
    TabControl1->Tabs().SetString(TabControl1->TabIndex(), GroupTabCaption(Edit3->Text()));
}

void TFrm_Sys_Editor::Edit5Change(TObject*)
{
    if (loading_ || TabControl1->TabIndex() < 0) return;
    TabControl1->Tabs().SetString(TabControl1->TabIndex(), CarTabCaption(MaskEdit1->Text(), Edit5->Text()));
}

// Collects the stored names of all cars but the one on the selected tab, so that CheckCarNumber
// does not compare a car with itself. Empty entries are skipped.
std::vector<AnsiString> TFrm_Sys_Editor::OtherCarNames() const
{
    std::vector<AnsiString> names;
    if (!System) return names;
    for (size_t i = 0; i < System->ChannelGroups.size(); ++i)
        if (static_cast<int>(i) != TabControl1->TabIndex() && System->ChannelGroups[i])
            names.push_back(System->ChannelGroups[i]->Name);
    return names;
}

// Checks the car number when the field is left. InputValid starts as true, so an earlier refusal
// does not linger; a refusal shows the message, clears the flag and puts the focus back in the
// field.
void TFrm_Sys_Editor::MaskEdit1Exit(TObject*)
{
    InputValid = true;
    const AnsiString error = CheckCarNumber(MaskEdit1->Text(), AcceptedCarNumber, OtherCarNames());
    if (error.empty()) return;
    ShowMessage(error);
    InputValid = false;
    MaskEdit1->SetFocus();
}
