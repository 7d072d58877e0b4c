/*
 * Builds the system editor window in code and keeps one working TKALD_system, replaced by Start
 * each time a system is opened or created. OpenSystem and NewSystem first settle the system's
 * type, then lay out the window for it, fill the panel and groups, and show the form. Panel values
 * travel both ways as TSystemInfoValues: LoadSystemInfo puts them into the controls, PanelValues
 * collects them and SaveSystemInfo stores them. The remaining handlers check names, steer keys
 * between controls and remember the text or item to go back to.
 */
#include "editors/forms/System_Editor.h"

#include <algorithm>

#include "editors/EditorHost.h"
#include "editors/NameRules.h"
#include "editors/SystemLayout.h"
#include "editors/forms/EditorControls.h"
#include "model/SystemFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/EditRules.h"

TFrm_Sys_Editor* Frm_Sys_Editor = nullptr;

namespace {

constexpr int kPanelLeft = 8;
constexpr int kPanelWidth = 250;
// The tab area starts at 8 + 250 + 8 = 266, one margin to the right of the panel.
constexpr int kTabLeft = kPanelLeft + kPanelWidth + 8;
constexpr int kClientHeight = 520;
constexpr int kTabsHeight = 32;
constexpr int kMinTabHeight = 426;

TLabel* NewLabel(TWinControl* parent, const char* caption, int left, int top, int width = 110)
{
    auto* label = new TLabel(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 18);
    return label;
}

TComboBox* NewList(TWinControl* parent, int left, int top, int width)
{
    auto* box = new TComboBox(parent);
    box->SetStyle(TComboBoxStyle::csDropDownList);
    box->SetBounds(left, top, width, 26);
    return box;
}

// Replaces the whole list, so a caller sets the item index after this, as LoadSystemInfo does for
// the quick keys.
void Fill(TComboBox* box, const TStringList& items)
{
    box->Items().Clear();
    for (const AnsiString& item : items) box->Items().Add(item);
}

}  // namespace

TFrm_Sys_Editor::TFrm_Sys_Editor(TComponent* owner) : TForm(owner)
{
    SetCaption("System Editor");
    SetClientSize(kTabLeft + 400, kClientHeight);
    // The Create calls must come before the loops below, which dereference the check boxes and
    // radio buttons made there.
    CreateMenu();
    CreatePanel();
    CreateGroupArea();
    CreateGrids();
    OnShow = Handler(this, &TFrm_Sys_Editor::FormShow);
    OnResize = Handler(this, &TFrm_Sys_Editor::FormResize);
    for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        box->OnKeyPress = Handler(this, &TFrm_Sys_Editor::CheckKeyPress);
    for (TRadioButton* button : {RadioButton1, RadioButton2})
        button->OnKeyPress = Handler(this, &TFrm_Sys_Editor::CheckKeyPress);
    OnClose = Handler(this, &TFrm_Sys_Editor::FormClose);
    OnDestroy = Handler(this, &TFrm_Sys_Editor::FormDestroy);
}

TFrm_Sys_Editor::~TFrm_Sys_Editor()
{
    // The global is cleared only if it still points at this form, so destroying another instance
    // leaves it alone.
    if (Frm_Sys_Editor == this) Frm_Sys_Editor = nullptr;
    // The grids show models of this form: they go while the models are still there.
    DestroyComponents();
}

void TFrm_Sys_Editor::CreateMenu()
{
    // Several entries share their handler with a panel button (Trunk Option, New Group, New
    // Channel), so a change to such a handler affects both ways in.
    MainMenu1 = new TMainMenu(this);
    M_File = new TMenuItem(MainMenu1, "&File");
    M_F_TrunkOption = new TMenuItem(M_File, "Trunk Option");
    M_F_TrunkOption->OnClick = Handler(this, &TFrm_Sys_Editor::Btn_T_OptionClick);
    M_F_Save = new TMenuItem(M_File, "Save");
    M_F_Save->SetShortCut(ShortCut('S', TShiftState{false, false, true}));
    M_F_Save->OnClick = Handler(this, &TFrm_Sys_Editor::M_F_SaveClick);
    M_F_Print = new TMenuItem(M_File, "Print");
    M_F_Print->SetShortCut(ShortCut('P', TShiftState{false, false, true}));
    M_F_Print->OnClick = Handler(this, &TFrm_Sys_Editor::M_F_PrintClick);
    M_F_Exit = new TMenuItem(M_File, "Close");
    M_F_Exit->OnClick = Handler(this, &TFrm_Sys_Editor::M_F_ExitClick);

    M_Edit = new TMenuItem(MainMenu1, "&Edit");
    M_E_NewGroup = new TMenuItem(M_Edit, "New Group");
    M_E_NewGroup->OnClick = Handler(this, &TFrm_Sys_Editor::Btn_NG1Click);
    M_E_CopyGroup = new TMenuItem(M_Edit, "Copy Group");
    M_E_CopyGroup->OnClick = Handler(this, &TFrm_Sys_Editor::M_E_CopyGroupClick);
    M_E_DeleteGroup = new TMenuItem(M_Edit, "Delete Group");
    M_E_DeleteGroup->OnClick = Handler(this, &TFrm_Sys_Editor::M_E_DeleteGroupClick);
    M_E_NewChannel = new TMenuItem(M_Edit, "New Channel");
    M_E_NewChannel->OnClick = Handler(this, &TFrm_Sys_Editor::Btn_NCHaClick);
    M_E_Cut = new TMenuItem(M_Edit, "Cut Channel");
    M_E_Cut->OnClick = Handler(this, &TFrm_Sys_Editor::M_E_CutClick);
    M_E_Copy = new TMenuItem(M_Edit, "Copy Channel");
    M_E_Copy->OnClick = Handler(this, &TFrm_Sys_Editor::M_E_CopyClick);
    M_E_Paste = new TMenuItem(M_Edit, "Insert && Paste Channel");
    M_E_Paste->OnClick = Handler(this, &TFrm_Sys_Editor::M_E_PasteClick);
    M_E_Delete = new TMenuItem(M_Edit, "Delete Channel");
    M_E_Delete->OnClick = Handler(this, &TFrm_Sys_Editor::M_E_DeleteClick);
    M_E_SelectAllChannels = new TMenuItem(M_Edit, "Select All Channels");
    M_E_SelectAllChannels->OnClick = Handler(this, &TFrm_Sys_Editor::M_E_SelectAllChannelsClick);

    M_Help = new TMenuItem(MainMenu1, "&Help");
    M_H_Contents = new TMenuItem(M_Help, "Contents");
    M_H_Contents->OnClick = Handler(this, &TFrm_Sys_Editor::M_H_ContentsClick);
    M_H_AboutKALD = new TMenuItem(M_Help, "About");
    M_H_AboutKALD->OnClick = Handler(this, &TFrm_Sys_Editor::M_H_AboutKALDClick);
}

void TFrm_Sys_Editor::CreatePanel()
{
    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetCaption("System Information");
    GroupBox1->SetBounds(kPanelLeft, 8, kPanelWidth, 350);
    Label1 = NewLabel(GroupBox1, "", 10, 24, 230);
    Label2 = NewLabel(GroupBox1, "Name", 10, 50);
    Edit4 = new TEdit(GroupBox1);
    Edit4->SetBounds(10, 68, 230, 24);
    Edit4->SetMaxLength(18);
    Label3 = NewLabel(GroupBox1, "Quick Key", 10, 100);
    ComboBox1 = NewList(GroupBox1, 10, 118, 100);
    CheckBox1 = new TCheckBox(GroupBox1);
    CheckBox1->SetCaption("L/O");
    CheckBox1->SetBounds(130, 120, 100, 22);
    Label4 = NewLabel(GroupBox1, "Hold Time", 10, 152);
    ComboBox5 = NewList(GroupBox1, 10, 170, 100);
    Fill(ComboBox5, HoldTimeItems());
    Label5 = NewLabel(GroupBox1, "Delay", 130, 152);
    ComboBox3 = NewList(GroupBox1, 130, 170, 100);
    Fill(ComboBox3, DelayTimeItems());
    CheckBox3 = new TCheckBox(GroupBox1);
    CheckBox3->SetCaption("Data Skip");
    CheckBox3->SetBounds(10, 206, 150, 22);
    // The radio buttons take the same place as the Data Skip box above. LoadSystemInfo decides
    // from DataSkipShown and IdSearchShown which of them is visible.
    RadioButton1 = new TRadioButton(GroupBox1);
    RadioButton1->SetCaption("ID Search");
    RadioButton1->SetBounds(10, 206, 105, 22);
    RadioButton2 = new TRadioButton(GroupBox1);
    RadioButton2->SetCaption("ID SCAN");
    RadioButton2->SetBounds(120, 206, 105, 22);
    GroupBox4 = new TGroupBox(GroupBox1);
    GroupBox4->SetCaption(" P25 Threshold ");
    GroupBox4->SetBounds(10, 236, 230, 62);
    CB_P25 = NewList(GroupBox4, 10, 26, 100);
    Fill(CB_P25, P25ModeItems());
    CB_P25->OnChange = Handler(this, &TFrm_Sys_Editor::CB_P25Change);
    Label15 = NewLabel(GroupBox4, "Level", 120, 30, 40);
    CB_P25_level = NewList(GroupBox4, 162, 26, 58);
    // Items run from 0 to 20 in order, so an item's index is the level itself: index 8 is level 8.
    // PanelValues and LoadSystemInfo rely on this and convert nothing.
    for (int level = 0; level <= 20; ++level) CB_P25_level->Items().Add(IntToStr(level));
    Btn_T_Option = new TButton(GroupBox1);
    Btn_T_Option->SetCaption("TRUNK Option");
    Btn_T_Option->SetBounds(10, 308, 230, 30);
    Btn_T_Option->OnClick = Handler(this, &TFrm_Sys_Editor::Btn_T_OptionClick);

    Edit4->OnEnter = Handler(this, &TFrm_Sys_Editor::E_name_Enter);
    Edit4->OnChange = Handler(this, &TFrm_Sys_Editor::EditChange);
    Edit4->OnExit = Handler(this, &TFrm_Sys_Editor::E_name_Exit);
    Edit4->OnKeyPress = Handler(this, &TFrm_Sys_Editor::EditKeyPress);
    for (TComboBox* box : {ComboBox1, ComboBox3, ComboBox5, CB_P25, CB_P25_level}) {
        // The box has to receive Tab itself, because ComboKeyPress records the chosen item on that
        // key and ComboExit puts it back.
        box->SetWantsTab(true);
        box->OnEnter = Handler(this, &TFrm_Sys_Editor::ComboEnter);
        box->OnKeyPress = Handler(this, &TFrm_Sys_Editor::ComboKeyPress);
        box->OnExit = Handler(this, &TFrm_Sys_Editor::ComboExit);
    }
    // Replaces the exit handler the loop has just set. The new one passes on to ComboExit, so Tab
    // works here as in the other boxes.
    CB_P25_level->OnExit = Handler(this, &TFrm_Sys_Editor::CB_P25_levelExit);

    Panel1 = new TPanel(this);
    Panel1->SetBounds(kPanelLeft, 366, kPanelWidth, 36);
    Btn_NG = new TButton(Panel1);
    Btn_NG->SetCaption("New Group");
    Btn_NG->SetBounds(0, 0, 120, 32);
    Btn_NG->OnClick = Handler(this, &TFrm_Sys_Editor::Btn_NG1Click);
    Btn_NCH = new TButton(Panel1);
    Btn_NCH->SetCaption("New Channel");
    Btn_NCH->SetBounds(130, 0, 120, 32);
    Btn_NCH->OnClick = Handler(this, &TFrm_Sys_Editor::Btn_NCHaClick);
    // Lies exactly over Panel1. ApplyTypeLayout shows Panel1 for groups, Panel2 for cars, or
    // neither, and both panels' buttons call the same handlers.
    Panel2 = new TPanel(this);
    Panel2->SetBounds(kPanelLeft, 366, kPanelWidth, 36);
    Btn_NCar = new TButton(Panel2);
    Btn_NCar->SetCaption("New Car");
    Btn_NCar->SetBounds(0, 0, 120, 32);
    Btn_NCar->OnClick = Handler(this, &TFrm_Sys_Editor::Btn_NG1Click);
    SpeedButton4 = new TButton(Panel2);
    SpeedButton4->SetCaption("New Channel");
    SpeedButton4->SetBounds(130, 0, 120, 32);
    SpeedButton4->OnClick = Handler(this, &TFrm_Sys_Editor::Btn_NCHaClick);
}

void TFrm_Sys_Editor::Start(const AnsiString& name)
{
    SystemName = name;
    SetCaption("System Editor - " + name);
    // Assigning the new system destroys the previous one, so no pointer to the old system may be
    // kept across Start. The new one has no type yet; the caller must supply it before
    // LayoutForType.
    System = std::make_unique<TKALD_system>();
    OpenTrunkDialogs = 0;
    InputValid = true;
    PageGroupIndex = -1;
}

// Returns false, with the window not shown by this call and System null, when no type is known
// after reading. A read error alone does not fail the call as long as a type was found.
bool TFrm_Sys_Editor::OpenSystem(const AnsiString& name, const TStringList* lines)
{
    Modified = false;
    Start(name);
    AnsiString error;
    const TLogSink log = [](const AnsiString& line) {
        if (CurrentEditorHost()) CurrentEditorHost()->AddLog(line);
    };
    if (lines) ReadSystemFile(*System, *lines, error, log);
    System->ApplyTypeDefaults();
    // Set after the read, so the name passed in wins over anything the lines may have put there.
    System->ScannerName = name;
    // This test comes before any layout or panel code, since those steps depend on the type.
    if (!System->HasType()) {
        System.reset();
        return false;
    }
    LayoutForType();
    EnableChannelMenu(false);
    LoadSystemInfo(System.get());
    LoadGroups();
    Show();
    // A file the reader stopped in opens with what came before the bad line; saving it would
    // drop the rest, so the user is told what was not read.
    if (!error.empty()) {
        if (CurrentEditorHost()) CurrentEditorHost()->AddLog(error);
        ShowMessage(error);
    }
    return true;
}

bool TFrm_Sys_Editor::NewSystem(const AnsiString& name, const AnsiString& typeCode)
{
    // A new system counts as modified from the start, while OpenSystem begins with the flag
    // cleared.
    Modified = true;
    Start(name);
    System->Type = typeCode;
    System->Name = name;
    System->ScannerName = name;
    LayoutForType();
    EnableChannelMenu(false);
    System->ApplyTypeDefaults();
    LoadSystemInfo(System.get());
    LoadGroups();
    Show();
    return true;
}

void TFrm_Sys_Editor::ShowSystemType(TKALD_system* system)
{
    if (!system) return;
    const TSystemTypeLayout layout = SystemTypeLayout(system->Type);
    Label1->SetCaption(layout.Label);
    ApplyTypeLayout(layout.Code);
}

// Two characters of the code steer the commands. code[1] is 'G' for groups or 'C' for cars;
// code[2] is 'T' for trunk options and channels or 'C' for channels only. With 'C' and then 'T',
// the tabs, Panel2, the car captions, Trunk Option and New Channel all appear. A code too short
// for a position reads as a blank there and hides what depends on it.
void TFrm_Sys_Editor::ApplyTypeLayout(const AnsiString& code)
{
    const char groups = code.size() > 1 ? code[1] : ' ';
    const char commands = code.size() > 2 ? code[2] : ' ';
    const bool hasGroups = groups == 'G' || groups == 'C';
    TabControl1->SetVisible(hasGroups);
    Panel1->SetVisible(groups == 'G');
    Panel2->SetVisible(groups == 'C');
    const bool cars = groups == 'C';
    M_E_NewGroup->SetCaption(cars ? "New Car" : "New Group");
    M_E_CopyGroup->SetCaption(cars ? "Copy Car" : "Copy Group");
    M_E_DeleteGroup->SetCaption(cars ? "Delete Car" : "Delete Group");
    for (TMenuItem* item : {M_E_NewGroup, M_E_CopyGroup, M_E_DeleteGroup}) {
        item->SetVisible(hasGroups);
        item->SetEnabled(hasGroups);
    }
    M_F_TrunkOption->SetVisible(commands == 'T');
    Btn_T_Option->SetVisible(commands == 'T');
    M_E_NewChannel->SetVisible(commands == 'T' || commands == 'C');
    M_E_SelectAllChannels->SetVisible(commands == 'T' || commands == 'C');
}

void TFrm_Sys_Editor::LayoutForType()
{
    const TGridKind kind = GridKindOfType(System->Type);
    PageGroupIndex = TabControl1->TabIndex();
    // All grids are hidden first, so none from the previous system's type stays visible, even on
    // the early return below.
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) grid->Hide();
    if (kind == TGridKind::None) {
        // Without a grid the window shrinks to the panel and its two margins: 250 + 2 * 8 = 266.
        SetClientSize(kPanelWidth + 2 * kPanelLeft, kClientHeight);
        return;
    }
    int width = GridPixelWidth(kind);
    // A grid narrower than the box above it would cut that box off, so the box's width plus 16 is
    // the lower limit.
    if (kind == TGridKind::CarChannels) width = std::max(width, GroupBox3->Width() + 16);
    if (kind == TGridKind::Tgids) width = std::max(width, GroupBox2->Width() + 16);
    // For a grid 400 wide the client area becomes 266 + 400 + 26 = 692 and the tab control 416.
    SetClientSize(kTabLeft + width + 26, kClientHeight);
    TabControl1->SetBounds(kTabLeft, 8, width + 16, kClientHeight - 16);
    // The tabs are not there yet, so the area below them is placed by their usual height.
    const TRect area = TabControl1->DisplayRect();
    // If the display area reports a top of 0, the boxes go to 32 + 4 = 36. A taller tab row moves
    // them further down.
    const int boxTop = std::max(area.Top, kTabsHeight) + 4;
    GroupBox2->SetTop(boxTop);
    GroupBox3->SetTop(boxTop);
    const int gridTop = boxTop + GroupBox2->Height() + 8;
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3})
        grid->SetBounds(area.Left + 6, gridTop, width, TabControl1->Height() - gridTop - 10);
}

// Starts from the system's own values and overwrites only what the panel edits, so the other
// fields keep their loaded content. System must not be null.
TSystemInfoValues TFrm_Sys_Editor::PanelValues() const
{
    TSystemInfoValues values = LoadSystemInfoValues(*System);
    values.Name = Edit4->Text();
    values.QuickKey = ComboBox1->ItemIndex();
    values.Lockout = CheckBox1->Checked();
    values.HoldTime = ComboBox5->ItemIndex();
    values.DelayTime = ComboBox3->ItemIndex();
    values.DataSkip = CheckBox3->Checked();
    values.IdScan = RadioButton2->Checked();
    values.P25Mode = CB_P25->ItemIndex();
    // The level is taken only in mode 1 with an item chosen. In other modes CB_P25Change has
    // blanked the box to -1, and the level loaded from the system stays in place of that -1.
    if (values.P25Mode == 1 && CB_P25_level->ItemIndex() >= 0) values.P25Level = CB_P25_level->ItemIndex();
    return values;
}

void TFrm_Sys_Editor::LoadSystemInfo(TKALD_system* system)
{
    if (!system) return;
    ShowSystemType(system);
    const TSystemInfoValues values = LoadSystemInfoValues(*system);
    // While this is set, EditChange returns at once, so a loaded name is shown as it is and not
    // treated as typing.
    loading_ = true;
    Edit4->SetText(values.Name);
    Fill(ComboBox1, values.QuickKeyItems);
    ComboBox1->SetItemIndex(values.QuickKey);
    ComboBox1->SetEnabled(values.QuickKeyEnabled);
    Label3->SetEnabled(values.QuickKeyEnabled);
    CheckBox1->SetChecked(values.Lockout);
    ComboBox5->SetItemIndex(values.HoldTime);
    ComboBox3->SetItemIndex(values.DelayTime);
    CheckBox3->SetVisible(values.DataSkipShown);
    CheckBox3->SetChecked(values.DataSkip);
    RadioButton1->SetVisible(values.IdSearchShown);
    RadioButton2->SetVisible(values.IdSearchShown);
    RadioButton2->SetChecked(values.IdScan);
    RadioButton1->SetChecked(!values.IdScan);
    CB_P25->SetItemIndex(values.P25Mode);
    CB_P25_level->SetItemIndex(values.P25Level);
    // Must follow the two index calls above: it blanks the level again unless the mode is 1, and
    // sets the enabled state to match. The sender is not used, so null is fine.
    CB_P25Change(nullptr);
    GroupBox4->SetVisible(values.P25Shown);
    Edit1->Hide();
    Edit2->Hide();
    ComboBox2->Hide();
    loading_ = false;
}

bool TFrm_Sys_Editor::SaveSystemInfo(TKALD_system* system)
{
    if (!system) return false;
    // The panel is compared with the system it goes into (a print copy as well).
    TSystemInfoValues values = PanelValues();
    // The quick key is an index, so the items stored with it must be the ones on screen; the list
    // PanelValues loaded is replaced by the box's own.
    values.QuickKeyItems.Clear();
    for (int i = 0; i < ComboBox1->Items().Count(); ++i) values.QuickKeyItems.Add(ComboBox1->Items().Strings(i));
    const bool changed = StoreSystemInfoValues(values, *system);
    Store(changed);
    SaveShownPage(system);
    // The result covers the panel fields only; changes on the shown page are not part of it.
    return changed;
}

// Only item 1 lets the user set a level. Any other item disables the box and empties it. On the
// way back to item 1 an empty box is refilled from the system, while a level already chosen is
// kept.
void TFrm_Sys_Editor::CB_P25Change(TObject*)
{
    const bool manual = CB_P25->ItemIndex() == 1;
    CB_P25_level->SetEnabled(manual);
    Label15->SetEnabled(manual);
    if (!manual) {
        CB_P25_level->SetItemIndex(-1);
    } else if (CB_P25_level->ItemIndex() < 0 && System) {
        CB_P25_level->SetItemIndex(LoadSystemInfoValues(*System).P25Level);
    }
}

void TFrm_Sys_Editor::CB_P25_levelExit(TObject* sender) { ComboExit(sender); }

void TFrm_Sys_Editor::EnableChannelMenu(bool enabled)
{
    for (TMenuItem* item : {M_E_Cut, M_E_Copy, M_E_SelectAllChannels, M_E_Delete}) item->SetEnabled(enabled);
    // Paste follows the row clipboard and not the argument, so copied rows can be pasted even
    // while no channel command is enabled.
    M_E_Paste->SetEnabled(!RowClipboard.empty());
}

// Name boxes (the system name, the group name, the driver) and their rules.

void TFrm_Sys_Editor::E_name_Enter(TObject* sender)
{
    // The static cast is unchecked, so this handler may only be attached to components. The
    // dynamic cast then filters out those that are not edit boxes.
    auto* edit = dynamic_cast<TEdit*>(static_cast<TComponent*>(sender));
    if (!edit) return;
    // The car number's text keeps a place for each digit of its mask, so Esc gives back the blanks too.
    entryText_ = previousText_ = edit == MaskEdit1 ? MaskEdit1->Text() : edit->Text();
}

void TFrm_Sys_Editor::EditChange(TObject* sender)
{
    auto* edit = dynamic_cast<TEdit*>(static_cast<TComponent*>(sender));
    if (!edit || loading_) return;
    const AnsiString text = edit->Text();
    const AnsiString limited = LimitTypedName(text, previousText_);
    // Updated before SetText, so that a change event raised by that call already compares with the
    // accepted text.
    previousText_ = limited;
    if (limited != text) edit->SetText(limited);
}

// An empty error means the name is accepted. Otherwise the message is shown, InputValid turns
// false and the focus goes back to the box. The flag stays false until a later exit passes or
// Start resets it, so code that closes or saves can test it.
void TFrm_Sys_Editor::E_name_Exit(TObject* sender)
{
    InputValid = true;
    auto* edit = dynamic_cast<TEdit*>(static_cast<TComponent*>(sender));
    if (!edit) return;
    AnsiString error;
    CheckTypedName(edit->Text(), EditTextFits(*edit), error);
    if (error.empty()) return;
    ShowMessage(error);
    InputValid = false;
    edit->SetFocus();
}

void TFrm_Sys_Editor::EditKeyPress(TObject* sender, char& key)
{
    auto* edit = dynamic_cast<TEdit*>(static_cast<TComponent*>(sender));
    if (!edit) return;
    if (key == '\r') {
        key = 0;
        SelectNextControl(*edit);
    } else if (key == 27) {
        key = 0;
        edit->SetText(entryText_);
        // The comparison text goes back as well, so the next keystroke is judged against the
        // restored name and not the abandoned one.
        previousText_ = entryText_;
    }
}

void TFrm_Sys_Editor::ComboEnter(TObject* sender)
{
    if (auto* box = dynamic_cast<TComboBox*>(static_cast<TComponent*>(sender))) comboEntryIndex_ = box->ItemIndex();
    // Forgets the key from an earlier visit; a leftover Tab would make ComboExit restore an old
    // index.
    comboKey_ = 0;
}

// Enter moves on, Esc returns to the item held on entry, and Tab notes the current item for
// ComboExit. Entered at item 2 and moved to item 5, the box goes back to 2 on Esc but keeps 5 on
// Tab.
void TFrm_Sys_Editor::ComboKeyPress(TObject* sender, char& key)
{
    auto* box = dynamic_cast<TComboBox*>(static_cast<TComponent*>(sender));
    if (!box) return;
    if (key == '\r') {
        comboKey_ = key;
        key = 0;
        SelectNextControl(*box);
    } else if (key == 27) {
        comboKey_ = key;
        key = 0;
        box->SetItemIndex(comboEntryIndex_);
        // The level box depends on the mode, so it has to be brought into line after the mode is
        // put back.
        if (box == CB_P25) CB_P25Change(box);
    } else if (key == '\t') {
        comboKey_ = key;
        ComboTabIndex = box->ItemIndex();
        // With the list closed, the key is left as it is and ordinary Tab handling moves the
        // focus.
        if (!box->DroppedDown()) return;
        // The open list keeps Tab: close it so that the focus leaves the box itself.
        key = 0;
        box->SetDroppedDown(false);
        SelectNextControl(*box);
    }
}

// Tab keeps the item that was chosen when it was pressed, also the one highlighted in an open list.
void TFrm_Sys_Editor::ComboExit(TObject* sender)
{
    auto* box = dynamic_cast<TComboBox*>(static_cast<TComponent*>(sender));
    if (!box) return;
    // Only Tab forces an index here. After a mouse click elsewhere or Enter, the box keeps
    // whatever it shows.
    if (comboKey_ == '\t') {
        box->SetItemIndex(ComboTabIndex);
        if (box == CB_P25) CB_P25Change(box);
    }
    comboKey_ = 0;
    box->SetDroppedDown(false);
}

// The tab area follows the window's height, never lower than its minimum, and an open in-place
// editor stays over its cell.
void TFrm_Sys_Editor::FormResize(TObject*)
{
    if (!TabControl1) return;
    // A client height of 520 gives 504. One of 400 would give 384, so the minimum of 426 applies
    // and the tab area runs past the window's lower edge.
    const int height = std::max(ClientHeight() - 16, kMinTabHeight);
    TabControl1->SetHeight(height);
    for (TStringGrid* grid : {StringGrid1, StringGrid2, StringGrid3})
        grid->SetHeight(std::max(height - grid->Top() - 10, 40));
    CellEditorRelocate(CellEditor);
}

// Enter on a check box or radio button goes on to the next control.
void TFrm_Sys_Editor::CheckKeyPress(TObject* sender, char& key)
{
    // Other keys pass through unchanged; Enter is set to 0 so that the control does not handle it
    // as well.
    if (key != '\r') return;
    key = 0;
    if (auto* control = dynamic_cast<TControl*>(static_cast<TComponent*>(sender))) SelectNextControl(*control);
}
