/*
 * Brings the program up and joins its windows to each other. WinMain runs a body under the
 * exception guard of RunProgramBody: it creates the windows, changes to the program folder, shows
 * the start screen and enters the message loop. The link, front panel, write and On-Air windows
 * get small functions that look up Frm_KALD when called, so they see its current settings and cope
 * with its absence. Order matters in CreateProgramWindows: a global can be used only below the
 * line that creates its window, and bindings are filled before the window they serve is created.
 */
#include "app/ProgramEntry.h"

#include <unistd.h>

#include "app/AboutBox.h"
#include "app/KALD_Main.h"
#include "app/NewConfig.h"
#include "app/NewSystem.h"
#include "app/Print.h"
#include "app/PrintD.h"
#include "app/SaveCfgName.h"
#include "app/SaveDialog.h"
#include "app/SaveSysName.h"
#include "app/SaveToDB.h"
#include "app/ScannerWiring.h"
#include "app/Start.h"
#include "editors/forms/EDACS_Options.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/LTR_Options.h"
#include "editors/forms/Motorola_Band.h"
#include "editors/forms/Motorola_Fleet.h"
#include "editors/forms/Motorola_Options.h"
#include "editors/forms/System_Editor.h"
#include "editors/forms/Tone_Selection.h"
#include "link/forms/OaP_Setup.h"
#include "link/forms/ScannerView.h"
#include "link/forms/Setup.h"
#include "link/forms/WriteToScan.h"
#include "online/forms/Extended.h"
#include "online/forms/Font582P.h"
#include "online/forms/QM740C.h"
#include "model/ModelTables.h"
#include "platform/qt/Application.h"

namespace {

// What the windows of the link take from the main window: its settings fields and its log.

void AddLogToMainWindow(const AnsiString& text)
{
    // A line logged while there is no main window is dropped.
    if (Frm_KALD) Frm_KALD->AddLog(text);
}

// What the front panel takes from the main window.
class MainWindowForFrontPanel : public TFrontPanelHost {
public:
    // Without a main window the panel gets baud rate 0 and, below, an empty port name.
    int BaudRate() const override { return Frm_KALD ? Frm_KALD->BaudRate : 0; }
    AnsiString PortName() const override { return Frm_KALD ? Frm_KALD->PortName : AnsiString(); }
    void AddLog(const AnsiString& line) override { AddLogToMainWindow(line); }
    void ShowMainWindow() override
    {
        if (Frm_KALD) Frm_KALD->Show();
    }
    void ShowScannerStatus(const AnsiString& code) override
    {
        if (Frm_KALD) Frm_KALD->ShowScannerStatus(code);
    }
    void ShowAboutBox() override
    {
        if (Frm_AboutBox) Frm_AboutBox->Show();
    }
    void ShowHelp() override
    {
        if (Frm_KALD) Frm_KALD->ShowHelp();
    }
};

// Has static storage because SetHost receives its address: it must outlast the front panel's use
// of it. It holds no data of its own.
MainWindowForFrontPanel mainWindowForFrontPanel;

// Builds a fresh snapshot at each call, so a setting changed in the main window shows up at the
// next one.
TLinkSettings LinkSettingsOfMainWindow()
{
    if (!Frm_KALD) return {};
    // Filled by position: the values must keep the order in which TLinkSettings declares its
    // fields.
    return TLinkSettings{Frm_KALD->Simulation, Frm_KALD->ReplyTimeout, ModelName(), Frm_KALD->ProgramFolder};
}

// Copies the main window's options for the options window; StoreOptionsInMainWindow is the way
// back. Without a main window the result is a default TSetupOptions.
TSetupOptions OptionsOfMainWindow()
{
    if (!Frm_KALD) return {};
    const TFrm_KALD& m = *Frm_KALD;
    return TSetupOptions{m.WindowsFamily, m.BaudRate,     m.PortName,    m.AutoLoad,
                         m.SystemName,    m.ConfigFolder, m.SystemFolder};
}

// Takes back what OptionsOfMainWindow handed out, except WindowsFamily, which the options window
// receives but does not return to the main window.
void StoreOptionsInMainWindow(const TSetupOptions& options)
{
    if (!Frm_KALD) return;
    Frm_KALD->BaudRate = options.BaudRate;
    Frm_KALD->PortName = options.PortName;
    Frm_KALD->AutoLoad = options.AutoLoad;
    Frm_KALD->SystemName = options.SystemName;
    Frm_KALD->ConfigFolder = options.ConfigFolder;
    Frm_KALD->SystemFolder = options.SystemFolder;
}

void RefreshMainWindowDatabaseLists()
{
    if (Frm_KALD) Frm_KALD->RefreshDatabaseLists();
}

// Hands out the seven On-Air values by position, so their order must match the declaration of
// OnAirSettings; StoreOnAirInMainWindow writes the same seven back by name.
OnAirSettings OnAirOfMainWindow()
{
    if (!Frm_KALD) return {};
    const TFrm_KALD& m = *Frm_KALD;
    return OnAirSettings{m.TransceiverSendTime, m.TransceiverPauseTime, m.TransceiverCutoffTime,
                         m.VoxSetupTime,        m.PCVolume,             m.Preamble1,
                         m.Preamble2};
}

// A value added to OnAirSettings has to be added here and in OnAirOfMainWindow, otherwise it is
// lost on one of the two ways.
void StoreOnAirInMainWindow(const OnAirSettings& settings)
{
    if (!Frm_KALD) return;
    Frm_KALD->TransceiverSendTime = settings.TransceiverSendTime;
    Frm_KALD->TransceiverPauseTime = settings.TransceiverPauseTime;
    Frm_KALD->TransceiverCutoffTime = settings.TransceiverCutoffTime;
    Frm_KALD->VoxSetupTime = settings.VoxSetupTime;
    Frm_KALD->PCVolume = settings.PCVolume;
    Frm_KALD->Preamble1 = settings.Preamble1;
    Frm_KALD->Preamble2 = settings.Preamble2;
}

}  // namespace

// CreateForm fills the global it is given. The first block therefore has to create the front panel
// and the options window before the wiring below dereferences Frm_QM740C and Frm_Setup.
void CreateProgramWindows(TApplication& application)
{
    application.CreateForm(Frm_KALD);
    application.CreateForm(Frm_NSys);
    application.CreateForm(Frm_AboutBox);
    application.CreateForm(Frm_QM740C);
    application.CreateForm(Frm_EDACS);
    application.CreateForm(Frm_Edit_Config);
    application.CreateForm(Frm_Extended);
    application.CreateForm(Frm_Font);
    application.CreateForm(Frm_LTR);
    application.CreateForm(Frm_save_cfg_name);
    application.CreateForm(Frm_NConfig);
    application.CreateForm(Frm_Start);
    application.CreateForm(P_Print);
    application.CreateForm(P_Print_D);
    application.CreateForm(Frm_save_dlg);
    application.CreateForm(Frm_Scanner_View);
    application.CreateForm(Frm_MOT_Band);
    application.CreateForm(Frm_MOT_Fleet);
    application.CreateForm(Frm_Setup);
    Frm_QM740C->SetHost(&mainWindowForFrontPanel);
    // The front panel works on the link of the options window, so both share one connection
    // object.
    Frm_QM740C->AttachLink(Frm_Setup->Link());
    // Functions are passed, not values: the options window can ask for the link settings anew
    // whenever it needs them.
    Frm_Setup->SetMainWindow(LinkSettingsOfMainWindow, AddLogToMainWindow);
    Frm_Setup->SetOptionsHost(
        TSetupOptionsHost{OptionsOfMainWindow, StoreOptionsInMainWindow, RefreshMainWindowDatabaseLists});
    application.CreateForm(Frm_Sys_Editor);
    application.CreateForm(Frm_set_tone);
    // The write window reaches the main window's settings, log and exit controls.
    WriteToScanBindings& write = WriteBindings();
    // These bindings are filled before Frm_Write_to_Scan is created further down, so they are
    // complete from its first moment. Each tests its window pointer itself, as it can be called at
    // any later time.
    write.AddLog = AddLogToMainWindow;
    write.BaudRate = [] { return Frm_KALD ? Frm_KALD->BaudRate : 0; };
    write.PortName = [] { return Frm_KALD ? Frm_KALD->PortName : AnsiString(); };
    write.SystemFolder = [] { return Frm_KALD ? std::string(Frm_KALD->SystemFolder) : std::string(); };
    // The exit button and the exit menu item are switched together, so that neither way out stays
    // open while the other is blocked.
    write.SetExitEnabled = [](bool enabled) {
        if (!Frm_KALD) return;
        Frm_KALD->Btn_Exit->SetEnabled(enabled);
        Frm_KALD->M_F_Exit->SetEnabled(enabled);
    };
    // Its statuses, Connect, Write and Close go through the main window's hand-offs.
    write.ShowScannerStatus = [](const AnsiString& code) {
        if (Frm_KALD) Frm_KALD->ShowScannerStatus(code);
    };
    write.ConnectForWrite = [] {
        if (Frm_KALD) Frm_KALD->ConnectForWrite();
    };
    write.RestoreControlsAfterWrite = [] {
        if (Frm_KALD) Frm_KALD->RestoreControlsAfterWrite();
    };
    // Without a main window the && stops before StartWrite and the answer is false, so the caller
    // learns that no write began.
    write.StartWrite = [](TKALD_config* config) { return Frm_KALD && Frm_KALD->StartWrite(config); };
    // What the last completed read counted and locked out, from the Scanner View.
    write.GetScannerCounts = [](TScannerCounts& c) {
        return Frm_Scanner_View && Frm_Scanner_View->GetScannerCounts(c);
    };
    write.SetScannerCounts = [](const TScannerCounts& c) {
        if (Frm_Scanner_View) Frm_Scanner_View->SetScannerCounts(c);
    };
    // A read that is still running or was broken off gives null here; the configuration is handed
    // out only once ReadComplete holds.
    write.ReadConfiguration = []() -> const TKALD_config* {
        return Frm_Scanner_View && Frm_Scanner_View->ReadComplete() ? Frm_Scanner_View->Config()
                                                                     : nullptr;
    };
    application.CreateForm(Frm_Write_to_Scan);
    application.CreateForm(Frm_MOT);
    // The On-Air window copies the main window's On-Air values when it is created.
    OaPSetupBindings& onAir = OaPBindings();
    onAir.Link = Frm_Setup;
    onAir.AddLog = AddLogToMainWindow;
    // Read once at this point, unlike the settings below, which go through functions; the main
    // window must already know its folder.
    onAir.ProgramFolder = Frm_KALD->ProgramFolder;
    onAir.ReadSettings = OnAirOfMainWindow;
    onAir.WriteSettings = StoreOnAirInMainWindow;
    application.CreateForm(Frm_OaP_Setup);
    application.CreateForm(Frm_SaveToDB);
    application.CreateForm(Frm_save_sys_name);
    // Has to come last, as it needs the save window created just above.
    ConnectScannerWindows();
}

// The reading and the save window take what they need of the main window through it.
void ConnectScannerWindows()
{
    // All four windows or nothing: with one missing, no part of the wiring is done.
    if (!Frm_KALD || !Frm_Setup || !Frm_Scanner_View || !Frm_SaveToDB) return;
    // The callbacks below capture the window behind this reference and do not test it again, so
    // they must not be called once the main window is gone. They stay valid after this function
    // returns, since the reference names the window and not a local copy.
    TFrm_KALD& main = *Frm_KALD;
    TMainWindowForReading forReading;
    forReading.ShowScannerStatus = [&main](const AnsiString& code) { main.ShowScannerStatus(code); };
    forReading.AddLogLine = [&main](const AnsiString& line) {
        if (main.LogLines) main.LogLines->Add(line);
    };
    forReading.TickCount = [&main] { return static_cast<long long>(main.TickCount); };
    forReading.BaudRate = [&main] { return main.BaudRate; };
    forReading.PortName = [&main] { return main.PortName; };
    forReading.ConfigFolder = [&main] { return main.ConfigFolder; };
    forReading.SystemFolder = [&main] { return main.SystemFolder; };
    // The stamp is put together at each call, so a change of DBTimeStamp applies to the next file
    // saved.
    forReading.Stamp = [&main] {
        TFileStamp stamp;
        stamp.Enabled = main.DBTimeStamp;
        stamp.ProductTag = main.ProductTag;
        stamp.VersionText = main.VersionText;
        return stamp;
    };
    WireReadingAndSave(*Frm_Setup, *Frm_Scanner_View, *Frm_SaveToDB, forReading);
}

void StartProgram(TApplication& application)
{
    // Must be set before Run, which would otherwise bring up the main window beside the start
    // screen.
    application.SetShowMainForm(false);
    Frm_Start->Show();
}

int RunProgramBody(TApplication& application, const std::function<void()>& body)
{
    // The std::exception handler stands first so that the error's own text is shown. Anything
    // else, such as a thrown int, carries no message to read and is shown as an empty Exception;
    // both ways give 1.
    try {
        body();
    } catch (const std::exception& error) {
        application.ShowException(error);
        return 1;
    } catch (...) {
        application.ShowException(Exception(""));
        return 1;
    }
    return 0;
}

int WinMain(const std::string& programFile)
{
    // The application outlives the exception display; its end frees the windows, the main
    // window last, which writes the settings and the log.
    TApplication application;
    // Has to precede the creation of the windows, because the main window reads its settings from
    // the program's folder as it is created.
    if (!programFile.empty()) application.SetExeName(programFile);
    return RunProgramBody(application, [&application] {
        CreateProgramWindows(application);
        // As a shortcut's working folder does: an empty database folder means this one.
        // When that fails, relative folders refer to where the program was started.
        [[maybe_unused]] const int changed = chdir(Frm_KALD->ProgramFolder.c_str());
        StartProgram(application);
        application.Run();
    });
}
