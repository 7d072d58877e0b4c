/*
 * Builds the controls of the configuration editor's tab pages and copies values between them and
 * the page records of the editor session. The helpers at the top create a control and place it in
 * pixels on its parent, and the view constructors use them to lay out a page once. Push then
 * overwrites the controls from a record and Pull writes them back, so a caller that wants to
 * change a record pulls first, changes it and pushes again. Controls that do not apply to a radio
 * model are created and hidden, which keeps Push and Pull free of model checks.
 */
#include "editors/forms/ConfigPageViews.h"

#include "editors/forms/PageBinding.h"
#include "model/ModelTables.h"

namespace {

// Height in pixels shared by combos, check boxes, edits and radio buttons, so that those placed at
// the same y line up. Labels, buttons and group boxes use heights of their own.
constexpr int kRowHeight = 24;

// Takes the y of the row, not of the text. The label is 18 high in a row of 24, so it is moved
// down by 3 to sit in the middle: for y = 92 it covers 95 to 113, beside an edit that covers 92 to
// 116.
TLabel* AddLabel(TWinControl* parent, const char* caption, int x, int y, int width = 160)
{
    auto* label = new TLabel(parent);
    label->SetCaption(caption);
    label->SetBounds(x, y + 3, width, 18);
    return label;
}

// The drop-down list style lets the user choose an entry but not type one, so a combo's value can
// only be one of its items or no selection.
TComboBox* AddCombo(TWinControl* parent, int x, int y, int width)
{
    auto* combo = new TComboBox(parent);
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    combo->SetBounds(x, y, width, kRowHeight);
    return combo;
}

TCheckBox* AddCheck(TWinControl* parent, const char* caption, int x, int y, int width = 200)
{
    auto* box = new TCheckBox(parent);
    box->SetCaption(caption);
    box->SetBounds(x, y, width, kRowHeight);
    return box;
}

// maxLength limits the number of characters and nothing else. Range and format have to be checked
// when the field is left.
TEdit* AddEdit(TWinControl* parent, int x, int y, int width, int maxLength)
{
    auto* edit = new TEdit(parent);
    edit->SetBounds(x, y, width, kRowHeight);
    edit->SetMaxLength(maxLength);
    return edit;
}

TButton* AddButton(TWinControl* parent, const char* caption, int x, int y, int width = 120)
{
    auto* button = new TButton(parent);
    button->SetCaption(caption);
    button->SetBounds(x, y, width, 28);
    return button;
}

TGroupBox* AddGroup(TWinControl* parent, const char* caption, int x, int y, int width, int height)
{
    auto* group = new TGroupBox(parent);
    group->SetCaption(caption);
    group->SetBounds(x, y, width, height);
    return group;
}

// A hidden in-place editor of a grid.
TEdit* AddCellEdit(TWinControl* parent, int maxLength)
{
    // Position and width are placeholders while the edit is hidden; whoever shows it over a cell
    // has to give it the bounds of that cell first.
    TEdit* edit = AddEdit(parent, 0, 0, 80, maxLength);
    edit->SetBorderStyle(TBorderStyle::bsNone);
    edit->Hide();
    return edit;
}

TComboBox* AddCellCombo(TWinControl* parent)
{
    // Starts out like the in-place edit: hidden, with placeholder bounds.
    TComboBox* combo = AddCombo(parent, 0, 0, 80);
    combo->Hide();
    return combo;
}

}  // namespace

TGeneralSearchView::TGeneralSearchView(TTabSheet* s)
{
    CX_repfind = AddCheck(s, "Repeater Find", 24, 24);
    CX_codesrch = AddCheck(s, "CTCSS/DCS Tone Search", 24, 56);
    Label_maxstore = AddLabel(s, "Maximum Auto Store(1-256)", 24, 92, 200);
    // Three characters are enough for 256 but also let 999 through, so the window checks the range
    // when the field loses the focus.
    ED_maxstore = AddEdit(s, 230, 92, 60, 3);
    Button3 = AddButton(s, "Broadcast Screen ...", 24, 128, 200);
    CX_skp = AddCheck(s, "Data Skip", 24, 168);
    Label_P25 = AddLabel(s, "P25 Threshold Level", 24, 200);
    CB_P25 = AddCombo(s, 230, 200, 100);
    CX_att = AddCheck(s, "Attenuator", 380, 24);
    Label_dly = AddLabel(s, "Delay", 380, 60, 100);
    CB_dly = AddCombo(s, 490, 60, 100);
    Label_mod = AddLabel(s, "Modulation", 380, 96, 100);
    CB_mod = AddCombo(s, 490, 96, 100);
    Label_step = AddLabel(s, "Step", 380, 132, 100);
    CB_step = AddCombo(s, 490, 132, 100);
    // The QM740C has no P25 threshold.
    if (!ModelHasFeature("P25")) {
        // Hidden rather than left out: Push, Pull and the window's wiring use CB_P25 without
        // testing for null.
        Label_P25->Hide();
        CB_P25->Hide();
    }
}

// Overwrites whatever the controls hold, including input that was not pulled yet. A new field of
// the page needs a line here and one in Pull, or it is lost on the way between record and screen.
void TGeneralSearchView::Push(const TGeneralSearchPage& p)
{
    CX_repfind->SetChecked(p.RepeaterFind);
    CX_codesrch->SetChecked(p.ToneSearch);
    CX_skp->SetChecked(p.DataSkip);
    CX_att->SetChecked(p.Attenuator);
    ED_maxstore->SetText(p.MaxAutoStore);
    PushCombo(CB_P25, p.P25);
    PushCombo(CB_dly, p.Delay);
    PushCombo(CB_mod, p.Modulation);
    PushCombo(CB_step, p.Step);
}

void TGeneralSearchView::Pull(TGeneralSearchPage& p) const
{
    p.RepeaterFind = CX_repfind->Checked();
    p.ToneSearch = CX_codesrch->Checked();
    p.DataSkip = CX_skp->Checked();
    p.Attenuator = CX_att->Checked();
    p.MaxAutoStore = ED_maxstore->Text();
    // Read on models without P25 too; the hidden combo still carries what Push gave it.
    PullCombo(CB_P25, p.P25);
    PullCombo(CB_dly, p.Delay);
    PullCombo(CB_mod, p.Modulation);
    PullCombo(CB_step, p.Step);
}

TBroadcastScreenView::TBroadcastScreenView(TTabSheet* s)
{
    Label_bands = AddLabel(s, "Bands skipped while searching", 24, 8, 240);
    CLB_BCSband = new TCheckListBox(s);
    CLB_BCSband->SetBounds(24, 32, 200, 400);
    Btn_SelectAll = AddButton(s, "Select All", 240, 32);
    Btn_ClearAll = AddButton(s, "Deselect All", 240, 68);
    // A child of the sheet and not of the list, and left out of Push and Pull: it serves for
    // typing and holds no field of the page.
    ED_BCS = AddCellEdit(s, 18);
}

void TBroadcastScreenView::Push(const TBroadcastScreenPage& p) { PushCheckList(CLB_BCSband, p.Bands); }

void TBroadcastScreenView::Pull(TBroadcastScreenPage& p) const { PullCheckList(CLB_BCSband, p.Bands); }

TLockoutView::TLockoutView(TTabSheet* s)
{
    GB_LOF = AddGroup(s, " Locked Out Frequencies ", 8, 8, 370, 440);
    CLB_LOF = new TCheckListBox(GB_LOF);
    CLB_LOF->SetBounds(12, 28, 200, 400);
    // The entry field for a new frequency stands beside the list, not in it, so its text is a page
    // field of its own next to the list's entries.
    ED_LOF = AddEdit(GB_LOF, 224, 28, 130, 9);
    Btn_NewFreq = AddButton(GB_LOF, "Add Frequency", 224, 60, 130);
    Btn_SelAllFreq = AddButton(GB_LOF, "Select All", 224, 120, 130);
    Btn_DeselAllFreq = AddButton(GB_LOF, "Deselect All", 224, 156, 130);
    Btn_DelSelFreq = AddButton(GB_LOF, "Delete", 224, 192, 130);
    GB_LOTGID = AddGroup(s, " Locked Out Talk Groups ", 390, 8, 390, 440);
    Label_LOSys = AddLabel(GB_LOTGID, "System File", 12, 28, 90);
    CB_LOSys = AddCombo(GB_LOTGID, 106, 28, 200);
    CLB_LOTGID = new TCheckListBox(GB_LOTGID);
    // This list starts lower than the frequency list because the system combo stands above it.
    // Both end at the same height: 64 + 364 and 28 + 400 are 428.
    CLB_LOTGID->SetBounds(12, 64, 200, 364);
    ED_LOTGID = AddEdit(GB_LOTGID, 224, 64, 130, 9);
    Btn_NewTGID = AddButton(GB_LOTGID, "Add TGID", 224, 96, 130);
    Btn_SelAllTGID = AddButton(GB_LOTGID, "Select All", 224, 156, 130);
    Btn_DeselAllTGID = AddButton(GB_LOTGID, "Deselect All", 224, 192, 130);
    Btn_DelSelTGID = AddButton(GB_LOTGID, "Delete", 224, 228, 130);
}

// The two entry fields are pushed along with the lists, so text typed but not yet added survives a
// Pull followed by a Push, which the window does on each page change it carries out.
void TLockoutView::Push(const TLockoutPage& p)
{
    PushCheckList(CLB_LOF, p.Frequencies);
    PushCheckList(CLB_LOTGID, p.Tgids);
    PushCombo(CB_LOSys, p.System);
    ED_LOF->SetText(p.FrequencyText);
    ED_LOTGID->SetText(p.TgidText);
}

void TLockoutView::Pull(TLockoutPage& p) const
{
    PullCheckList(CLB_LOF, p.Frequencies);
    PullCheckList(CLB_LOTGID, p.Tgids);
    PullCombo(CB_LOSys, p.System);
    // Taken over as typed, without a check; the text may be empty or incomplete at this point.
    p.FrequencyText = ED_LOF->Text();
    p.TgidText = ED_LOTGID->Text();
}

TCloseCallView::TCloseCallView(TTabSheet* s)
{
    Chk_c_1 = AddCheck(s, "Enable Close Call", 24, 16);
    Chk_c_2 = AddCheck(s, "Override", 24, 48);
    Label_pause = AddLabel(s, "Pause", 24, 84, 60);
    CB_pause = AddCombo(s, 96, 84, 110);
    GB_alert = AddGroup(s, " Alert ", 24, 124, 300, 140);
    Label_mode = AddLabel(GB_alert, "Mode", 12, 28, 100);
    Cmb_1 = AddCombo(GB_alert, 130, 28, 150);
    Label_pattern = AddLabel(GB_alert, "Beep Pattern", 12, 64, 110);
    CB_beep_pat = AddCombo(GB_alert, 130, 64, 150);
    Label_level = AddLabel(GB_alert, "Beep Level", 12, 100, 110);
    CB_beep_lev = AddCombo(GB_alert, 130, 100, 150);
    GB_bands = AddGroup(s, " Bands ", 360, 16, 300, 248);
    // Both radio buttons have the group box as their parent, which makes them exclude each other.
    // Giving one of them another parent would let both be on at once.
    RB_1 = new TRadioButton(GB_bands);
    RB_1->SetCaption("All");
    RB_1->SetBounds(12, 28, 80, kRowHeight);
    RB_2 = new TRadioButton(GB_bands);
    RB_2->SetCaption("Custom");
    RB_2->SetBounds(110, 28, 100, kRowHeight);
    ChkB_VL = AddCheck(GB_bands, "VHF Low", 12, 68, 130);
    Chk_B_3 = AddCheck(GB_bands, "Air Band", 12, 100, 130);
    ChkB_VH = AddCheck(GB_bands, "VHF High", 12, 132, 130);
    Chk_B_4 = AddCheck(GB_bands, "UHF1", 150, 68, 130);
    ChkB_U2 = AddCheck(GB_bands, "UHF2 ", 150, 100, 130);
    Chk_B_5 = AddCheck(GB_bands, "800+ MHz", 150, 132, 130);
    Chk_B_1 = AddCheck(GB_bands, "VHF Low1", 12, 170, 130);
    ChkB_VL2 = AddCheck(GB_bands, "VHF Low2", 12, 200, 130);
    Chk_B_2 = AddCheck(GB_bands, "VHF High1", 150, 170, 130);
    ChkB_VH2 = AddCheck(GB_bands, "VHF High2", 150, 200, 130);
    // The split bands share the group with the six visible bands. They stay hidden but exist,
    // since Push and ApplyEnabling go through them as well.
    for (TCheckBox* box : {Chk_B_1, ChkB_VL2, Chk_B_2, ChkB_VH2}) box->Hide();
}

void TCloseCallView::Push(const TCloseCallPage& p)
{
    Chk_c_1->SetChecked(p.Enabled);
    Chk_c_2->SetChecked(p.Override);
    PushCombo(CB_pause, p.Pause);
    PushCombo(Cmb_1, p.AlertMode);
    PushCombo(CB_beep_pat, p.BeepPattern);
    PushCombo(CB_beep_lev, p.BeepLevel);
    ChkB_VL->SetChecked(p.VhfLow);
    Chk_B_3->SetChecked(p.AirBand);
    ChkB_VH->SetChecked(p.VhfHigh);
    Chk_B_4->SetChecked(p.Uhf1);
    ChkB_U2->SetChecked(p.Uhf2);
    Chk_B_5->SetChecked(p.Band800);
    Chk_B_1->SetChecked(p.VhfLow1);
    ChkB_VL2->SetChecked(p.VhfLow2);
    Chk_B_2->SetChecked(p.VhfHigh1);
    ChkB_VH2->SetChecked(p.VhfHigh2);
    // One flag drives both buttons, so a push leaves exactly one of them on: Custom = false sets
    // "All", Custom = true sets "Custom".
    RB_1->SetChecked(!p.Custom);
    RB_2->SetChecked(p.Custom);
    // Has to come last, because it reads the check box and the radio button that were set above.
    ApplyEnabling();
}

// Leaves VhfLow1, VhfLow2, VhfHigh1 and VhfHigh2 of the page as they are. Their boxes are hidden,
// so the user cannot have changed them.
void TCloseCallView::Pull(TCloseCallPage& p) const
{
    p.Enabled = Chk_c_1->Checked();
    p.Override = Chk_c_2->Checked();
    PullCombo(CB_pause, p.Pause);
    PullCombo(Cmb_1, p.AlertMode);
    PullCombo(CB_beep_pat, p.BeepPattern);
    PullCombo(CB_beep_lev, p.BeepLevel);
    p.VhfLow = ChkB_VL->Checked();
    p.AirBand = Chk_B_3->Checked();
    p.VhfHigh = ChkB_VH->Checked();
    p.Uhf1 = Chk_B_4->Checked();
    p.Uhf2 = ChkB_U2->Checked();
    p.Band800 = Chk_B_5->Checked();
    // Reading one button is enough, as the two exclude each other.
    p.Custom = RB_2->Checked();
}

// Works from the controls and not from the page, so it can run straight from a click, before
// anything is pulled. It changes what is enabled and leaves ticks and selections alone.
void TCloseCallView::ApplyEnabling()
{
    const bool enabled = Chk_c_1->Checked();
    // The list type is spelled out because the elements are of different control classes, from
    // which the compiler could not deduce a common one.
    for (TControl* c : std::initializer_list<TControl*>{Chk_c_2, Label_pause, CB_pause, Label_mode, Cmb_1,
                                                        Label_pattern, CB_beep_pat, Label_level, CB_beep_lev,
                                                        GB_bands, RB_1, RB_2})
        c->SetEnabled(enabled);
    // The band boxes need both conditions. With Close Call on and "All" chosen, the radio buttons
    // are enabled but the ten band boxes stay grey; choosing "Custom" frees them.
    const bool bands = enabled && RB_2->Checked();
    for (TCheckBox* box : {ChkB_VL, Chk_B_3, ChkB_VH, Chk_B_4, ChkB_U2, Chk_B_5, Chk_B_1, ChkB_VL2, Chk_B_2, ChkB_VH2})
        box->SetEnabled(bands);
}

// Has no Push or Pull: apart from its grid the page has just these helper controls, none of which
// holds a page field.
TCustomSearchView::TCustomSearchView(TTabSheet* s)
    : TGridPageView(s)
{
    // Placed over its two columns once the grid is shown.
    GroupBox7 = AddGroup(s, "   Search   ", 0, 8, 80, 36);
    // Hidden until the grid's column positions are known; the bounds given above are provisional.
    GroupBox7->Hide();
    WithScan = AddLabel(s, "with Scan", 0, 0, 70);
    WithScan->SetAlignment(TAlignment::taCenter);
    WithScan->Hide();
    ED_CUS = AddCellEdit(s, 18);
    CB_CUS = AddCellCombo(s);
}

TWeatherView::TWeatherView(TTabSheet* s) : TGridPageView(s)
{
    GB_options = AddGroup(s, " Options ", 8, 8, 560, 64);
    Chk_WXPri = AddCheck(GB_options, "Weather Alert Priority", 12, 28, 190);
    Chk_WXatt = AddCheck(GB_options, "Attenuator", 210, 28, 110);
    Label_WXdly = AddLabel(GB_options, "Delay", 330, 28, 50);
    CB_WXdly = AddCombo(GB_options, 390, 28, 110);
    ED_WXS = AddCellEdit(s, 16);
}

// Covers the options above the grid. The grid's cells are not copied here.
void TWeatherView::Push(const TWeatherPage& p)
{
    Chk_WXPri->SetChecked(p.Priority);
    Chk_WXatt->SetChecked(p.Attenuator);
    PushCombo(CB_WXdly, p.Delay);
}

void TWeatherView::Pull(TWeatherPage& p) const
{
    p.Priority = Chk_WXPri->Checked();
    p.Attenuator = Chk_WXatt->Checked();
    PullCombo(CB_WXdly, p.Delay);
}

TQuickKeysView::TQuickKeysView(TTabSheet* s)
{
    GB_SQK = AddGroup(s, " System Quick Key Status  ", 8, 8, 300, 400);
    Label_SQK = AddLabel(GB_SQK, "Disabled System Quick Key List", 12, 24, 270);
    GB_GQK = AddGroup(s, " Group Quick Key Status ", 330, 8, 340, 400);
    Label_GQKsys = AddLabel(GB_GQK, "System File", 12, 28, 90);
    CB_GQKsys = AddCombo(GB_GQK, 106, 28, 200);
    // Takes the same place as the label after it. ShowGroupKeys shows one of the two, so they do
    // not overlap on screen.
    Label19 = AddLabel(GB_GQK, "(system file not selected)", 12, 64, 300);
    Label20 = AddLabel(GB_GQK, "Disabled Group Quick Key List", 12, 64, 300);
    Note1 = AddLabel(s, "Quick Keys are enabled by default, unless included in the above lists.", 8, 416, 700);
    Note2 = AddLabel(s, "Disabling an unassigned Quick Key has no effect.", 8, 438, 700);
}

void TQuickKeysView::Push(const TQuickKeysPage& p)
{
    PushCombo(CB_GQKsys, p.GroupSystem);
    ShowGroupKeys(p);
}

// Separate from Push so that the labels can be brought up to date without touching the combo. With
// GroupKeysShown false, Label19 appears with the page's own text, such as a hint that no system is
// selected; with true, Label20 appears as the heading of the list.
void TQuickKeysView::ShowGroupKeys(const TQuickKeysPage& p)
{
    Label19->SetCaption(p.GroupLabel);
    Label19->SetVisible(!p.GroupKeysShown);
    Label20->SetVisible(p.GroupKeysShown);
}

// The combo is the one input here; the labels are output and are not read back.
void TQuickKeysView::Pull(TQuickKeysPage& p) const { PullCombo(CB_GQKsys, p.GroupSystem); }

TSystemsView::TSystemsView(TTabSheet* s)
{
    Button10 = AddButton(s, "Add from DataBase", 8, 8, 170);
    Btn_RMV = AddButton(s, "Delete from Configuration", 186, 8, 200);
    Button13 = AddButton(s, "Delete non-existent", 394, 8, 170);
    Button11 = AddButton(s, "Edit", 572, 8, 80);
    Button11->Hide();
    Label_config = AddLabel(s, "Systems (Files) in configuration", 8, 46, 240);
    // Several systems can be selected at once, and the window's add and delete buttons work on
    // what was pulled from the two lists.
    ListBox3 = new TListBox(s);
    ListBox3->SetBounds(8, 70, 240, 380);
    ListBox3->SetSorted(true);
    ListBox3->SetMultiSelect(true);
    Label_database = AddLabel(s, "DataBase", 260, 46, 240);
    ListBox1 = new TListBox(s);
    // The width of 153 does not last: the window's FormResize sets width and column count anew,
    // and its constructor calls that once. Left, top and height stay as given here.
    ListBox1->SetBounds(260, 70, 153, 380);
    ListBox1->SetSorted(true);
    ListBox1->SetMultiSelect(true);
    // Hidden at the start, and not part of Push or Pull; the window handles its keys and its exit.
    Edit6 = AddEdit(s, 0, 0, 100, 18);
    Edit6->Hide();
}

void TSystemsView::Push(const TSystemsPage& p)
{
    PushSelectList(ListBox3, p.Configured);
    PushSelectList(ListBox1, p.Database);
}

// Reads both lists, so a button that works on one of them still finds the state of the other up to
// date.
void TSystemsView::Pull(TSystemsPage& p) const
{
    PullSelectList(ListBox3, p.Configured);
    PullSelectList(ListBox1, p.Database);
}

TMiscView::TMiscView(TTabSheet* s)
{
    GB_radio = AddGroup(s, " Radio ", 8, 8, 370, 136);
    // The returned pointer is dropped for labels on this page, since no later step changes their
    // text or visibility.
    AddLabel(GB_radio, "Squelch", 12, 28, 120);
    CB_squelch = AddCombo(GB_radio, 150, 28, 120);
    AddLabel(GB_radio, "Priority Mode", 12, 62, 120);
    CB_pri = AddCombo(GB_radio, 150, 62, 120);
    CX_BarAntenna = AddCheck(GB_radio, "Bar Antenna", 12, 98, 160);
    GB_sound = AddGroup(s, " Sound ", 8, 152, 370, 136);
    AddLabel(GB_sound, "Volume", 12, 28, 120);
    CB_volume = AddCombo(GB_sound, 150, 28, 120);
    AddLabel(GB_sound, "Key Beep", 12, 62, 120);
    CB_keybeep = AddCombo(GB_sound, 150, 62, 120);
    CX_AGC_a = AddCheck(GB_sound, "AGC     Analog", 12, 98, 160);
    CX_AGC_d = AddCheck(GB_sound, "           Digital", 180, 98, 160);
    GB_other = AddGroup(s, " Other ", 8, 296, 370, 64);
    CX_bsv = AddCheck(GB_other, "Battery Save", 12, 28, 160);
    GB_lcd = AddGroup(s, " LCD Display ", 392, 8, 390, 240);
    AddLabel(GB_lcd, "Opening Screen", 12, 28, 150);
    // With a fixed-width font the 16 characters of an opening line take equal room, so the lines
    // can be aligned by counting characters.
    TFont fixed;
    fixed.Name = "Monospace";
    for (int line = 0; line < kOpeningMessageLines; ++line) {
        // Rows are 30 apart from y = 28. Four lines would end at 118 + 24 = 142, clear of the
        // contrast row at 160; a fifth would run from 148 to 172 and into it.
        TEdit* edit = AddEdit(GB_lcd, 170, 28 + 30 * line, 200, 16);
        edit->SetFont(fixed);
        ED_OMSG[static_cast<size_t>(line)] = edit;
    }
    AddLabel(GB_lcd, "Contrast", 12, 160, 120);
    CB_contrast = AddCombo(GB_lcd, 170, 160, 120);
    AddLabel(GB_lcd, "Backlight", 12, 196, 120);
    CB_blt = AddCombo(GB_lcd, 170, 196, 120);
    GB_clone = AddGroup(s, " On-Air Clone ", 392, 256, 390, 104);
    AddLabel(GB_clone, "Frequency", 12, 28, 120);
    ED_OAC_freq = AddEdit(GB_clone, 170, 28, 120, 9);
    AddLabel(GB_clone, "Modulation", 12, 64, 120);
    CB_OAC_mod = AddCombo(GB_clone, 170, 64, 120);
    // The QM740C has no digital AGC.
    if (!ModelHasFeature("P25")) CX_AGC_d->Hide();
}

void TMiscView::Push(const TMiscPage& p)
{
    // Both arrays are indexed up to the number of edits, so the page must hold at least
    // kOpeningMessageLines messages.
    for (size_t line = 0; line < ED_OMSG.size(); ++line) ED_OMSG[line]->SetText(p.OpeningMessage[line]);
    ED_OAC_freq->SetText(p.OnAirCloneFrequency);
    PushCombo(CB_squelch, p.Squelch);
    PushCombo(CB_pri, p.Priority);
    PushCombo(CB_volume, p.Volume);
    PushCombo(CB_keybeep, p.KeyBeep);
    PushCombo(CB_contrast, p.Contrast);
    PushCombo(CB_blt, p.Backlight);
    PushCombo(CB_OAC_mod, p.OnAirCloneModulation);
    CX_BarAntenna->SetChecked(p.BarAntenna);
    CX_AGC_a->SetChecked(p.AgcAnalog);
    CX_AGC_d->SetChecked(p.AgcDigital);
    CX_bsv->SetChecked(p.BatterySave);
}

// The texts are taken as they stand, so the window commits the focused field before it pulls for
// saving or printing.
void TMiscView::Pull(TMiscPage& p) const
{
    for (size_t line = 0; line < ED_OMSG.size(); ++line) p.OpeningMessage[line] = ED_OMSG[line]->Text();
    p.OnAirCloneFrequency = ED_OAC_freq->Text();
    PullCombo(CB_squelch, p.Squelch);
    PullCombo(CB_pri, p.Priority);
    PullCombo(CB_volume, p.Volume);
    PullCombo(CB_keybeep, p.KeyBeep);
    PullCombo(CB_contrast, p.Contrast);
    PullCombo(CB_blt, p.Backlight);
    PullCombo(CB_OAC_mod, p.OnAirCloneModulation);
    p.BarAntenna = CX_BarAntenna->Checked();
    p.AgcAnalog = CX_AGC_a->Checked();
    p.AgcDigital = CX_AGC_d->Checked();
    p.BatterySave = CX_bsv->Checked();
}
