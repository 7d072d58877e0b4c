#pragma once
// The main window: it owns the program's settings (KaldSettings) and its log, shows the
// scanner pages, and decides when the program may close.

#include <memory>
#include <string_view>

#include "app/Log.h"
#include "app/Settings.h"
#include "platform/core/StringList.h"
#include "platform/core/Timer.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"

class TFrm_KALD : public TForm, public KaldSettings {
public:
    explicit TFrm_KALD(TComponent* owner);
    ~TFrm_KALD() override;

    // Appends a time-stamped line to the log (and, when logging is "Frequent", to the log
    // file). Never throws: a log file that cannot be written is reported once.
    void AddLog(std::string_view text);

    void KALD_create(TObject* sender);
    void KALD_destroy(TObject* sender);
    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void HookWindowProc();
    void SessionEndWndProc();
    void Timer2Timer(TObject* sender);
    void Btn_ExitClick(TObject* sender);
    void M_F_ExitClick(TObject* sender);
    void M_H_ContentsClick(TObject* sender);
    void M_H_About_KALDClick(TObject* sender);
    void TormackClick(TObject* sender);

    // The log, empty at start; other parts of the program add lines directly.
    std::unique_ptr<TStringList> LogLines;
    int TickCount = 0;
    AnsiString RenamePath;
    bool ReadDone = false;
    int OpenEditorCount = 0;
    bool ConnectingForWrite = false;

    TImage* Image2;
    TLabel* Label1;
    TButton* Btn_Exit;
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TMainMenu* MainMenu1;
    TMenuItem* M_File;
    TMenuItem* M_F_Exit;
    TMenuItem* M_Help;
    TMenuItem* M_H_Contents;
    TMenuItem* M_H_About_KALD;
    TTimer Timer2;

private:
    void ReportFileError(bool& reported, const AnsiString& what, const std::string& error);
    void SaveLog(bool onlyNewLines);

    std::unique_ptr<LogFileWriter> logFile_;
    bool logErrorReported_ = false;
    bool settingsErrorReported_ = false;
};

extern TFrm_KALD* Frm_KALD;

// The maker's pages that the About box and the header picture open.
extern const char* const kMakerHomePage;
extern const char* const kMakerScannerPage;
