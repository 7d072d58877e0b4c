/*
 * Builds the On-Air set-up window and connects it to the transmitter object it owns. The
 * constructor lays out the controls, attaches the handlers and then creates transmitter_ from a
 * copy of the shared bindings, so no handler may run before that last step. Showing the window
 * copies the transmitter's settings into the controls, and the close button copies them back.
 * Volume takes another path: slider and list pass each change on at once and then show the value
 * the transmitter holds.
 */
#include "link/forms/OaP_Setup.h"

#include "link/forms/Setup.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Keys.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"
#include "platform/qt/TrackBar.h"

TFrm_OaP_Setup* Frm_OaP_Setup = nullptr;

// Created on the first call, so it can be filled whatever the order in which static objects are
// initialised. It has to be filled before the form is built, because the constructor takes a copy
// and does not look again.
OaPSetupBindings& OaPBindings()
{
    static OaPSetupBindings bindings;
    return bindings;
}

// Until the program hands over its serial link, an On-Air write cannot start.
class TFrm_OaP_Setup::NoLink : public TScannerLink {
public:
    bool OpenPort(int, const AnsiString&, const TReplyHandling&) override
    {
        // The message appears when a port is asked for, not when the window is built, so the form
        // can exist without a link.
        ShowMessage("Error : No serial link is available for On-Air programming.");
        return false;
    }
    void SetReplyHandling(const TReplyHandling&) override {}
    void SendCommand(const AnsiString&, int) override {}
    void StartSimulationTimer() override {}
    void ClosePort() override {}
};

namespace {

const TColor kYellow = clYellow;

TLabel* AddLabel(TWinControl* parent, int left, int top, std::string_view text, TColor color,
                 int width = 560)
{
    auto* label = new TLabel(parent);
    label->SetBounds(left, top, width, 18);
    TFont font;
    font.Name = "Comic Sans MS";
    font.Height = 12;
    font.Color = color;
    label->SetFont(font);
    label->SetCaption(text);
    return label;
}

// The list style allows choosing but no typing. Settings travel as item indexes, so the order of
// items carries meaning and must match what the transmitter expects.
void FillItems(TComboBox* combo, const std::vector<AnsiString>& items)
{
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    for (const auto& item : items) combo->Items().Add(item);
}

}  // namespace

TFrm_OaP_Setup::TFrm_OaP_Setup(TComponent* owner)
    : TForm(owner), noLink_(std::make_unique<NoLink>())
{
    SetCaption("On-Air Programming Setup");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetClientSize(609, 457);
    SetColor(clBlack);
    TFont font;
    font.Name = "Comic Sans MS";
    font.Color = kYellow;
    SetFont(font);

    // Controls are kept as plain pointers and created with a parent; the form's destructor deletes
    // none of them.
    PageControl1 = new TPageControl(this);
    PageControl1->SetBounds(8, 8, 593, 400);
    TabSheet1 = new TTabSheet(PageControl1);
    TabSheet1->SetCaption("Audio Volume Settings");
    TabSheet1->SetColor(clBlack);

    Label15 = AddLabel(TabSheet1, 12, 8, "Audio Volume Adjusting Procedure", kYellow);
    Label8 = AddLabel(TabSheet1, 12, 32,
                      "WARNING : DO NOT MONITOR THE SOUND BY EAR-PHONES OR HEAD-SETS,", kYellow);
    Label9 = AddLabel(TabSheet1, 12, 50, "WHEN ADJUSTING VOLUME SETTINGS.", kYellow);
    Label1 = AddLabel(TabSheet1, 12, 80,
                      "1) Connect your PC to the transceiver with a Stereo audio cable.", clWhite);
    Label4 = AddLabel(TabSheet1, 12, 104, "2) Is there a hardware volume on your PC ?", clWhite,
                      300);
    RadioButton1 = new TRadioButton(TabSheet1);
    RadioButton1->SetCaption("Yes");
    RadioButton1->SetBounds(320, 102, 60, 20);
    RadioButton2 = new TRadioButton(TabSheet1);
    RadioButton2->SetCaption("No");
    RadioButton2->SetBounds(390, 102, 60, 20);

    // The sound set-up steps in the words of a Linux desktop (PipeWire or PulseAudio): the
    // output device's volume stands for the master volume, this program's own playback
    // volume for "Wave".
    Panel1 = new TPanel(TabSheet1);
    Panel1->SetBounds(4, 128, 580, 110);
    Label19 = AddLabel(Panel1, 8, 4,
                       "3) Open the sound settings of your desktop (or \"pavucontrol\")", clWhite);
    Label12 = AddLabel(Panel1, 8, 24,
                       "- Set the output volume to minimum, and this program's volume to maximum.",
                       clWhite);
    Label11 = AddLabel(Panel1, 8, 44,
                       "- Mute every other program and input that plays through this output.",
                       clWhite);
    Label16 = AddLabel(Panel1, 8, 64, "4) Press \"Start Test Tone\" button below.", clWhite);
    Label17 = AddLabel(
        Panel1, 8, 84,
        "- Increase the output volume until your transceiver indicates signal transmission.",
        clWhite);
    Panel2 = new TPanel(TabSheet1);
    // Takes the same place as Panel1 but is 20 pixels taller for its sixth label. It ends at 128 +
    // 130 = 258, clear of the test tone button at 300. RadioButton1Click shows one panel at a
    // time.
    Panel2->SetBounds(4, 128, 580, 130);
    Label6 = AddLabel(Panel2, 8, 4, "3) Set the hardware volume to minimum.", clWhite);
    Label7 = AddLabel(Panel2, 8, 24,
                      "4) Open the sound settings of your desktop (or \"pavucontrol\")", clWhite);
    Label10 = AddLabel(Panel2, 8, 44,
                       "- Mute every other program and input that plays through this output.",
                       clWhite);
    Label18 = AddLabel(Panel2, 8, 64,
                       "- Set this program's volume and the output volume to maximum.", clWhite);
    Label13 = AddLabel(Panel2, 8, 84, "5) Press \"Start Test Tone\" button below.", clWhite);
    Label14 = AddLabel(Panel2, 8, 104,
                       "- Turn and increase the hardware volume until your transceiver indicates "
                       "signal transmission.",
                       clWhite);
    // Neither panel shows until a radio button is clicked.
    Panel1->SetVisible(false);
    Panel2->SetVisible(false);

    Button4 = new TButton(TabSheet1);
    Button4->SetCaption("Start Test Tone");
    Button4->SetBounds(220, 300, 150, 28);
    // Buttons keep their own face; yellow on it would not read.
    TFont buttonFont;
    buttonFont.Name = "Comic Sans MS";
    buttonFont.Color = clBlack;
    Button4->SetFont(buttonFont);

    TabSheet2 = new TPanel(this);
    // Though this panel starts hidden, its lists still carry the timing settings: ShowSettings
    // fills them and ApplySettings reads them back, so none can be dropped without changing both.
    TabSheet2->SetVisible(false);
    TabSheet2->SetBounds(8, 8, 593, 400);
    ComboBox2 = new TComboBox(TabSheet2);
    FillItems(ComboBox2, SendTimeItems());
    ComboBox2->SetBounds(12, 12, 90, 24);
    AddLabel(TabSheet2, 110, 14, "-  Maximum contiguous transmission time  (minutes)", kYellow,
             460);
    ComboBox1 = new TComboBox(TabSheet2);
    FillItems(ComboBox1, PauseTimeItems());
    ComboBox1->SetBounds(12, 44, 90, 24);
    AddLabel(TabSheet2, 110, 46, "-  Pause between transmission  (seconds)", kYellow, 460);
    ComboBox3 = new TComboBox(TabSheet2);
    FillItems(ComboBox3, PreambleItems());
    ComboBox3->SetBounds(12, 76, 90, 24);
    AddLabel(TabSheet2, 110, 78, "-  VOX : Setup time (milli-seconds)", kYellow, 460);
    ComboBox5 = new TComboBox(TabSheet2);
    FillItems(ComboBox5, CutoffTimeItems());
    ComboBox5->SetBounds(12, 108, 90, 24);
    AddLabel(TabSheet2, 110, 110, "-  VOX : Cutoff time (seconds)", kYellow, 460);
    TrackBar1 = new TTrackBar(TabSheet2);
    // Slider position and list index are both used directly as the volume, so item n of
    // VolumeItems has to stand for volume n.
    TrackBar1->SetRange(0, 100);
    TrackBar1->SetBounds(12, 140, 200, 24);
    ComboBox6 = new TComboBox(TabSheet2);
    FillItems(ComboBox6, VolumeItems());
    ComboBox6->SetBounds(220, 140, 70, 24);
    AddLabel(TabSheet2, 300, 142, "-  WAV file volume range (0-100)", kYellow, 270);

    Button3 = new TButton(this);
    Button3->SetCaption("Close this window");
    Button3->SetBounds(230, 418, 150, 28);
    Button3->SetDefault(true);
    Button3->SetCancel(true);  // Esc presses it too
    Button3->SetFont(buttonFont);
    Button2 = new TButton(this);
    Button2->SetCaption("Cancel");
    Button2->SetVisible(false);
    CheckBox1 = new TCheckBox(this);
    CheckBox1->SetCaption("Save this setting.");
    // Hidden, but still in use: it carries the transmitter's SaveSettings flag from ShowSettings
    // to ApplySettings.
    CheckBox1->SetVisible(false);
    // Enter presses the focused button, else the default one.
    InstallShortCutHandler(*this, [this](WORD key, TShiftState, bool& handled) {
        // Other keys leave handled untouched, so this handler does not claim them.
        if (key != VK_RETURN) return;
        handled = true;
        (Button4->Focused() ? Button4 : Button3)->Click();
    });

    OnCreate = Handler(this, &TFrm_OaP_Setup::FormCreate);
    OnShow = Handler(this, &TFrm_OaP_Setup::FormShow);
    OnHide = Handler(this, &TFrm_OaP_Setup::FormHide);
    Button4->OnClick = Handler(this, &TFrm_OaP_Setup::Button4Click);
    Button3->OnClick = Handler(this, &TFrm_OaP_Setup::Button3Click);
    Button2->OnClick = Handler(this, &TFrm_OaP_Setup::Button2Click);
    RadioButton1->OnClick = Handler(this, &TFrm_OaP_Setup::RadioButton1Click);
    // Both buttons share one handler, which reads their checked states and ignores the sender.
    RadioButton2->OnClick = Handler(this, &TFrm_OaP_Setup::RadioButton1Click);
    TrackBar1->OnChange = Handler(this, &TFrm_OaP_Setup::TrackBar1Change);
    // Despite its name this handler serves the volume list, ComboBox6. ComboBox2 has no change
    // handler; its choice is read when the window is closed with Button3.
    ComboBox6->OnChange = Handler(this, &TFrm_OaP_Setup::ComboBox2Change);

    // The main window and the options window exist already: the settings are read now, and
    // the link is the options window's. The reply time-out goes where the link's own replies
    // of an On-Air write go.
    OaPSetupBindings b = OaPBindings();
    // A link given in the bindings goes before the options window's. Since b is a copy, the
    // defaults filled in here do not reach the shared bindings.
    if (!b.Link && Frm_Setup) b.Link = Frm_Setup;
    if (!b.OnScannerReply)
        b.OnScannerReply = [](int code, const AnsiString& reply) {
            // Window and client are looked up at each reply, so WriteToScanReply may be set after
            // this form is built. While either is absent the reply is dropped.
            if (Frm_Setup && Frm_Setup->Clients().WriteToScanReply)
                Frm_Setup->Clients().WriteToScanReply(static_cast<uint8_t>(code), reply);
        };
    // Without a reader the settings start from the defaults of OnAirSettings. The writer may be
    // unset as well, which ApplySettings checks before calling it.
    const OnAirSettings settings = b.ReadSettings ? b.ReadSettings() : OnAirSettings{};
    writeSettings_ = b.WriteSettings;
    // The transmitter is handed the link object itself, which is why noLink_ is a member made in
    // the initialiser list and not a local here. An unset AddLog is replaced by a function that
    // does nothing, so there is one to call either way.
    transmitter_ = std::make_unique<TOaP_Transmitter>(
        b.Link ? *b.Link : *noLink_, b.AddLog ? b.AddLog : [](const AnsiString&) {},
        b.OnScannerReply, b.ProgramFolder, settings);
}

TFrm_OaP_Setup::~TFrm_OaP_Setup()
{
    // Cleared only when it points to this form, so destroying another instance leaves the
    // registered one reachable.
    if (Frm_OaP_Setup == this) Frm_OaP_Setup = nullptr;
}

void TFrm_OaP_Setup::FormCreate(TObject*) { transmitter_->ToneFilesMade = false; }

void TFrm_OaP_Setup::FormShow(TObject*)
{
    ShowSettings();
    transmitter_->MakeTestFiles();
    // Caption and flag are reset together: FormHide takes the flag as the sign that a tone has to
    // be stopped.
    Button4->SetCaption("Start Test Tone");
    transmitter_->TestToneOn = false;
}

void TFrm_OaP_Setup::FormHide(TObject*)
{
    // The check matters because Button4Click toggles: called with the tone off, it would ask for a
    // start. Going through the click handler also puts the caption right.
    if (transmitter_->TestToneOn) Button4Click(nullptr);
}

void TFrm_OaP_Setup::Button4Click(TObject*)
{
    std::string error;
    const bool on = transmitter_->ToggleTestTone(error);
    // The caption follows the state ToggleTestTone returns, not the click, and error text is shown
    // only after the button is up to date.
    Button4->SetCaption(on ? "Stop Test Tone" : "Start Test Tone");
    if (!error.empty()) ShowMessage(error);
}

void TFrm_OaP_Setup::Button3Click(TObject*)
{
    ApplySettings();
    Hide();
}

// Leaves without ApplySettings, so changed list choices are lost when the next FormShow reloads
// them. A changed volume has already reached the transmitter and is not taken back.
void TFrm_OaP_Setup::Button2Click(TObject*) { Hide(); }

void TFrm_OaP_Setup::RadioButton1Click(TObject*)
{
    // The numbers cross: "No" (RadioButton2) shows Panel1 with the desktop volume steps, "Yes"
    // (RadioButton1) shows Panel2 with the hardware volume steps.
    Panel1->SetVisible(RadioButton2->Checked());
    Panel2->SetVisible(RadioButton1->Checked());
}

void TFrm_OaP_Setup::TrackBar1Change(TObject*)
{
    transmitter_->SetVolume(TrackBar1->Position());
    // Volume is read back instead of reusing the slider position, so the list shows what the
    // transmitter holds.
    ComboBox6->SetItemIndex(transmitter_->Volume);
}

void TFrm_OaP_Setup::ComboBox2Change(TObject*)
{
    transmitter_->SetVolume(ComboBox6->ItemIndex());
    // Mirror of TrackBar1Change. Should moving the slider raise its change event, that handler
    // passes the transmitter's own volume back to it.
    TrackBar1->SetPosition(transmitter_->Volume);
}

void TFrm_OaP_Setup::ShowSettings()
{
    const OaPDialogSelection s = transmitter_->ShowSettings();
    CheckBox1->SetChecked(transmitter_->SaveSettings);
    ComboBox2->SetItemIndex(s.SendTimeIndex);
    ComboBox1->SetItemIndex(s.PauseIndex);
    ComboBox3->SetItemIndex(s.PreambleIndex);
    ComboBox5->SetItemIndex(s.CutoffIndex);
    // One number serves both controls: a volume of 40 puts the slider at 40 and selects item 40.
    TrackBar1->SetPosition(s.Volume);
    ComboBox6->SetItemIndex(s.Volume);
}

void TFrm_OaP_Setup::ApplySettings()
{
    OaPDialogSelection s;
    s.SendTimeIndex = ComboBox2->ItemIndex();
    s.PauseIndex = ComboBox1->ItemIndex();
    s.PreambleIndex = ComboBox3->ItemIndex();
    s.CutoffIndex = ComboBox5->ItemIndex();
    // Taken from the transmitter and not from a control, since the volume handlers have kept it
    // current there.
    s.Volume = transmitter_->Volume;
    // ApplySettings must stay on the left of the test: it has to run even when no writer is bound.
    // The writer is called only if it returns true, and receives the settings as the transmitter
    // took them, not the list indexes.
    if (transmitter_->ApplySettings(s, CheckBox1->Checked()) && writeSettings_)
        writeSettings_(transmitter_->TakenSettings());
}
