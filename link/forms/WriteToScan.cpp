/*
 * Shows the write window and ties it to a TWriteSession, which keeps the write state, the
 * estimates and the sending. Clicks copy the controls into the session through TakeOptions and
 * then call it; in the other direction the session's events repaint lists, labels, progress and
 * buttons from its fields. Links and services reach the session through adapters that look up
 * WriteBindings at each call, so the program can wire them after the window exists. Scanner
 * replies enter through OnScannerReply.
 */
#include "link/forms/WriteToScan.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>

#include "link/ConfigCommands.h"
#include "link/SystemCommands.h"
#include "link/forms/OaP_Setup.h"
#include "link/forms/Setup.h"
#include "platform/qt/Application.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Edit.h"
#include "platform/qt/EditRules.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/ProgressBar.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"

TFrm_Write_to_Scan* Frm_Write_to_Scan = nullptr;

// The function-local static is created on first use, so bindings can be set without regard to the
// order in which globals are initialised.
WriteToScanBindings& WriteBindings()
{
    static WriteToScanBindings bindings;
    return bindings;
}

// The serial link of the bindings, else the one of TFrm_Setup.
class TFrm_Write_to_Scan::BoundSerial : public TScannerLink {
public:
    // Opening is where a missing link is reported. The calls below do nothing without one, so the
    // user sees one message and not one for each command.
    bool OpenPort(int baud, const AnsiString& port, const TReplyHandling& h) override
    {
        TScannerLink* link = Target();
        if (!link) {
            ShowMessage("Error : No serial link is available for writing.");
            return false;
        }
        return link->OpenPort(baud, port, h);
    }
    void SetReplyHandling(const TReplyHandling& h) override
    {
        if (TScannerLink* link = Target()) link->SetReplyHandling(h);
    }
    void SendCommand(const AnsiString& command, int okCode) override
    {
        if (TScannerLink* link = Target()) link->SendCommand(command, okCode);
    }
    void StartSimulationTimer() override
    {
        if (TScannerLink* link = Target()) link->StartSimulationTimer();
    }
    void ClosePort() override
    {
        if (TScannerLink* link = Target()) link->ClosePort();
    }

private:
    // The binding wins over the options window and is looked up again on each call. The result may
    // be null, so the callers test it.
    static TScannerLink* Target()
    {
        if (WriteBindings().Serial) return WriteBindings().Serial;
        return Frm_Setup;
    }
};

// The transmitter of the bindings, else the one of TFrm_OaP_Setup.
class TFrm_Write_to_Scan::BoundOnAir : public TWriteOnAirLink {
public:
    bool OpenOnAir(int baud, const AnsiString& port, const TReplyHandling& h) override
    {
        TWriteOnAirLink* link = Target();
        if (!link) {
            ShowMessage("Error : No serial link is available for On-Air programming.");
            return false;
        }
        return link->OpenOnAir(baud, port, h);
    }
    // A missing transmitter is reported through error and not in a message box, which leaves the
    // display to the caller.
    bool SendOnAir(const AnsiString& command, int okCode, std::string& error) override
    {
        TWriteOnAirLink* link = Target();
        if (!link) {
            error = "Error : On-Air programming is not available.";
            return false;
        }
        return link->SendOnAir(command, okCode, error);
    }
    void SetReplyHandling(const TReplyHandling& h) override
    {
        if (TWriteOnAirLink* link = Target()) link->SetReplyHandling(h);
    }
    void ResetSequence() override
    {
        if (TWriteOnAirLink* link = Target()) link->ResetSequence();
    }
    void StopOnAir() override
    {
        if (TWriteOnAirLink* link = Target()) link->StopOnAir();
    }

private:
    // The form pointer is tested before use, because Transmitter() is a member call on it.
    static TWriteOnAirLink* Target()
    {
        if (WriteBindings().OnAir) return WriteBindings().OnAir;
        return Frm_OaP_Setup ? &Frm_OaP_Setup->Transmitter() : nullptr;
    }
};

namespace {

const TColor kCream = 0xF0FBFF;

// Returns the ID of the chosen button, which callers compare with values such as IDOK and IDNO.
int AskBox(std::string_view text, std::string_view caption, unsigned flags)
{
    return CurrentMessageBoxService().Show(
        MessageBoxRequest{AnsiString(text), AnsiString(caption), flags});
}

TWriteServices BoundServices()
{
    // Every call looks the binding up when it is made, so the program may set them later.
    TWriteServices s;
    s.ShowScannerStatus = [](const AnsiString& code) {
        if (WriteBindings().ShowScannerStatus) WriteBindings().ShowScannerStatus(code);
    };
    s.AddLog = [](const AnsiString& line) {
        if (WriteBindings().AddLog) WriteBindings().AddLog(line);
    };
    s.ShowWarning = [](const AnsiString& text) {
        AskBox(text, "Warning", MB_OK | MB_ICONERROR);
    };
    s.SetExitEnabled = [](bool enabled) {
        if (WriteBindings().SetExitEnabled) WriteBindings().SetExitEnabled(enabled);
    };
    // Unset bindings are answered with fixed values: 115200, COM1, an empty folder, a null
    // configuration and false for the counts. The session therefore need not know which of them
    // are set.
    s.BaudRate = [] { return WriteBindings().BaudRate ? WriteBindings().BaudRate() : 115200; };
    s.PortName = [] {
        return WriteBindings().PortName ? WriteBindings().PortName() : AnsiString("COM1");
    };
    s.GetScannerCounts = [](TScannerCounts& counts) {
        return WriteBindings().GetScannerCounts && WriteBindings().GetScannerCounts(counts);
    };
    s.SetScannerCounts = [](const TScannerCounts& counts) {
        if (WriteBindings().SetScannerCounts) WriteBindings().SetScannerCounts(counts);
    };
    s.ReadConfiguration = []() -> const TKALD_config* {
        return WriteBindings().ReadConfiguration ? WriteBindings().ReadConfiguration() : nullptr;
    };
    s.SystemFolder = [] {
        return WriteBindings().SystemFolder ? WriteBindings().SystemFolder() : std::string();
    };
    // A field the builders had to change (a comma or line break in a name) goes to the log.
    s.BuildConfigCommands = [log = s.AddLog](const TKALD_config& config, TStringList& commands) {
        // log is a copy of s.AddLog, so AddLog has to be assigned before this lambda is made. The
        // copy still looks up the binding when it is called.
        BuildConfigCommands(config, commands, log);
    };
    s.BuildSystemCommands = [log = s.AddLog](const TKALD_system& system, TStringList& commands) {
        BuildSystemCommands(system, commands, log);
    };
    return s;
}

TFont LabelFont(TColor color, int height = 13, bool bold = false, const char* name = "")
{
    TFont font;
    font.Name = name;
    font.Height = height;
    font.Color = color;
    font.Bold = bold;
    return font;
}

// The height follows the font: a font height of 13 gives 19 and 16 gives 22, while 12 or less gets
// the minimum of 18.
TLabel* NewLabel(TWinControl* parent, int left, int top, int width, std::string_view text,
                 const TFont& font)
{
    auto* label = new TLabel(parent);
    // Room for the font's ascent and descent.
    label->SetBounds(left, top, width, std::max(18, font.Height + 6));
    label->SetFont(font);
    label->SetCaption(text);
    return label;
}

TButton* NewButton(TWinControl* parent, int left, int top, int width, std::string_view text)
{
    auto* button = new TButton(parent);
    button->SetBounds(left, top, width, 28);
    button->SetCaption(text);
    return button;
}

TCheckBox* NewCheckBox(TWinControl* parent, int left, int top, std::string_view text)
{
    auto* box = new TCheckBox(parent);
    box->SetBounds(left, top, 280, 20);
    box->SetCaption(text);
    return box;
}

// The look of the window in one write state: caption and enabling of Button1, enabling of Button2
// and Button6, visibility of Label2, the text of Label3, and whether Panel2 takes input.
struct StateRow {
    const char* caption;
    bool button1;
    bool button2;
    bool button6;
    bool label2;
    const char* text;
    bool panel2;
};

// The row number is the session's write state, so the order must match the cases in Button1Click.
// In state 3, for example, Button1 stays enabled to hide the window, while Button6 and the options
// in Panel2 are locked.
const StateRow kWriteStateTable[8] = {
    {"Connect", true, true, true, false, "Press \"Connect\" button when Scanner is ready.", true},
    {"Write", false, true, true, false, "There are error(s).", true},
    {"Write", true, true, true, true, "Press \"Write\" button when Scanner is ready.", true},
    {"Hide this window", true, true, false, true, "Writing to Scanner.", false},
    {"Close this window", true, true, true, false, "Write to Scanner finished.", false},
    {"Close this window", true, true, true, false, "Writing terminated.", false},
    {"Close this window", false, false, false, true, "Cancelling ...", false},
    {"Connect", false, false, false, false, "Connecting ...", true},
};

}  // namespace

// Builds the controls, then the session, then binds its events, and calls Reset last, because
// Reset works on the controls and the session, and the events must be in place to repaint the
// window. The two link adapters come from the initialiser list, since the session needs them.
TFrm_Write_to_Scan::TFrm_Write_to_Scan(TComponent* owner)
    : TForm(owner), serial_(std::make_unique<BoundSerial>()), onAir_(std::make_unique<BoundOnAir>())
{
    Frm_Write_to_Scan = this;
    SetCaption("Write to Scanner process");
    SetClientSize(618, 496);
    SetColor(clBlack);

    Panel1 = new TPanel(this);
    // The statistics need the wider half: their captions and values each in one piece.
    Panel1->SetBounds(0, 0, 318, 412);
    Panel1->SetColor(clBlack);
    Label4 = NewLabel(Panel1, 8, 4, 280, "Write Information", LabelFont(clYellow, 16, true));
    ListBox1 = new TListBox(Panel1);
    ListBox1->SetBounds(8, 28, 206, 150);
    ListBox1->SetColor(clBlack);
    ListBox1->SetFont(LabelFont(clWhite, 12));
    for (const char* row : {"Write time (est.)", "Memory usage becomes... (est.)", "Statistics",
                            "    Systems", "    Groups", "    Channels + Talk Groups",
                            "         + System Frequencies"})
        ListBox1->Items().Add(row);
    // The value labels start at top 0; PlaceStatLabel later moves each one, using the list's row
    // height.
    Label5 = NewLabel(Panel1, 216, 0, 100, "", LabelFont(clWhite, 13, false, "Courier"));
    Label6 = NewLabel(Panel1, 216, 0, 100, "", LabelFont(clWhite, 13, false, "Courier"));
    Label7 = NewLabel(Panel1, 216, 0, 100, "", LabelFont(clWhite, 13, false, "Courier"));
    Label8 = NewLabel(Panel1, 216, 0, 100, "", LabelFont(clWhite, 13, false, "Courier"));
    Label9 = NewLabel(Panel1, 216, 0, 100, "", LabelFont(clWhite, 13, false, "Courier"));
    Label10 = NewLabel(Panel1, 216, 0, 100, "", LabelFont(clWhite, 13, false, "Courier"));
    Label11 = NewLabel(Panel1, 216, 0, 100, "", LabelFont(clWhite, 13, false, "Courier"));
    // The position in StatLabels is also the index into the session's StatText and StatMode, so
    // the order must stay in step with them.
    StatLabels = {Label5, Label6, Label7, Label8, Label9, Label10, Label11};
    // Two lines for the longest state text.
    Label3 = NewLabel(Panel1, 8, 182, 284, "", LabelFont(clYellow, 14, true));
    Label3->SetHeight(38);
    Label3->SetWordWrap(true);
    Label2 = NewLabel(Panel1, 8, 220, 284, "Do not disconnect Scanner while writing.",
                      LabelFont(clYellow));

    Panel5 = new TPanel(Panel1);
    Panel5->SetBounds(4, 240, 292, 90);
    Panel5->SetColor(clBlack);
    Shape1 = new TPanel(Panel5);
    Shape1->SetBounds(0, 0, 292, 90);
    Shape1->SetColor(clBlack);
    Label12 = NewLabel(Shape1, 8, 4, 150, "Write progress", LabelFont(clWhite));
    Label14 = NewLabel(Shape1, 120, 4, 70, "(100%)", LabelFont(clWhite));
    ProgressBar1 = new TProgressBar(Shape1);
    ProgressBar1->SetBounds(8, 28, 180, 18);
    // The cream fill runs on the panel's black, not on white.
    ProgressBar1->SetColor(clBlack);
    Label13 = NewLabel(Shape1, 196, 4, 90, "Memory", LabelFont(clWhite));
    Edit1 = new TEdit(Shape1);
    Edit1->SetBounds(196, 26, 88, 22);
    // Read-only is set on the Qt widget itself; the cast relies on the edit's widget being a
    // QLineEdit.
    static_cast<QLineEdit*>(Edit1->Widget())->setReadOnly(true);

    Button6 = NewButton(Panel1, 8, 340, 130, "On-Air Setup");
    Button6->SetDefault(true);
    Button1 = NewButton(Panel1, 8, 374, 140, "Connect");
    Button2 = NewButton(Panel1, 156, 374, 136, "Cancel");
    Button3 = NewButton(Panel1, 156, 340, 136, "Close This Window");
    Button3->SetVisible(false);

    Panel2 = new TPanel(this);
    Panel2->SetBounds(318, 0, 300, 412);
    Panel2->SetColor(clBlack);
    Label1 = NewLabel(Panel2, 8, 4, 284, "Write Options", LabelFont(clYellow, 16, true));
    CheckBox5 = NewCheckBox(Panel2, 8, 28, "On-Air Program");
    CheckBox1 = NewCheckBox(Panel2, 8, 52, "Erase memory before writing");
    CheckBox2 = NewCheckBox(Panel2, 8, 76, "Write Configuration");
    CheckBox3 = NewCheckBox(Panel2, 8, 100, "Write (add) selected systems");
    for (TCheckBox* box : {CheckBox5, CheckBox1, CheckBox2, CheckBox3})
        box->SetFont(LabelFont(clWhite));
    CheckListBox1 = new TCheckListBox(Panel2);
    CheckListBox1->SetBounds(8, 126, 284, 238);
    Button4 = NewButton(Panel2, 8, 372, 136, "Select All");
    Button5 = NewButton(Panel2, 156, 372, 136, "Clear Selection");

    Splitter1 = new TSplitter(this);
    Splitter1->SetBounds(0, 412, 618, 4);
    Splitter1->SetMinSize(40);

    Panel3 = new TPanel(this);
    Panel3->SetBounds(0, 416, 618, 80);
    Panel3->SetColor(clBlack);
    CheckBox4 = NewCheckBox(Panel3, 8, 2, "Show errors and warnings only");
    CheckBox4->SetFont(LabelFont(clWhite));
    for (TCheckBox* box : {CheckBox5, CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        box->OnKeyPress = Handler(this, &TFrm_Write_to_Scan::CheckBoxKeyPress);
    ListBox2 = new TListBox(Panel3);
    ListBox2->SetBounds(4, 24, 610, 54);
    // Width fixed, height at least 440 with the frame (4 pixels each side, as 626 and 618 say).
    Widget()->setFixedWidth(618);
    // 432 is the minimum of 440 less the 4 pixels of frame at top and bottom.
    Widget()->setMinimumHeight(432);
    OnResize = Handler(this, &TFrm_Write_to_Scan::FormResize);
    // ListBox2 starts at 24, so a panel height of 80 gives it 80 - 24 - 2 = 54, the height set
    // above.
    Panel3->OnResize = [this](TObject*) { ListBox2->SetHeight(Panel3->Height() - ListBox2->Top() - 2); };

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](TObject* s) { Button5Click(s); };
    Button6->OnClick = [this](TObject* s) { Button6Click(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    // CheckBox2 shares the handler of CheckBox1, because a click on either just calls for new
    // estimates.
    CheckBox2->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    CheckBox3->OnClick = [this](TObject* s) { CheckBox3Click(s); };
    CheckBox4->OnClick = [this](TObject* s) { CheckBox4Click(s); };
    CheckBox5->OnClick = [this](TObject* s) { CheckBox5Click(s); };
    CheckListBox1->OnClickCheck = [this](TObject* s) { CheckListBox1ClickCheck(s); };
    CheckListBox1->OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) {
        CheckListBoxKeyDown(s, key, shift);
    };
    CheckListBox1->OnExit = [this](TObject* s) { CheckListBoxExit(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& action) { FormClose(s, action); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };

    session_ = std::make_unique<TWriteSession>(*serial_, *onAir_, BoundServices());
    TWriteViewEvents& events = session_->Events();
    events.MessageAdded = [this](const AnsiString& text) {
        ListBox2->Items().Add(text);
        // fit is the number of whole rows in view. With 20 messages and room for 3 the top row
        // becomes 17, so the newest message shows. If no whole row fits, max(fit, 1) puts the last
        // message on top instead of scrolling past the end.
        const int fit = ListBox2->ItemHeight() > 0 ? ListBox2->ClientHeight() / ListBox2->ItemHeight() : 0;
        const int count = ListBox2->Items().Count();
        if (count > fit) ListBox2->SetTopIndex(count - std::max(fit, 1));
    };
    events.MessagesTrimmed = [this](int count) {
        // count is the number of rows to keep. Deleting from the end leaves the indexes still to
        // be visited unchanged.
        for (int i = ListBox2->Items().Count() - 1; i >= count; --i) ListBox2->Items().Delete(i);
    };
    events.StateChanged = [this] { ApplyState(); };
    events.StatisticsChanged = [this] { ShowStatistics(); };
    events.ProgressChanged = [this] { ShowProgress(); };
    events.SystemsChanged = [this] { ShowSystems(); };

    // The options window must already exist for this registration; a write window made before it
    // is not registered here.
    if (Frm_Setup)
        Frm_Setup->Clients().WriteToScanReply = [this](uint8_t code, const AnsiString& reply) {
            OnScannerReply(code, reply);
        };
    Reset();
}

TFrm_Write_to_Scan::~TFrm_Write_to_Scan()
{
    // The registered lambda holds this, so it must be gone before the link can deliver another
    // reply.
    if (Frm_Setup) Frm_Setup->Clients().WriteToScanReply = nullptr;
    if (Frm_Write_to_Scan == this) Frm_Write_to_Scan = nullptr;
}

// The check boxes and marks, as the session decides with them.
void TFrm_Write_to_Scan::TakeOptions()
{
    TWriteSession& s = *session_;
    s.EraseMemory = CheckBox1->Checked();
    s.WriteConfiguration = CheckBox2->Checked();
    s.WriteSystems = CheckBox3->Checked();
    s.OnAir = CheckBox5->Checked();
    s.ErrorsOnly = CheckBox4->Checked();
    // Row i of the list belongs to entry i of Systems, as ShowSystems fills them. The list must be
    // up to date before this runs, or marks would land on the wrong systems.
    for (size_t i = 0; i < s.Systems.size(); ++i)
        s.Systems[i].Checked = CheckListBox1->Checked(static_cast<int>(i));
}

void TFrm_Write_to_Scan::ShowSystems()
{
    // If filling the list raises OnClickCheck, this flag keeps CheckListBox1ClickCheck from
    // recalculating, which would copy the marks of a half-filled list back into the session.
    showingSystems_ = true;
    CheckListBox1->Items().Clear();
    for (size_t i = 0; i < session_->Systems.size(); ++i) {
        const TSystemEntry& entry = session_->Systems[i];
        const int index = CheckListBox1->Items().Add(entry.Name);
        CheckListBox1->SetChecked(index, entry.Checked);
        CheckListBox1->SetItemEnabled(index, entry.Enabled);
    }
    showingSystems_ = false;
}

void TFrm_Write_to_Scan::ShowStatistics()
{
    for (size_t i = 0; i < StatLabels.size(); ++i) {
        StatLabels[i]->SetCaption(session_->StatText[i]);
        SetStatFont(StatLabels[i], session_->StatMode[i]);
        // Placing comes after the font change, because it measures the label's current font.
        PlaceStatLabel(i);
    }
}

// Indexes 0 and 1 lie on the rows of the same number; from index 2 on the row is one further, so
// index 2 lands on row 3, "Systems".
void TFrm_Write_to_Scan::PlaceStatLabel(size_t index)
{
    // The list and the label each centre their text in their height, and the two fonts differ:
    // the value's baseline goes on the caption's. The "Statistics" row has no value.
    const size_t row = index < 2 ? index : index + 1;
    const auto* list = static_cast<const QListWidget*>(ListBox1->Widget());
    const QFontMetrics caption(list->font());
    const QFontMetrics value(StatLabels[index]->Widget()->font());
    const int itemHeight = ListBox1->ItemHeight();
    const int rowTop = ListBox1->Top() + list->frameWidth() + static_cast<int>(row) * itemHeight;
    // For a row 20 high at top 28 and a caption font 14 high with ascent 11, the baseline is 28 +
    // 3 + 11 = 42.
    const int baseline = rowTop + (itemHeight - caption.height()) / 2 + caption.ascent();
    TLabel* label = StatLabels[index];
    // Takes back the label's own centring. With baseline 42, a value font 16 high with ascent 12
    // and a label 19 high, the top is 42 - 12 - 1 = 29.
    label->SetTop(baseline - value.ascent() - (label->Height() - value.height()) / 2);
}

void TFrm_Write_to_Scan::ShowProgress()
{
    const TWriteSession& s = *session_;
    Panel5->SetVisible(s.ProgressVisible);
    // The range goes first, so that the position is set against the new maximum and not the
    // previous one.
    ProgressBar1->SetRange(0, s.ProgressMax);
    ProgressBar1->SetPosition(s.ProgressPosition);
    Label14->SetCaption(s.PercentText);
    Edit1->SetText(s.MemoryText);
}

void TFrm_Write_to_Scan::ApplyState()
{
    const int state = session_->WriteState();
    // The state is used as an index without a check, so it must lie between 0 and 7.
    const StateRow& row = kWriteStateTable[state];
    Button1->SetCaption(row.caption);
    Button1->SetEnabled(row.button1);
    Button2->SetEnabled(row.button2);
    Button6->SetEnabled(row.button6);
    Label2->SetVisible(row.label2);
    Label3->SetCaption(row.text);
    Label3->SetVisible(true);
    Button1->SetVisible(true);
    Panel2->SetEnabled(row.panel2);
    // Button6 depends on two things: the table row decides whether it is enabled, and CheckBox5
    // whether it is shown at all.
    Button6->SetVisible(CheckBox5->Checked());
}

// Mode 1 makes a value stand out in larger bold red; other modes return to the font the labels
// were created with.
void TFrm_Write_to_Scan::SetStatFont(TLabel* label, int mode)
{
    label->SetFont(mode == 1 ? LabelFont(clRed, 16, true, "Courier")
                             : LabelFont(clWhite, 13, false, "Courier"));
}

void TFrm_Write_to_Scan::SetWriteState(int state) { session_->SetWriteState(state); }

void TFrm_Write_to_Scan::AddMessage(const AnsiString& text, int level)
{
    // The box is copied first, so the message is judged by what the box shows now and not by the
    // last TakeOptions.
    session_->ErrorsOnly = CheckBox4->Checked();
    session_->AddMessage(text, level);
}

// Switches the layout between serial and On-Air writing and resets the session's display. The
// erase box is ticked in both cases, but On-Air also locks it and hides the memory field.
void TFrm_Write_to_Scan::ResetDisplay()
{
    for (size_t i = 0; i < StatLabels.size(); ++i) PlaceStatLabel(i);
    const bool onAir = CheckBox5->Checked();
    CheckBox1->SetChecked(true);
    CheckBox1->SetEnabled(!onAir);
    Edit1->SetVisible(!onAir);
    Label13->SetVisible(!onAir);
    ProgressBar1->SetBarColor(kCream);
    const int margin = ProgressBar1->Left();
    // With Shape1 292 wide and a margin of 8, the bar gets 276 for On-Air; for serial writing it
    // gives up the 88 of Edit1 and is 188 wide, ending where Edit1 begins.
    ProgressBar1->SetWidth(Shape1->Width() - 2 * margin - (onAir ? 0 : Edit1->Width()));
    Label2->SetVisible(false);
    Label3->SetVisible(false);
    // TakeOptions is not called here, so the session gets the On-Air choice separately before it
    // resets its display.
    session_->OnAir = onAir;
    session_->ResetDisplay();
    Label3->SetVisible(true);
}

// Restores the starting choices: erase, configuration and systems ticked, On-Air and the message
// filter off. The boxes are set first because ResetDisplay reads CheckBox5 to choose the layout.
void TFrm_Write_to_Scan::Reset()
{
    CheckBox1->SetChecked(true);
    CheckBox2->SetChecked(true);
    CheckBox2->SetEnabled(true);
    CheckBox3->SetChecked(true);
    CheckBox4->SetChecked(false);
    CheckBox5->SetChecked(false);
    session_->Reset();
    ListBox2->Items().Clear();
    ResetDisplay();
    // An earlier click on CheckBox3 may have locked these three controls, so they are enabled
    // again to agree with its tick.
    Button4->SetEnabled(true);
    Button5->SetEnabled(true);
    CheckListBox1->SetEnabled(true);
}

void TFrm_Write_to_Scan::LoadConfiguration(const TStringList& lines, AnsiString& errorText)
{
    // Options go both ways here: the boxes are copied in before loading, and afterwards the
    // session's decision about the configuration is copied back to CheckBox2.
    TakeOptions();
    session_->LoadConfiguration(lines, errorText);
    // A configuration that was not read whole keeps the scanner's own settings.
    CheckBox2->SetChecked(session_->WriteConfiguration);
    CheckBox2->SetEnabled(session_->ConfigurationWritable);
}

void TFrm_Write_to_Scan::UpdateEstimates()
{
    TakeOptions();
    session_->UpdateEstimates();
}

void TFrm_Write_to_Scan::Recalculate() { UpdateEstimates(); }

void TFrm_Write_to_Scan::ScannerConnected()
{
    TakeOptions();
    session_->ScannerConnected();
}

void TFrm_Write_to_Scan::ResetState() { session_->ResetState(); }

bool TFrm_Write_to_Scan::StartSerialWrite(TKALD_config* config)
{
    // Without a configuration the answer is false before the session is touched.
    if (!config) return false;
    TakeOptions();
    return session_->StartSerialWrite(*config);
}

bool TFrm_Write_to_Scan::StartOnAirWrite(TKALD_config* config)
{
    if (!config) return false;
    TakeOptions();
    return session_->StartOnAirWrite(*config);
}

void TFrm_Write_to_Scan::OnScannerReply(uint8_t code, const AnsiString& reply)
{
    session_->OnScannerReply(code, reply);
}

bool TFrm_Write_to_Scan::StartChosenWrite()
{
    // The const is cast away because the start calls, the bound StartWrite among them, take a
    // plain pointer. It points to the session's own object, which must stay held until the start
    // returns.
    auto* config = const_cast<TKALD_config*>(session_->Configuration());
    if (!config) return false;
    // On-Air is tested first, so a bound StartWrite replaces the serial start but not the On-Air
    // one.
    if (CheckBox5->Checked()) return StartOnAirWrite(config);
    if (WriteBindings().StartWrite) return WriteBindings().StartWrite(config);
    return StartSerialWrite(config);
}

void TFrm_Write_to_Scan::Button1Click(TObject*)
{
    switch (session_->WriteState()) {
    case 0:
        // State 7 is set before the call, so a state that ConnectForWrite brings about, for
        // example through ScannerConnected, is not overwritten afterwards.
        SetWriteState(7);
        if (WriteBindings().ConnectForWrite)
            WriteBindings().ConnectForWrite();
        else
            SetWriteState(0);  // nothing can read the scanner
        return;
    // State 1 shares this path, although its table row disables the button.
    case 1:
    case 2:
        // The question comes before any change of state, so an answer other than OK leaves the
        // window as it was. With the erase box cleared there is no question.
        if (CheckBox1->Checked() &&
            AskBox("All information in your scanner will be erased if you proceed.",
                                     "Confirmation", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return;
        // The window enters state 3 before the start, so a state set during the start is kept when
        // it succeeds. A started write releases the held configuration; a failed one keeps it and
        // returns to state 0, where the button reads "Connect" again.
        SetWriteState(3);
        if (StartChosenWrite())
            session_->ReleaseConfiguration();
        else
            SetWriteState(0);
        return;
    // Hiding does not stop anything: in state 3 the write goes on behind the hidden window.
    case 3:
    case 4:
    case 5: Hide(); return;
    default: return;
    }
}

void TFrm_Write_to_Scan::Button2Click(TObject*)
{
    // During a write this button just asks the session to cancel, and the window stays open. In
    // other states it gives the main window its controls back, hides the window and releases the
    // configuration.
    if (session_->WriteState() == 3) {
        const int answer =
            AskBox("Are you sure you want to quit writing to scanner ?\n",
                                     "Confirmation", MB_YESNO | MB_ICONQUESTION);
        // Closing the box counts as Yes; a write that ended meanwhile stays ended.
        if (answer != IDNO) session_->RequestCancel();
        return;
    }
    if (WriteBindings().RestoreControlsAfterWrite) WriteBindings().RestoreControlsAfterWrite();
    Hide();
    session_->ReleaseConfiguration();
}

void TFrm_Write_to_Scan::Button3Click(TObject*) { Hide(); }

void TFrm_Write_to_Scan::Button4Click(TObject*)
{
    TakeOptions();
    // SetAllChecked has to raise SystemsChanged before it returns: Recalculate copies the marks of
    // the list box back into the session, so a list that was not refilled would undo the change.
    session_->SetAllChecked(true);
    Recalculate();
}

void TFrm_Write_to_Scan::Button5Click(TObject*)
{
    TakeOptions();
    session_->SetAllChecked(false);
    Recalculate();
}

void TFrm_Write_to_Scan::Button6Click(TObject*)
{
    // A bound function takes the place of the form's own Show, and with neither present the click
    // does nothing.
    if (WriteBindings().ShowOnAirSetup)
        WriteBindings().ShowOnAirSetup();
    else if (Frm_OaP_Setup)
        Frm_OaP_Setup->Show();
}

void TFrm_Write_to_Scan::CheckBox1Click(TObject*) { Recalculate(); }

void TFrm_Write_to_Scan::CheckBox3Click(TObject*)
{
    // Clearing the box locks the list and its two buttons without touching the marks in the list.
    const bool on = CheckBox3->Checked();
    Button4->SetEnabled(on);
    Button5->SetEnabled(on);
    CheckListBox1->SetEnabled(on);
    Recalculate();
}

// This sets the flag without rebuilding ListBox2, so messages already listed stay there.
void TFrm_Write_to_Scan::CheckBox4Click(TObject*) { session_->ErrorsOnly = CheckBox4->Checked(); }

void TFrm_Write_to_Scan::CheckBox5Click(TObject*)
{
    // ResetDisplay ticks the erase box, so it must run before the recalculation reads the options.
    ResetDisplay();
    Recalculate();
}

void TFrm_Write_to_Scan::CheckListBox1ClickCheck(TObject*)
{
    if (!showingSystems_) Recalculate();
}

void TFrm_Write_to_Scan::FormShow(TObject*)
{
    // A cancel requested before the window was shown must not stop the next write.
    session_->CancelRequested = false;
    // The handler is called directly, with a null sender, so it runs without the On-Air window
    // being shown.
    if (Frm_OaP_Setup) Frm_OaP_Setup->FormShow(nullptr);
}

void TFrm_Write_to_Scan::FormClose(TObject*, TCloseAction& action)
{
    // The window never closes by itself: the close box is the Cancel button, when it may act.
    action = TCloseAction::caNone;
    // The table disables Button2 in states 6 and 7, so the close box has no effect while
    // cancelling or connecting.
    if (Button2->Enabled()) Button2Click(nullptr);
}

void TFrm_Write_to_Scan::FormDestroy(TObject*)
{
    // The watchdog is switched off first, so it cannot fire once the configuration and the command
    // list are gone.
    session_->Watchdog.SetEnabled(false);
    session_->ReleaseConfiguration();
    session_->CommandList.reset();
}

// The message panel takes what the window's height gives beyond the panels above it.
void TFrm_Write_to_Scan::FormResize(TObject*)
{
    // With a client height of 496 and the panel at 416 the result is 80. Below a client height of
    // 456 the splitter's minimum of 40 applies, which also prevents a negative height.
    Panel3->SetHeight(std::max(ClientHeight() - Panel3->Top(), Splitter1->MinSize()));
}

void TFrm_Write_to_Scan::CheckBoxKeyPress(TObject* sender, char& key)
{
    if (key != '\r') return;
    // Zero marks the key as handled, so Enter moves the focus and is not passed on.
    key = 0;
    if (auto* box = dynamic_cast<TCheckBox*>(sender)) SelectNextControl(*box);
}

void TFrm_Write_to_Scan::CheckListBoxKeyDown(TObject*, WORD& key, TShiftState)
{
    if (key != VK_RETURN) return;
    const int index = CheckListBox1->ItemIndex();
    // On the last row Enter moves to Button4. An empty list does the same, since -1 is not below 0
    // - 1; with rows but no selection, -1 + 1 selects row 0.
    if (index >= CheckListBox1->Items().Count() - 1) {
        key = 0;
        Button4->SetFocus();
    } else {
        key = 0;
        CheckListBox1->SetItemIndex(index + 1);
    }
}

// With the selection cleared, the next Enter in a filled list starts again at the first row.
void TFrm_Write_to_Scan::CheckListBoxExit(TObject*) { CheckListBox1->SetItemIndex(-1); }
