/*
 * Turns short status codes into a caption, a blinking label and the visible and enabled state of
 * the connection controls. ShowScannerStatus looks the code up in kStatusTable, sets text and
 * blinking, then runs the row's follow-up step, which often ends in SetConnectionState and its own
 * table. Button clicks use the same path: Disconnect sends "Idle", and a read that fails to start
 * sends "CER". ReadDone and ConnectingForWrite carry what happened from one code to the next, so
 * the order of codes matters. Controls and hooks may be missing, and the helpers skip them.
 */
#include "app/ScannerStatus.h"

#include <array>

#include "model/DatabaseFolder.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"

namespace {

// The time between two toggles, so a full blink, shown and hidden, takes two of them: one second.
constexpr int kBlinkMs = 500;

// ConnStateTable: the value of each control row in the four states.
enum Row { RowOnlineVisible, RowOnlineEnabled, RowConVisible, RowConEnabled, RowDisVisible,
           RowDisEnabled, RowWriteEnabled, RowSaveVisible, RowCount };
// Columns are the states 0 to 3 and rows follow the order of Row, so a new Row value needs its
// line at the same position. Reading down column 2: Online Control usable, Connect hidden,
// Disconnect shown and usable, writing allowed, Save shown. Columns 1 and 3 are equal: Connect and
// Online Control stay visible but disabled.
constexpr std::array<std::array<bool, 4>, RowCount> kConnStateTable{{
    {true, true, true, true},
    {true, false, true, false},
    {true, true, false, true},
    {true, false, false, false},
    {false, false, true, false},
    {false, false, true, false},
    {true, false, true, false},
    {false, false, true, false},
}};

enum class Blink { Unchanged, Start, Stop };
// ConfigurationInfo and MemoryText are handled before the switch in ShowScannerStatus; the other
// steps run in it, after text and blinking are set.
enum class Then { Nothing, Disconnected, RestoreThenDisconnected, ConfigurationInfo, AppendSystem,
                  ReadDone, Restore, MemoryText };

struct StatusRow {
    const char* code;
    const char* text;  // null: unchanged
    Blink blink;
    Then then;
};

// The codes compare exactly, in this order; any text beginning with "Mem" is the memory use.
constexpr StatusRow kStatusTable[] = {
    {"Idle", "", Blink::Stop, Then::Disconnected},
    {"MER", "", Blink::Stop, Then::RestoreThenDisconnected},
    {"MDL", "Reading scanner model...", Blink::Start, Then::Nothing},
    {"CFG", "Reading configuration...", Blink::Start, Then::Nothing},
    {"SYS", "Reading system information...", Blink::Start, Then::ConfigurationInfo},
    {"SYSNAM", nullptr, Blink::Unchanged, Then::AppendSystem},
    {"END", "Scanner connected", Blink::Stop, Then::ReadDone},
    {"CLR", "Erasing Scanner memory", Blink::Start, Then::Nothing},
    {"WCF", "Writing configuration", Blink::Start, Then::Nothing},
    {"WSY", "Writing system data", Blink::Start, Then::Nothing},
    {"Mem", nullptr, Blink::Start, Then::MemoryText},
    {"WEND", "Write to Scanner done", Blink::Stop, Then::Restore},
    {"WER", "Scanner Write error", Blink::Stop, Then::Restore},
    {"MFL", "Scanner Memory Full", Blink::Stop, Then::Restore},
    {"CER", "Scanner Communication error", Blink::Stop, Then::Restore},
    {"SNR", "Scanner not ready", Blink::Stop, Then::Restore},
    {"CEW", "Scanner Communication error", Blink::Stop, Then::Restore},
    {"SNW", "Scanner not ready", Blink::Stop, Then::Restore},
};

// Returns null for an unknown code, which ShowScannerStatus then ignores. "SYSNAM" does not stop
// at the "SYS" row because whole strings are compared; just the MemoryText row tests a prefix, so
// "Mem 40" finds it.
const StatusRow* FindStatus(const AnsiString& code)
{
    for (const auto& row : kStatusTable) {
        if (row.then == Then::MemoryText ? code.compare(0, 3, "Mem") == 0 && code.size() >= 3
                                         : code == row.code)
            return &row;
    }
    return nullptr;
}

// An unset hook is skipped here, since calling an empty std::function throws
// std::bad_function_call.
void Call(const std::function<void()>& f)
{
    if (f) f();
}

void SetVisible(TControl* control, bool visible)
{
    if (control) control->SetVisible(visible);
}
void SetEnabled(TControl* control, bool enabled)
{
    if (control) control->SetEnabled(enabled);
}
void SetEnabled(TMenuItem* item, bool enabled)
{
    if (item) item->SetEnabled(enabled);
}
bool IsVisible(const TControl* control) { return control && control->Visible(); }

}  // namespace

AnsiString ListedSystemName(const AnsiString& name)
{
    size_t begin = 0;
    size_t end = name.size();
    if (end > 0 && name[0] == '{') begin = 1;
    // Comparing with begin rather than 0 covers very short names: "{}" gives begin 1 and end 1,
    // hence an empty string, and end never falls below begin.
    if (end > begin && name[end - 1] == '}') --end;
    return name.substr(begin, end - begin);
}

// Binds the two public references to the object's own flags, for callers that don't share them.
TScannerStatus::TScannerStatus(TScannerStatusControls controls, TScannerStatusHooks hooks)
    : TScannerStatus(controls, std::move(hooks), ownReadDone_, ownConnectingForWrite_)
{
}

// The caller's flags must outlive this object, which holds them by reference. Both are set to
// false here, whatever they held before.
TScannerStatus::TScannerStatus(TScannerStatusControls controls, TScannerStatusHooks hooks,
                               bool& readDone, bool& connectingForWrite)
    : ReadDone(readDone), ConnectingForWrite(connectingForWrite), c_(controls),
      hooks_(std::move(hooks))
{
    ReadDone = false;
    ConnectingForWrite = false;
    Lb5blink.SetInterval(kBlinkMs);
    Lb5blink.SetEnabled(false);
    // The handler captures this, so the object has to stay at its address while the timer can
    // fire.
    Lb5blink.SetOnTimer([this](TObject* sender) { Lb5blinkTimer(sender); });
}

bool TScannerStatus::ScannerViewShown() const
{
    // Without the null tests, a missing sheet would equal the active page of a control that has
    // none.
    return c_.PageControl1 && c_.TabSheet1 && c_.PageControl1->ActivePage() == c_.TabSheet1;
}

bool TScannerStatus::DataBaseShown() const
{
    return c_.PageControl1 && c_.TabSheet2 && c_.PageControl1->ActivePage() == c_.TabSheet2;
}

void TScannerStatus::ShowScannerStatus(const AnsiString& code)
{
    const StatusRow* row = FindStatus(code);
    if (!row) return;
    // The configuration report is built before the caption changes to the system text.
    if (row->then == Then::ConfigurationInfo) Call(hooks_.ShowConfigurationInfo);
    if (row->text && c_.Label5) c_.Label5->SetCaption(row->text);
    // The code itself is the text to show, so the sender's whole "Mem..." string lands in Label6.
    if (row->then == Then::MemoryText && c_.Label6) c_.Label6->SetCaption(code);
    if (row->blink == Blink::Start) StartBlink();
    if (row->blink == Blink::Stop) StopBlink();
    switch (row->then) {
    case Then::Disconnected: ShowDisconnected(); break;
    // Restoring comes first: it asks whether a read is held before ShowDisconnected releases it,
    // and it enables the Exit controls, which SetConnectionState leaves alone. ShowDisconnected
    // then overrides the connection buttons with column 0.
    case Then::RestoreThenDisconnected:
        RestoreControlsAfterWrite();
        ShowDisconnected();
        break;
    case Then::AppendSystem: Call(hooks_.AppendSystemRead); break;
    case Then::ReadDone: ScannerReadDone(); break;
    case Then::Restore: RestoreControlsAfterWrite(); break;
    default: break;
    }
}

void TScannerStatus::SetConnectionState(unsigned char state)
{
    // Keeps the table index in range; a larger value changes nothing, not even ConnectionState.
    if (state > 3) return;
    ConnectionState = state;
    const auto row = [state](Row r) { return kConnStateTable[r][state]; };
    SetVisible(c_.Btn_Online, row(RowOnlineVisible));
    SetEnabled(c_.Btn_Online, row(RowOnlineEnabled));
    SetEnabled(c_.M_F_On_Con, row(RowOnlineEnabled));
    SetVisible(c_.Btn_Con, row(RowConVisible));
    SetEnabled(c_.Btn_Con, row(RowConEnabled));
    SetEnabled(c_.M_F_Con_Scan, row(RowConEnabled));
    SetVisible(c_.Btn_Dis, row(RowDisVisible));
    SetEnabled(c_.Btn_Dis, row(RowDisEnabled));
    SetEnabled(c_.M_F_Dis_Scan, row(RowDisEnabled));
    SetVisible(c_.Btn_Save, row(RowSaveVisible));
    // Menu items for saving and writing also depend on the page shown, so PageControl1Change has
    // to work them out again when the page changes.
    SetEnabled(c_.M_F_Save, row(RowSaveVisible) && ScannerViewShown());
    SetEnabled(c_.Btn_WtScn, row(RowWriteEnabled));
    SetEnabled(c_.M_A_WritetoScanner, row(RowWriteEnabled) && DataBaseShown());
}

// Works without the state table and leaves ConnectionState as it was. A held read decides between
// the two buttons: held hides Connect and shows Disconnect, not held does the opposite, and the
// menu items follow the buttons' visibility. Save is shown for a held read but not hidden
// otherwise.
void TScannerStatus::RestoreControls()
{
    SetVisible(c_.Btn_Online, true);
    SetEnabled(c_.Btn_Online, true);
    SetEnabled(c_.M_F_On_Con, true);
    const bool held = hooks_.CompletedReadHeld && hooks_.CompletedReadHeld();
    SetVisible(c_.Btn_Con, !held);
    SetEnabled(c_.Btn_Con, IsVisible(c_.Btn_Con));
    SetEnabled(c_.M_F_Con_Scan, IsVisible(c_.Btn_Con));
    if (held) SetVisible(c_.Btn_Save, true);
    SetEnabled(c_.Btn_WtScn, true);
    SetEnabled(c_.M_A_WritetoScanner, true);
    SetVisible(c_.Btn_Dis, !IsVisible(c_.Btn_Con));
    SetEnabled(c_.Btn_Dis, IsVisible(c_.Btn_Dis));
    SetEnabled(c_.M_F_Dis_Scan, IsVisible(c_.Btn_Dis));
    SetEnabled(c_.Btn_Exit, true);
    SetEnabled(c_.M_F_Exit, true);
    // The write window was waiting for a read that won't complete. The flag is cleared so that a
    // later, ordinary read isn't reported to that window.
    if (ConnectingForWrite) {
        Call(hooks_.WriteWindowResetState);
        ConnectingForWrite = false;
    }
}

void TScannerStatus::ScannerReadDone()
{
    Call(hooks_.AppendReadEnd);
    SetEnabled(c_.M_F_Print, true);
    ReadDone = true;
    // A read started for the write window reports to it and shows Save, leaving ConnectionState as
    // it is; an ordinary read moves on to state 2.
    if (ConnectingForWrite) {
        Call(hooks_.WriteWindowConnected);
        ConnectingForWrite = false;
        SetVisible(c_.Btn_Save, true);
        if (ScannerViewShown()) SetEnabled(c_.M_F_Save, true);
    } else {
        SetConnectionState(2);
    }
}

void TScannerStatus::ShowDisconnected()
{
    Call(hooks_.HideScannerView);
    SetEnabled(c_.M_F_Print, DataBaseShown());
    ReadDone = false;
    SetConnectionState(0);
    // Released last, when the view is already hidden and Save is gone, so nothing on show still
    // refers to the data.
    Call(hooks_.ReleaseReadData);
}

void TScannerStatus::StartBlink() { Lb5blink.SetEnabled(true); }

void TScannerStatus::StopBlink()
{
    Lb5blink.SetEnabled(false);
    // The timer may have stopped in the hidden half of a blink; without this the final text could
    // stay invisible.
    SetVisible(c_.Label5, true);
}

void TScannerStatus::Lb5blinkTimer(TObject*)
{
    Lb5blink.SetEnabled(false);
    SetVisible(c_.Label5, !IsVisible(c_.Label5));
    Lb5blink.SetEnabled(true);
}

void TScannerStatus::Btn_ConClick(TObject*)
{
    Call(hooks_.PrepareScannerView);
    SetVisible(c_.Label6, false);
    // Set before StartRead, so that a status sent while the read starts isn't overwritten by state
    // 1.
    SetConnectionState(1);
    const bool started = hooks_.StartRead && hooks_.StartRead();
    // Restoring the controls also sends the write window back to its first state.
    if (!started) ShowScannerStatus("CER");
}

void TScannerStatus::Btn_DisClick(TObject*) { ShowScannerStatus("Idle"); }

void TScannerStatus::ConnectForWrite()
{
    // Must precede the click: if the read fails to start, RestoreControls needs the flag to reset
    // the write window.
    ConnectingForWrite = true;
    Btn_ConClick(nullptr);
}

// Stops at the first failure: no name selected, file not readable, or configuration not loaded.
// State 3 is set after all three have passed, so a stop leaves the connection controls untouched.
void TScannerStatus::Btn_WtScnClick(TObject*)
{
    const AnsiString name = hooks_.SelectedConfigName ? hooks_.SelectedConfigName() : "";
    if (name.empty()) {
        ShowMessage("Please select a configuration name");
        return;
    }
    const AnsiString folder = hooks_.ConfigFolder ? hooks_.ConfigFolder() : "";
    TStringList lines;
    // "File does not exist", or a clear word when the file is there but cannot be read.
    const AnsiString readError = TDatabaseFolder(folder, ".klc").ReadLines(name, lines);
    if (!readError.empty()) {
        ShowMessage(readError);
        return;
    }
    Call(hooks_.WriteWindowReset);
    AnsiString error;
    if (hooks_.WriteWindowLoadConfiguration) hooks_.WriteWindowLoadConfiguration(lines, error);
    if (!error.empty()) {
        // "none" is a stop that the write window has already explained.
        if (error != "none") {
            ShowMessage(error);
            if (hooks_.AddLog) hooks_.AddLog(error);
        }
        return;
    }
    SetConnectionState(3);
    Call(hooks_.WriteWindowUpdateEstimates);
    Call(hooks_.ShowWriteWindow);
    if (c_.Label6) {
        c_.Label6->SetCaption("");
        c_.Label6->Show();
    }
}

void TScannerStatus::Btn_OnlineClick(TObject*)
{
    Call(hooks_.HideMainWindow);
    Call(hooks_.ClosePort);
    if (hooks_.ShowFrontPanel) hooks_.ShowFrontPanel(hooks_.StsTimer ? hooks_.StsTimer() : 0);
}

// On the Data Base page printing is always possible and the write item mirrors its button. On any
// other page printing needs a completed read and the write item is off.
void TScannerStatus::PageControl1Change()
{
    if (DataBaseShown()) {
        SetEnabled(c_.M_F_Print, true);
        SetEnabled(c_.M_A_WritetoScanner, c_.Btn_WtScn && c_.Btn_WtScn->Enabled());
    } else {
        SetEnabled(c_.M_F_Print, ReadDone);
        SetEnabled(c_.M_A_WritetoScanner, false);
    }
    SetEnabled(c_.M_F_Save, ScannerViewShown() && ReadDone);
}
