#include "app/KALD_Main.h"

#include <sys/stat.h>

#include "app/AboutBox.h"
#include "app/FormPlacement.h"
#include "app/Print.h"
#include "app/SystemInfo.h"
#include "editors/Edit_Config.h"
#include "editors/System_Editor.h"
#include "link/forms/Setup.h"
#include "model/ModelTables.h"
#include "platform/core/IniFile.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/SessionEnd.h"
#include "platform/qt/Shell.h"

TFrm_KALD* Frm_KALD = nullptr;

const char* const kMakerHomePage = "https://www.halvex.example/";
const char* const kMakerScannerPage = "https://www.halvex.example/scanners/qm740c/";

namespace {

AnsiString FolderOf(const AnsiString& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == AnsiString::npos ? AnsiString() : path.substr(0, slash + 1);
}

// The file name with its extension replaced by ".INI" (added when it has none).
AnsiString IniNameFor(const AnsiString& programFile)
{
    AnsiString name = programFile.substr(programFile.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != AnsiString::npos && dot > 0) name.erase(dot);
    return name + ".INI";
}

bool FileExists(const AnsiString& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

const TFont kArial12{"Arial", 12, clDefault, false, false, false};

}  // namespace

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
    M_F_Print = new TMenuItem(M_File, "Print");
    M_F_Print->OnClick = Handler(this, &TFrm_KALD::M_F_PrintClick);
    M_F_Exit = new TMenuItem(M_File, "Exit(Alt+F4)");
    M_F_Exit->OnClick = Handler(this, &TFrm_KALD::M_F_ExitClick);
    CreateActionMenu();
    M_Setup = new TMenuItem(MainMenu1, "&Setup");
    M_S_Options = new TMenuItem(M_Setup, "Options...");
    M_S_Options->OnClick = Handler(this, &TFrm_KALD::M_S_OptionsClick);
    M_Help = new TMenuItem(MainMenu1, "&Help");
    M_H_Contents = new TMenuItem(M_Help, "Contents");
    M_H_Contents->OnClick = Handler(this, &TFrm_KALD::M_H_ContentsClick);
    M_H_About_KALD = new TMenuItem(M_Help, "About");
    M_H_About_KALD->OnClick = Handler(this, &TFrm_KALD::M_H_About_KALDClick);

    CreateDatabasePage();

    Timer2.SetInterval(10);
    Timer2.SetOnTimer(Handler(this, &TFrm_KALD::Timer2Timer));

    OnCreate = Handler(this, &TFrm_KALD::KALD_create);
    OnDestroy = Handler(this, &TFrm_KALD::KALD_destroy);
    OnShow = Handler(this, &TFrm_KALD::FormShow);
    OnClose = Handler(this, &TFrm_KALD::FormClose);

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

TFrm_KALD::~TFrm_KALD()
{
    if (Frm_KALD == this) Frm_KALD = nullptr;
}

void TFrm_KALD::KALD_create(TObject*)
{
    HookWindowProc();
    WindowsFamily = GetWindowsFamily();
    const AnsiString programFile = Application ? Application->ExeName() : AnsiString();
    ProgramFolder = ProgramFolderFor(programFile);
    IniFileName = ProgramFolder + IniNameFor(programFile);
    SetCurrentModel("QM740C");
    SetCaption(ModelName() + " Halvex Trellis");
    ProductTag = ModelName() + " KALD";
    VersionText = "Ver. " + GetFileVersion(programFile, programFile);
    LoadModelLimits();
    SystemName = ModelName() + "001";
    ConfigFolder.clear();
    SystemFolder.clear();
    LogLines = std::make_unique<TStringList>();
    logFile_ = std::make_unique<LogFileWriter>(ProgramFolder + "KALD.log");
    const TMemIniFile ini(IniFileName);
    ReadSettings(ini, *this, FormPlacements);
}

void TFrm_KALD::KALD_destroy(TObject*)
{
    RemoveSessionEndHandler();
    try {
        TMemIniFile ini(IniFileName);
        WriteSettings(ini, *this, FormPlacements);
        std::string error;
        if (!ini.UpdateFile(error)) ReportFileError(settingsErrorReported_, "settings file " + IniFileName, error);
    } catch (const std::exception& e) {
        ReportFileError(settingsErrorReported_, "settings file " + IniFileName, e.what());
    }
    if (LogEnabled) SaveLog(true);
}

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

void TFrm_KALD::SaveLog(bool onlyNewLines)
{
    if (!LogLines || !logFile_) return;
    std::string error;
    const bool saved = onlyNewLines ? logFile_->SaveNewLines(*LogLines, error)
                                    : logFile_->SaveAll(*LogLines, error);
    if (!saved) ReportFileError(logErrorReported_, "log file " + logFile_->Path(), error);
}

void TFrm_KALD::ReportFileError(bool& reported, const AnsiString& what, const std::string& error)
{
    if (reported) return;
    reported = true;
    const AnsiString caption = Application ? Application->Title() : AnsiString("QM740C_KALD");
    CurrentMessageBoxService().Show(
        MessageBoxRequest{"Cannot write the " + what + ": " + error, caption, MB_OK | MB_ICONWARNING});
}

void TFrm_KALD::FormShow(TObject*)
{
    Label1->SetCaption(ModelName());
    M_H_About_KALD->SetCaption("About " + ModelName() + "_KALD");
    PageControl1->SetHeight(ClientHeight() - PageControl1->Top() - 5);
}

void TFrm_KALD::FormClose(TObject*, TCloseAction& action)
{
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
        action = TCloseAction::caNone;
    } else {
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

void TFrm_KALD::Timer2Timer(TObject*) { ++TickCount; }

void TFrm_KALD::Btn_ExitClick(TObject*) { Close(); }

void TFrm_KALD::M_F_ExitClick(TObject* sender) { Btn_ExitClick(sender); }

// The "Scanner View" page prints the reports of the last read; its list comes with the page's
// controls, so until then it prints as an empty list.
void TFrm_KALD::M_F_PrintClick(TObject*)
{
    PrintShownPage(PageControl1->ActivePage() == TabSheet1, nullptr, &ListBox2->Items(), &ListBox3->Items());
}

// Not modal: the options window stays on top while the main window goes on.
void TFrm_KALD::M_S_OptionsClick(TObject*)
{
    if (Frm_Setup) Frm_Setup->Show();
}

void TFrm_KALD::M_H_ContentsClick(TObject*)
{
    const AnsiString folder = FolderOf(Application ? Application->ExeName() : AnsiString());
    const AnsiString helpFile = folder + ModelName() + ".hlp";
    // No WinHelp viewer here: a ".hlp" file goes to the desktop's handler like the other form.
    if (FileExists(helpFile))
        ShellOpen(helpFile);
    else
        ShellOpen(folder + ModelName() + " KALD Help.chm");
}

void TFrm_KALD::M_H_About_KALDClick(TObject*) { Frm_AboutBox->Show(); }

void TFrm_KALD::TormackClick(TObject*) { ShellOpen(kMakerScannerPage); }
