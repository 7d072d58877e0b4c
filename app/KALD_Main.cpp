/*
 * Builds the program's main window and connects its buttons, menus and pages to the objects that
 * do the work. The constructor creates the controls and registers the form events; KALD_create
 * then works out names and folders and reads the settings, and KALD_destroy writes settings and
 * log back. Scanner clicks are forwarded to TScannerStatus, which reaches the other windows
 * through the hooks filled in by CreateScannerParts. Closing goes through FormClose, which can
 * refuse it, while the end of the desktop session bypasses the normal shutdown.
 */
#include "app/KALD_Main.h"

#include <sys/stat.h>

#include "app/AboutBox.h"
#include "app/FormPlacement.h"
#include "app/Print.h"
#include "app/SaveToDB.h"
#include "app/SystemInfo.h"
#include "editors/forms/Edit_Config.h"
#include "editors/forms/System_Editor.h"
#include "link/forms/ScannerView.h"
#include "link/forms/Setup.h"
#include "link/forms/WriteToScan.h"
#include "model/ModelTables.h"
#include "online/forms/QM740C.h"
#include "platform/core/IniFile.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/SessionEnd.h"
#include "platform/qt/Shell.h"

// The form's destructor sets this back to null if it still points to that form.
TFrm_KALD* Frm_KALD = nullptr;

const char* const kMakerHomePage = "https://www.halvex.example/";
const char* const kMakerScannerPage = "https://www.halvex.example/scanners/qm740c/";

namespace {

// Keeps the trailing slash so that a file name can be appended directly: "/opt/kald/app" gives
// "/opt/kald/". A path without a slash gives an empty string, which makes the joined name relative
// to the current directory.
AnsiString FolderOf(const AnsiString& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == AnsiString::npos ? AnsiString() : path.substr(0, slash + 1);
}

// True for regular files only, including those reached through a symbolic link, because stat
// follows links. A directory, or a path that stat cannot examine, counts as not found.
bool FileExists(const AnsiString& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

const TFont kArial12{"Arial", 12, clDefault, false, false, false};

}  // namespace

// Runs before any settings are known, so it uses fixed captions and sizes; FormShow later fills in
// the texts that depend on the model and fits the page height to the window.
TFrm_KALD::TFrm_KALD(TComponent* owner) : TForm(owner)
{
    SetColor(clBlack);
    SetFont(kArial12);

    Image2 = new TImage(this);
    Image2->SetBounds(0, 0, 177, 40);
    Image2->LoadJpegFile(":/pictures/header.jpg");
    Image2->SetCursor(TCursor::crHandPoint);
    Image2->OnClick = Handler(this, &TFrm_KALD::TormackClick);

    Label1 = new TLabel(this);
    Label1->SetBounds(8, 44, 170, 36);
    Label1->SetFont(TFont{"Arial", 28, clRed, true, false, false});

    Btn_Exit = new TButton(this);
    Btn_Exit->SetBounds(16, 440, 150, 32);
    Btn_Exit->SetCaption("EXIT");
    Btn_Exit->OnClick = Handler(this, &TFrm_KALD::Btn_ExitClick);

    PageControl1 = new TPageControl(this);
    PageControl1->SetBounds(190, 8, 592, 480);
    TabSheet1 = new TTabSheet(PageControl1);
    TabSheet1->SetCaption("Scanner View");
    TabSheet2 = new TTabSheet(PageControl1);
    TabSheet2->SetCaption("Data Base");

    MainMenu1 = new TMainMenu(this);
    M_File = new TMenuItem(MainMenu1, "&File");
    M_F_Con_Scan = new TMenuItem(M_File, "Connect to  Scanner");
    M_F_Con_Scan->OnClick = Handler(this, &TFrm_KALD::M_F_Con_ScanClick);
    M_F_Dis_Scan = new TMenuItem(M_File, "Disconnect Scanner");
    M_F_Dis_Scan->OnClick = Handler(this, &TFrm_KALD::M_F_Dis_ScanClick);
    M_F_On_Con = new TMenuItem(M_File, "Online Control");
    M_F_On_Con->OnClick = Handler(this, &TFrm_KALD::M_F_On_ConClick);
    M_F_Print = new TMenuItem(M_File, "Print");
    M_F_Print->OnClick = Handler(this, &TFrm_KALD::M_F_PrintClick);
    M_F_Save = new TMenuItem(M_File, "Save");
    M_F_Save->OnClick = Handler(this, &TFrm_KALD::M_F_SaveClick);
    M_F_Exit = new TMenuItem(M_File, "Exit(Alt+F4)");
    M_F_Exit->OnClick = Handler(this, &TFrm_KALD::M_F_ExitClick);
    CreateActionMenu();
    M_Setup = new TMenuItem(MainMenu1, "&Setup");
    M_S_Options = new TMenuItem(M_Setup, "Options...");
    M_S_Options->OnClick = Handler(this, &TFrm_KALD::M_S_OptionsClick);
    M_Window = new TMenuItem(MainMenu1, "&Window");
    M_W_ScannerConfiguration = new TMenuItem(M_Window, "1 Scanner View");
    M_W_ScannerConfiguration->OnClick = Handler(this, &TFrm_KALD::M_W_ScannerConfigurationClick);
    M_W_SystemDataBase = new TMenuItem(M_Window, "2 Data Base");
    M_W_SystemDataBase->OnClick = Handler(this, &TFrm_KALD::M_W_SystemDataBaseClick);
    M_Help = new TMenuItem(MainMenu1, "&Help");
    M_H_Contents = new TMenuItem(M_Help, "Contents");
    M_H_Contents->OnClick = Handler(this, &TFrm_KALD::M_H_ContentsClick);
    M_H_About_KALD = new TMenuItem(M_Help, "About");
    M_H_About_KALD->OnClick = Handler(this, &TFrm_KALD::M_H_About_KALDClick);

    // The order matters: CreateScannerParts hangs a menu item under M_Action and copies pointers
    // to the File items, the pages and Btn_Exit, so all of these must exist by then.
    CreateDatabasePage();
    CreateScannerParts();

    Timer2.SetInterval(10);
    Timer2.SetOnTimer(Handler(this, &TFrm_KALD::Timer2Timer));

    OnCreate = Handler(this, &TFrm_KALD::KALD_create);
    OnDestroy = Handler(this, &TFrm_KALD::KALD_destroy);
    OnShow = Handler(this, &TFrm_KALD::FormShow);
    OnClose = Handler(this, &TFrm_KALD::FormClose);

    // Registers this form as the host the editors call back into; the destructor withdraws it.
    SetEditorHost(this);
    RenamePath.clear();
    WindowsFamily.clear();
    ProductTag.clear();
    VersionText.clear();
    ReadDone = false;
    OpenEditorCount = 0;
    TickCount = 0;
    StsTimer = 0;
    ConnectingForWrite = false;
    PageControl1->SetActivePage(TabSheet1);
    SetBounds(Left(), Top(), 790, 506);
    Widget()->setMinimumHeight(400);
}

// Builds the scanner column and page, then bundles pointers to the controls in c and callbacks in
// h, so that the status display can drive this window and the others without naming them. The
// pointers in c are not owning. ScannerStatus is declared after the parts it points into, so it is
// destroyed before them.
void TFrm_KALD::CreateScannerParts()
{
    ScannerControl = std::make_unique<TScannerControlColumn>(this);
    ScannerControl->Btn_Con->OnClick = Handler(this, &TFrm_KALD::Btn_ConClick);
    ScannerControl->Btn_Dis->OnClick = Handler(this, &TFrm_KALD::Btn_DisClick);
    ScannerControl->Btn_Online->OnClick = Handler(this, &TFrm_KALD::Btn_OnlineClick);
    ScannerViewPage = std::make_unique<TScannerViewPage>(TabSheet1);
    ScannerViewPage->Btn_Save->OnClick = Handler(this, &TFrm_KALD::Btn_SaveClick);
    Btn_WtScn = new TButton(TabSheet2);
    Btn_WtScn->SetBounds(8, 414, 160, 28);
    Btn_WtScn->SetCaption("Write to Scanner");
    Btn_WtScn->OnClick = Handler(this, &TFrm_KALD::Btn_WtScnClick);
    M_A_WritetoScanner = new TMenuItem(M_Action, "Write to Scanner");
    M_A_WritetoScanner->OnClick = Handler(this, &TFrm_KALD::Btn_WtScnClick);
    M_A_WritetoScanner->SetEnabled(false);

    TScannerStatusControls c;
    c.Label5 = ScannerControl->Label5;
    c.Label6 = ScannerControl->Label6;
    c.Btn_Con = ScannerControl->Btn_Con;
    c.Btn_Dis = ScannerControl->Btn_Dis;
    c.Btn_Online = ScannerControl->Btn_Online;
    c.Btn_Exit = Btn_Exit;
    c.Btn_Save = ScannerViewPage->Btn_Save;
    c.Btn_WtScn = Btn_WtScn;
    c.M_A_WritetoScanner = M_A_WritetoScanner;
    c.M_F_Con_Scan = M_F_Con_Scan;
    c.M_F_Dis_Scan = M_F_Dis_Scan;
    c.M_F_On_Con = M_F_On_Con;
    c.M_F_Print = M_F_Print;
    c.M_F_Save = M_F_Save;
    c.M_F_Exit = M_F_Exit;
    c.PageControl1 = PageControl1;
    c.TabSheet1 = TabSheet1;
    c.TabSheet2 = TabSheet2;

    TScannerStatusHooks h;
    // The hooks refer to the page object itself, not to the unique_ptr, so ScannerViewPage must
    // not be replaced while ScannerStatus exists.
    TScannerViewPage& page = *ScannerViewPage;
    // This and the hooks below test the global form pointers on every call instead of capturing
    // them, since a form may not exist yet, or no longer, when the hook runs.
    h.ShowConfigurationInfo = [&page] {
        if (Frm_Scanner_View && Frm_Scanner_View->Config())
            page.ShowConfigurationInfo(*Frm_Scanner_View->Config());
    };
    // The system just read is the last of the read configuration's systems, under the name it
    // is kept under.
    h.AppendSystemRead = [&page] {
        // An empty configuration is turned away before the index is computed, as it would give -1.
        // With three systems read, last is 2, and that entry's object and name are passed on; a
        // null object adds nothing to the page.
        const TKALD_config* config = Frm_Scanner_View ? Frm_Scanner_View->Config() : nullptr;
        if (!config || config->Systems.Count() == 0) return;
        const int last = config->Systems.Count() - 1;
        if (const TKALD_system* system = config->Systems.Objects(last))
            page.AppendSystemRead(*system, config->Systems[last]);
    };
    h.AppendReadEnd = [&page] { page.AppendReadEnd(); };
    h.HideScannerView = [&page] { page.HideScannerView(); };
    h.PrepareScannerView = [&page] { page.PrepareScannerView(); };
    // Without a scanner view window a read counts as not started, and in the next hook as not
    // complete, so the caller needs no null test of its own.
    h.StartRead = [] { return Frm_Scanner_View && Frm_Scanner_View->StartRead(); };
    h.CompletedReadHeld = [] { return Frm_Scanner_View && Frm_Scanner_View->ReadComplete(); };
    h.ReleaseReadData = [] {
        if (Frm_Scanner_View) Frm_Scanner_View->ReleaseReadData();
    };
    // ConfigFolder here and StsTimer below are fetched at call time. The hooks are made in the
    // constructor, before KALD_create reads the settings, so a copy taken now would go stale.
    h.ConfigFolder = [this] { return ConfigFolder; };
    // An empty string means that nothing is selected or that the list does not exist.
    h.SelectedConfigName = [this] {
        const int index = ListBox2 ? ListBox2->ItemIndex() : -1;
        return index < 0 ? AnsiString() : ListBox2->Items().Strings(index);
    };
    h.AddLog = [this](const AnsiString& line) { AddLog(line); };
    // The write window: what Write to Scanner and a read for a write hand it.
    h.WriteWindowReset = [] {
        if (Frm_Write_to_Scan) Frm_Write_to_Scan->Reset();
    };
    // The hook returns nothing, so the error text is the only way for the caller to learn that
    // loading failed; that is why a missing window must set it too.
    h.WriteWindowLoadConfiguration = [](const TStringList& lines, AnsiString& error) {
        if (Frm_Write_to_Scan)
            Frm_Write_to_Scan->LoadConfiguration(lines, error);
        else
            error = "none";  // nothing to show it in
    };
    h.WriteWindowUpdateEstimates = [] {
        if (Frm_Write_to_Scan) Frm_Write_to_Scan->UpdateEstimates();
    };
    h.ShowWriteWindow = [] {
        if (Frm_Write_to_Scan) Frm_Write_to_Scan->Show();
    };
    h.WriteWindowConnected = [] {
        if (Frm_Write_to_Scan) Frm_Write_to_Scan->ScannerConnected();
    };
    h.WriteWindowResetState = [] {
        if (Frm_Write_to_Scan) Frm_Write_to_Scan->ResetState();
    };
    h.HideMainWindow = [this] { Hide(); };
    h.ClosePort = [] {
        if (Frm_Setup) Frm_Setup->ClosePort();
    };
    // A stsTimer of 0 leaves the panel's timer at the interval it already has; any other value
    // replaces it after the panel is shown.
    h.ShowFrontPanel = [](int stsTimer) {
        TFrm_QM740C* panel = GetFrontPanelForm();
        if (!panel) return;
        panel->Show();
        if (stsTimer != 0) panel->TimerScan.SetInterval(stsTimer);
    };
    h.StsTimer = [this] { return StsTimer; };
    ScannerStatus = std::make_unique<TScannerStatus>(c, std::move(h), ReadDone, ConnectingForWrite);
    // Attached only now because PageControl1Change dereferences ScannerStatus, which did not exist
    // before the line above.
    PageControl1->OnChange = Handler(this, &TFrm_KALD::PageControl1Change);
    // At start: nothing read, the "Scanner View" page shown, Print available.
    ScannerStatus->SetConnectionState(0);
    // Has to follow SetConnectionState, so that whatever state that call gives the Print item, it
    // ends up enabled.
    M_F_Print->SetEnabled(true);
}

void TFrm_KALD::ShowScannerStatus(AnsiString code) { ScannerStatus->ShowScannerStatus(code); }

void TFrm_KALD::ConnectForWrite() { ScannerStatus->ConnectForWrite(); }

void TFrm_KALD::RestoreControlsAfterWrite() { ScannerStatus->RestoreControlsAfterWrite(); }

// A missing write window is reported as false, the same as a start that failed.
bool TFrm_KALD::StartWrite(TKALD_config* config)
{
    return Frm_Write_to_Scan && Frm_Write_to_Scan->StartSerialWrite(config);
}

void TFrm_KALD::Btn_WtScnClick(TObject* sender) { ScannerStatus->Btn_WtScnClick(sender); }

void TFrm_KALD::Btn_ConClick(TObject* sender) { ScannerStatus->Btn_ConClick(sender); }

void TFrm_KALD::Btn_DisClick(TObject* sender) { ScannerStatus->Btn_DisClick(sender); }

void TFrm_KALD::Btn_OnlineClick(TObject* sender) { ScannerStatus->Btn_OnlineClick(sender); }

void TFrm_KALD::Btn_SaveClick(TObject*)
{
    if (Frm_SaveToDB) Frm_SaveToDB->Show();
}

// The File menu items forward to the button handlers, so a change to a button's behaviour reaches
// its menu item as well.
void TFrm_KALD::M_F_Con_ScanClick(TObject* sender) { Btn_ConClick(sender); }

void TFrm_KALD::M_F_Dis_ScanClick(TObject* sender) { Btn_DisClick(sender); }

void TFrm_KALD::M_F_On_ConClick(TObject* sender) { Btn_OnlineClick(sender); }

void TFrm_KALD::M_F_SaveClick(TObject* sender) { Btn_SaveClick(sender); }

// The one page-change handler: the Action items of the database page, then the print, save
// and write items of the status display.
void TFrm_KALD::PageControl1Change(TObject*)
{
    UpdateActionMenu();
    // Undo depends on the page alone. Setting it after UpdateActionMenu makes this value stand,
    // even while an open editor keeps the other Action items off.
    M_A_Undo->SetEnabled(PageControl1->ActivePage() == TabSheet2);
    ScannerStatus->PageControl1Change();
    PageControl1->SetFocus();
}

// Calls the change handler itself instead of relying on SetActivePage to raise OnChange. The
// handler reads the active page, so the page must be selected first.
void TFrm_KALD::M_W_ScannerConfigurationClick(TObject* sender)
{
    PageControl1->SetActivePage(TabSheet1);
    PageControl1Change(sender);
}

// The sheet's OnShow refreshes the database lists.
void TFrm_KALD::M_W_SystemDataBaseClick(TObject* sender)
{
    PageControl1->SetActivePage(TabSheet2);
    PageControl1Change(sender);
}

// Each global is cleared only if it still refers to this form, so another form registered in the
// meantime keeps its place.
TFrm_KALD::~TFrm_KALD()
{
    if (Frm_KALD == this) Frm_KALD = nullptr;
    if (CurrentEditorHost() == this) SetEditorHost(nullptr);
}

// Steps run in order of dependency: the folders give the settings file name, and the model must be
// set before ModelName() is used for the caption, ProductTag and SystemName. ReadSettings comes
// last, so the defaults assigned above it cannot overwrite what it loads.
void TFrm_KALD::KALD_create(TObject*)
{
    HookWindowProc();
    WindowsFamily = GetWindowsFamily();
    const AnsiString programFile = Application ? Application->ExeName() : AnsiString();
    const TProgramFolders folders = ProgramFoldersFor(programFile);
    ProgramFolder = folders.Program;
    SettingsFolder = folders.Settings;
    IniFileName = SettingsFolder + IniNameFor(programFile);
    SetCurrentModel("QM740C");
    SetCaption(ModelName() + " Halvex Trellis");
    ProductTag = ModelName() + " KALD";
    VersionText = "Ver. " + GetFileVersion(programFile, programFile);
    LoadModelLimits();
    SystemName = ModelName() + "001";
    ConfigFolder.clear();
    SystemFolder.clear();
    // Until this list exists AddLog drops its lines without a message, so nothing logged earlier
    // is kept.
    LogLines = std::make_unique<TStringList>();
    logFile_ = std::make_unique<LogFileWriter>(SettingsFolder + "KALD.log");
    const TMemIniFile ini(IniFileName);
    ReadSettings(ini, *this, FormPlacements);
}

void TFrm_KALD::KALD_destroy(TObject*)
{
    // The installed handler captures this form, so it has to be withdrawn before the form goes
    // away.
    RemoveSessionEndHandler();
    try {
        // A failure can arrive as a false result or as an exception. Both paths share one flag, so
        // the user sees at most one message about the settings, and the log below is still saved.
        TMemIniFile ini(IniFileName);
        WriteSettings(ini, *this, FormPlacements);
        std::string error;
        if (!ini.UpdateFile(error)) ReportFileError(settingsErrorReported_, "settings file " + IniFileName, error);
    } catch (const std::exception& e) {
        ReportFileError(settingsErrorReported_, "settings file " + IniFileName, e.what());
    }
    // With frequent logging this adds only lines not yet in the file. If nothing was saved during
    // the run, LogFileWriter writes the whole list instead.
    if (LogEnabled) SaveLog(true);
}

// The line goes into memory first and to disk second, so a failed save loses nothing: the line
// stays in LogLines and a later save can still write it.
void TFrm_KALD::AddLog(std::string_view text)
{
    try {
        if (!LogLines) return;
        LogLines->Add(FormatLogLine(GetLocalTime(), text));
        if (LogFrequent) SaveLog(true);
    } catch (...) {
        // The log is a record, not a reason to stop what the caller is doing.
    }
}

// Does nothing until KALD_create has made both the list and the writer. A failed save is reported
// once per run through logErrorReported_, but later calls still try to write.
void TFrm_KALD::SaveLog(bool onlyNewLines)
{
    if (!LogLines || !logFile_) return;
    std::string error;
    const bool saved = onlyNewLines ? logFile_->SaveNewLines(*LogLines, error)
                                    : logFile_->SaveAll(*LogLines, error);
    if (!saved) ReportFileError(logErrorReported_, "log file " + logFile_->Path(), error);
}

// The caller passes the flag that belongs to its file, so a log failure does not silence a later
// settings failure.
void TFrm_KALD::ReportFileError(bool& reported, const AnsiString& what, const std::string& error)
{
    if (reported) return;
    // Set before the box opens: events handled while it is showing may log another line and fail
    // again, and that must not open a second box.
    reported = true;
    const AnsiString caption = Application ? Application->Title() : AnsiString("QM740C_KALD");
    CurrentMessageBoxService().Show(
        MessageBoxRequest{"Cannot write the " + what + ": " + error, caption, MB_OK | MB_ICONWARNING});
}

void TFrm_KALD::FormShow(TObject*)
{
    Label1->SetCaption(ModelName());
    M_H_About_KALD->SetCaption("About " + ModelName() + "_KALD");
    // Replaces the height given in the constructor and leaves 5 pixels below the pages: with a
    // client height of 480 and a top of 8, the height becomes 467.
    PageControl1->SetHeight(ClientHeight() - PageControl1->Top() - 5);
}

// The first condition that applies decides: a visible configuration editor, then a visible system
// editor, then a disabled Exit button. Only when none holds is action left alone, so that the
// close goes ahead.
void TFrm_KALD::FormClose(TObject*, TCloseAction& action)
{
    // Brings the editor forward and restores it if minimized before the message appears, so the
    // user can see the window the message is about. Setting caNone is what cancels the close.
    auto refuse = [&](TForm* editor, const char* message) {
        editor->Show();
        if (editor->WindowState() == TWindowState::wsMinimized) editor->SetWindowState(TWindowState::wsNormal);
        ShowMessage(message);
        action = TCloseAction::caNone;
    };
    if (Frm_Edit_Config && Frm_Edit_Config->Visible()) {
        refuse(Frm_Edit_Config, "Please close configuration editor");
    } else if (Frm_Sys_Editor && Frm_Sys_Editor->Visible()) {
        refuse(Frm_Sys_Editor, "Please close system editor");
    } else if (!Btn_Exit->Enabled()) {
        // Checking the button here applies its state to the other ways of closing too, such as
        // Alt+F4, which would otherwise get past a disabled Exit. No message is shown.
        action = TCloseAction::caNone;
    } else {
        // Taken while the windows are still there; KALD_destroy later writes FormPlacements to the
        // settings file.
        RecordFormPlacements();
    }
}

void TFrm_KALD::HookWindowProc()
{
    InstallSessionEndHandler([this] { SessionEndWndProc(); });
}

void TFrm_KALD::SessionEndWndProc()
{
    // The session is ending: stop at once, saving neither the settings nor the log, so the
    // settings file keeps what the user left at the last normal exit.
    EndProcessNow(0);
}

// Counts timer ticks instead of measuring time, so late ticks make TickCount lag behind the clock.
void TFrm_KALD::Timer2Timer(TObject*) { ++TickCount; }

// Close() leads to FormClose, so Exit meets the same refusals as the window's own close button.
void TFrm_KALD::Btn_ExitClick(TObject*) { Close(); }

void TFrm_KALD::M_F_ExitClick(TObject* sender) { Btn_ExitClick(sender); }

// The "Scanner View" page prints the reports of the last read.
void TFrm_KALD::M_F_PrintClick(TObject*)
{
    // All three lists are passed whichever page is showing; the first argument tells
    // PrintShownPage which one that is.
    PrintShownPage(PageControl1->ActivePage() == TabSheet1, &ScannerViewPage->Lst_Box_Info->Items(),
                   &ListBox2->Items(), &ListBox3->Items());
}

// Not modal: the options window stays on top while the main window goes on.
void TFrm_KALD::M_S_OptionsClick(TObject*)
{
    if (Frm_Setup) Frm_Setup->Show();
}

// Looks beside the program file, first for the ".hlp" form and then for the ".chm" form. For a
// program at "/opt/kald/app" and the model name "QM740C" it tries "/opt/kald/QM740C.hlp", then
// "/opt/kald/QM740C KALD Help.chm".
void TFrm_KALD::M_H_ContentsClick(TObject*)
{
    const AnsiString folder = FolderOf(Application ? Application->ExeName() : AnsiString());
    const AnsiString helpFile = folder + ModelName() + ".hlp";
    const AnsiString htmlHelpFile = folder + ModelName() + " KALD Help.chm";
    // No WinHelp viewer here: a ".hlp" file goes to the desktop's handler like the other form.
    // With neither, the desktop would silently do nothing.
    if (FileExists(helpFile))
        ShellOpen(helpFile);
    else if (FileExists(htmlHelpFile))
        ShellOpen(htmlHelpFile);
    else
        ShowMessage("No help file is installed: neither \"" + helpFile + "\" nor \"" + htmlHelpFile +
                    "\" was found.");
}

void TFrm_KALD::M_H_About_KALDClick(TObject*) { Frm_AboutBox->Show(); }

void TFrm_KALD::TormackClick(TObject*) { ShellOpen(kMakerScannerPage); }
