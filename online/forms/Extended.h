#pragma once
// The window "Extended Online Control": the ID Logging and Frequency Lockouts pages, and the
// service-search Scanning page, which is built with its tab hidden. It only shows the engines
// (online/IdLog.h, online/Lockouts.h, online/ServiceSearch.h) and forwards the user's input;
// the front panel's reply dispatch reaches them through the replies it is handed.

#include <memory>

#include "online/ExtendedReplies.h"
#include "online/IdLog.h"
#include "online/Lockouts.h"
#include "online/ServiceSearch.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/Grids.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/RichEdit.h"
#include "platform/qt/StdCtrls.h"

class TFrm_Extended : public TForm {
public:
    explicit TFrm_Extended(TComponent* owner);
    ~TFrm_Extended() override;

    // What the front panel's reply dispatch calls.
    TExtendedReplies Replies();

    void FormShow(TObject* sender);
    void FormClose(TObject* sender);

    // Scanning.
    void ServiceRangeChange(TObject* sender);
    void StepsClick(TObject* sender);
    void BtnScanClick(TObject* sender);
    void BtnPauseClick(TObject* sender);
    void BtnStopClick(TObject* sender);
    void BtnClearClick(TObject* sender);
    void BtnSaveAsDataClick(TObject* sender);
    void UpRangeExit(TObject* sender);
    // The page menus: a request on the Scanning page hides the ID grid, one on the ID Logging
    // page shows it again.
    void TabSheet1ContextPopup(TObject* sender, TPoint mousePos, bool& handled);
    void TabSheet2ContextPopup(TObject* sender, TPoint mousePos, bool& handled);

    // ID logging.
    void Button6Click(TObject* sender);
    void Button7Click(TObject* sender);
    void Button8Click(TObject* sender);
    void Button9Click(TObject* sender);
    // Tab at the last cell and Shift+Tab at the first data cell leave the grid.
    void StringGrid1KeyDown(TObject* sender, WORD& key, TShiftState shift);

    // Frequency lockouts.
    void Button10Click(TObject* sender);
    void Button11Click(TObject* sender);
    void Button12Click(TObject* sender);

    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;

    TComboBox* ServiceRange;
    TEdit* LwRange;
    TEdit* UpRange;
    TRadioGroup* Steps;
    TButton* BtnScan;
    TButton* BtnPause;
    TButton* BtnStop;
    TButton* BtnSaveAsData;
    TButton* BtnClear;
    TRichEdit* HitsList;

    TStringGrid* StringGrid1;
    TButton* Button6;
    TButton* Button7;
    TButton* Button8;
    TButton* Button9;

    TCheckListBox* CheckListBox1;
    TButton* Button11;
    TButton* Button12;
    TButton* Button10;

    std::unique_ptr<TIdLog> IdLog;
    std::unique_ptr<TLockouts> Lockouts;
    std::unique_ptr<TServiceSearch> Search;

private:
    void BuildScanningPage();
    void BuildIdLoggingPage();
    void BuildLockoutsPage();
    void SyncScanControls();
    void ShowHits();
    void ShowLockouts();
    void TakeTicks();
    // The save dialog with the replace question; false when the user cancelled.
    bool ChooseSavePath(const AnsiString& fileName, const AnsiString& filter, AnsiString& path);
    void ReportSaveError(const AnsiString& path, const AnsiString& error);

    // ID logging keeps its snapshot here when no front panel exists.
    std::unique_ptr<TDisplayState> ownDisplay_;
    std::unique_ptr<TDisplaySnapshot> ownSnapshot_;
    AnsiString saveFolder_;
};

extern TFrm_Extended* Frm_Extended;
