#include "online/forms/Extended.h"

#include <filesystem>

#include "editors/GridEditing.h"
#include "editors/forms/GridCellEditor.h"
#include "link/forms/Setup.h"
#include "model/ModelTables.h"
#include "online/forms/QM740C.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/EditRules.h"
#include "platform/qt/FileChooser.h"

TFrm_Extended* Frm_Extended = nullptr;

namespace {
const char* const kStepItems[TServiceSearch::kStepCount] = {
    "5kHz", "6.25kHz", "7.5kHz", "10.0kHz", "12.5kHz", "15.0kHz", "20.0kHz", "25.0kHz", "50.0kHz", "100.0kHz", "AUTO"};
// The time column holds the short date and the long time ("12/31/26 23:59:59") with room to spare.
constexpr int kIdColWidths[TIdLog::kColumns] = {78, 68, 72, 69, 81, 76, 122, 45};

void Queue(const AnsiString& command)
{
    if (Frm_Setup) Frm_Setup->QueueCommand(command);
}

TButton* MakeButton(TWinControl* parent, const char* caption, int left, int top, int width,
                    void (TFrm_Extended::*handler)(TObject*), TFrm_Extended* form)
{
    auto* button = new TButton(parent);
    button->SetCaption(caption);
    button->SetBounds(left, top, width, 28);
    button->OnClick = [form, handler](TObject* sender) { (form->*handler)(sender); };
    return button;
}

TLabel* MakeLabel(TWinControl* parent, const char* caption, int left, int top, int width)
{
    auto* label = new TLabel(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 20);
    return label;
}
}  // namespace

TFrm_Extended::TFrm_Extended(TComponent* owner) : TForm(owner)
{
    SetCaption("Extended Online Control");
    SetClientSize(660, 470);

    TDisplaySnapshot* snapshot = nullptr;
    if (TFrm_QM740C* panel = GetFrontPanelForm()) {
        snapshot = &panel->Session.Snapshot;
    } else {
        ownDisplay_ = std::make_unique<TDisplayState>();
        ownSnapshot_ = std::make_unique<TDisplaySnapshot>(*ownDisplay_);
        snapshot = ownSnapshot_.get();
    }
    IdLog = std::make_unique<TIdLog>(*snapshot);
    Lockouts = std::make_unique<TLockouts>(TLockoutEvents{
        Queue, [](const AnsiString& text) { ShowMessage(text); }, [this] { ShowLockouts(); }});
    Search = std::make_unique<TServiceSearch>(
        TServiceSearchEvents{Queue, [this] { SyncScanControls(); }, [this] { ShowHits(); }});

    PageControl1 = new TPageControl(this);
    PageControl1->SetBounds(8, 8, 644, 454);
    TabSheet1 = new TTabSheet(PageControl1);
    TabSheet1->SetCaption("  Scanning  ");
    TabSheet2 = new TTabSheet(PageControl1);
    TabSheet2->SetCaption("  ID Logging  ");
    TabSheet3 = new TTabSheet(PageControl1);
    TabSheet3->SetCaption("  Frequency Lockouts  ");
    // Scanning exists but is not offered.
    TabSheet1->SetTabVisible(false);
    BuildScanningPage();
    BuildIdLoggingPage();
    BuildLockoutsPage();
    PageControl1->SetActivePage(TabSheet2);
    TabSheet1->OnContextPopup = [this](TObject* s, TPoint at, bool& handled) { TabSheet1ContextPopup(s, at, handled); };
    TabSheet2->OnContextPopup = [this](TObject* s, TPoint at, bool& handled) { TabSheet2ContextPopup(s, at, handled); };
    OnShow = [this](TObject* sender) { FormShow(sender); };
    OnClose = [this](TObject* sender, TCloseAction&) { FormClose(sender); };

    if (TFrm_QM740C* panel = GetFrontPanelForm()) panel->Session.SetExtendedReplies(Replies());
}

TFrm_Extended::~TFrm_Extended()
{
    if (TFrm_QM740C* panel = GetFrontPanelForm()) panel->Session.SetExtendedReplies({});
    if (Frm_Extended == this) Frm_Extended = nullptr;
}

void TFrm_Extended::BuildScanningPage()
{
    MakeLabel(TabSheet1, "Service Range", 12, 12, 200);
    ServiceRange = new TComboBox(TabSheet1);
    ServiceRange->SetStyle(TComboBoxStyle::csDropDownList);
    ServiceRange->SetBounds(12, 34, 380, 26);
    ServiceRange->Items().Add("Manual");
    for (int n = 1; n <= kServiceBandCount; ++n) ServiceRange->Items().Add(ServiceBandText(n));
    ServiceRange->SetItemIndex(0);
    ServiceRange->OnChange = [this](TObject* s) { ServiceRangeChange(s); };

    MakeLabel(TabSheet1, "Lower Frequency", 12, 72, 140);
    LwRange = new TEdit(TabSheet1);
    LwRange->SetBounds(12, 94, 140, 26);
    LwRange->SetText("0.0000");
    MakeLabel(TabSheet1, "Upper Frequency", 170, 72, 140);
    UpRange = new TEdit(TabSheet1);
    UpRange->SetBounds(170, 94, 140, 26);
    UpRange->SetText("0.0000");
    for (TEdit* edit : {LwRange, UpRange}) {
        edit->OnExit = [this](TObject* s) { UpRangeExit(s); };
        edit->OnKeyDown = [this, edit](TObject*, WORD& key, TShiftState) {
            Search->RangeKeyDown();
            if (key == VK_RETURN) (edit == LwRange ? UpRange : LwRange)->SetFocus();
        };
        edit->OnKeyPress = [](TObject*, char& key) {
            if (!((key >= '0' && key <= '9') || key == '.' || key == '\b' || key == '\r')) key = 0;
        };
    }

    Steps = new TRadioGroup(TabSheet1);
    Steps->SetCaption("Step");
    Steps->SetColumns(2);
    Steps->SetBounds(12, 132, 298, 180);
    for (const char* item : kStepItems) Steps->Items().Add(item);
    Steps->SetItemIndex(TServiceSearch::kAutoStep);
    Steps->OnClick = [this](TObject* s) { StepsClick(s); };

    BtnScan = MakeButton(TabSheet1, "Scan", 12, 326, 90, &TFrm_Extended::BtnScanClick, this);
    BtnPause = MakeButton(TabSheet1, "Pause", 112, 326, 90, &TFrm_Extended::BtnPauseClick, this);
    BtnStop = MakeButton(TabSheet1, "Stop", 212, 326, 90, &TFrm_Extended::BtnStopClick, this);

    MakeLabel(TabSheet1, "Hits", 410, 72, 100);
    HitsList = new TRichEdit(TabSheet1);
    HitsList->SetBounds(410, 94, 210, 218);
    // The hits are the search's own list; what the box shows is only its copy.
    HitsList->SetReadOnly(true);
    BtnSaveAsData = MakeButton(TabSheet1, "Save As ...", 410, 326, 100, &TFrm_Extended::BtnSaveAsDataClick, this);
    BtnClear = MakeButton(TabSheet1, "Clear", 520, 326, 100, &TFrm_Extended::BtnClearClick, this);
    SyncScanControls();
}

void TFrm_Extended::BuildIdLoggingPage()
{
    StringGrid1 = new TStringGrid(TabSheet2, IdLog->Grid());
    StringGrid1->SetBounds(8, 8, 622, 360);
    TGridModel& grid = IdLog->Grid();
    grid.SetDefaultRowHeight(28);
    for (int c = 0; c < TIdLog::kColumns; ++c) grid.SetColWidth(c, kIdColWidths[c]);
    StringGrid1->SetOptions(DefaultGridOptions | goDrawFocusSelected | goRowSizing | goColSizing);
    StringGrid1->SetFixedColor(TColor(0xD0FFD0));
    SetGridHeaderFont(StringGrid1);
    StringGrid1->OnDrawCell = [this](TObject*, int col, int row, TRect rect, TGridDrawState state) {
        DrawGridCell(StringGrid1, col, row, rect, state);
    };
    StringGrid1->OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { StringGrid1KeyDown(s, key, shift); };
    Button6 = MakeButton(TabSheet2, "Start", 8, 380, 100, &TFrm_Extended::Button6Click, this);
    Button7 = MakeButton(TabSheet2, "Stop", 118, 380, 100, &TFrm_Extended::Button7Click, this);
    Button8 = MakeButton(TabSheet2, "Save As ...", 420, 380, 100, &TFrm_Extended::Button8Click, this);
    Button9 = MakeButton(TabSheet2, "Clear", 530, 380, 100, &TFrm_Extended::Button9Click, this);
    Button6->SetEnabled(true);
    Button7->SetEnabled(false);
}

void TFrm_Extended::BuildLockoutsPage()
{
    MakeLabel(TabSheet3, "Frequency Lockouts", 12, 12, 200);
    CheckListBox1 = new TCheckListBox(TabSheet3);
    CheckListBox1->SetBounds(12, 36, 240, 370);
    CheckListBox1->OnClickCheck = [this](TObject*) { TakeTicks(); };
    Button11 = MakeButton(TabSheet3, "Read Scanner", 270, 36, 220, &TFrm_Extended::Button11Click, this);
    Button12 = MakeButton(TabSheet3, "Reset Selection", 270, 74, 220, &TFrm_Extended::Button12Click, this);
    Button10 = MakeButton(TabSheet3, "Unlock Selected Frequencies", 270, 112, 220,
                          &TFrm_Extended::Button10Click, this);
}

TExtendedReplies TFrm_Extended::Replies()
{
    TExtendedReplies r;
    // Logging is on while Start is disabled.
    r.IdLoggingRunning = [this] { return !Button6->Enabled(); };
    r.LogIdReply = [this](const AnsiString& text) {
        IdLog->LogIdReply(text);
    };
    r.SearchState = [this] { return Search->SearchState; };
    r.SetSearchState = [this](int state) { Search->SearchState = state; };
    r.TakeStsFrequency = [this](const AnsiString& reply) { return Search->TakeStsFrequency(reply); };
    r.ExtSrcRXDat = [this](const AnsiString& reply) { Search->ExtSrcRXDat(reply); };
    r.SearchStopped = [this] { return Search->SearchStopped; };
    r.ExtSearchCMD = [this] { Search->ExtSearchCMD(); };
    r.PendingCommand = [this] { return Lockouts->PendingCommand(); };
    r.UnlockNextSelected = [this] { Lockouts->UnlockNextSelected(); };
    r.LockoutReply = [this](const AnsiString& reply) { Lockouts->LockoutReply(reply); };
    r.UnlockReply = [this](const AnsiString& reply) { Lockouts->UnlockReply(reply); };
    r.PrgReply = [this](const AnsiString& reply) { Lockouts->PrgReply(reply); };
    r.StatusReplySeen = [this] { Lockouts->StatusReplySeen(); };
    r.ResetIdLogging = [this] { Button7Click(nullptr); };
    return r;
}

void TFrm_Extended::FormShow(TObject*)
{
    Button6->SetEnabled(true);
    Button7->SetEnabled(false);
    IdLog->Stop();
    PageControl1->SetActivePage(TabSheet2);
    ServiceRange->SetItemIndex(0);
    Search->Show();
}

void TFrm_Extended::FormClose(TObject*)
{
    if (TFrm_QM740C* panel = GetFrontPanelForm()) panel->Session.Basic1Click();
}

void TFrm_Extended::SyncScanControls()
{
    const bool running = Search->Running();
    const bool editable = Search->RangeEditable() && !running;
    LwRange->SetEnabled(editable);
    UpRange->SetEnabled(editable);
    LwRange->SetReadOnly(!Search->RangeEditable());
    UpRange->SetReadOnly(!Search->RangeEditable());
    Steps->SetEnabled(!running);
    ServiceRange->SetEnabled(!running);
    BtnScan->SetEnabled(!running);
    BtnPause->SetEnabled(running);
    BtnStop->SetEnabled(running || Search->SearchPaused);
}

void TFrm_Extended::ShowHits()
{
    HitsList->Lines().Clear();
    for (const AnsiString& hit : Search->Hits()) HitsList->Lines().Add(hit);
}

void TFrm_Extended::ServiceRangeChange(TObject*)
{
    Search->ServiceRangeChange(ServiceRange->ItemIndex());
    LwRange->SetText(FormatMHz(Search->Lower));
    UpRange->SetText(FormatMHz(Search->Upper));
}

void TFrm_Extended::StepsClick(TObject*) { Search->StepsClick(Steps->ItemIndex()); }

void TFrm_Extended::UpRangeExit(TObject* sender)
{
    TEdit* edit = sender == UpRange ? UpRange : LwRange;
    edit->SetText(Search->RangeEditExit(edit == LwRange, edit->Text()));
}

void TFrm_Extended::TabSheet1ContextPopup(TObject*, TPoint, bool&) { StringGrid1->Hide(); }
void TFrm_Extended::TabSheet2ContextPopup(TObject*, TPoint, bool&) { StringGrid1->Show(); }

void TFrm_Extended::BtnScanClick(TObject*)
{
    AnsiString lower = LwRange->Text();
    AnsiString upper = UpRange->Text();
    Search->Scan(lower, upper);
    LwRange->SetText(lower);
    UpRange->SetText(upper);
}

void TFrm_Extended::BtnPauseClick(TObject*) { Search->Pause(); }
void TFrm_Extended::BtnStopClick(TObject*) { Search->Stop(); }
void TFrm_Extended::BtnClearClick(TObject*) { Search->ClearHits(); }

bool TFrm_Extended::ChooseSavePath(const AnsiString& fileName, const AnsiString& filter, AnsiString& path)
{
    FileChooserRequest request;
    request.Kind = FileChooserKind::SaveFile;
    request.Filter = filter;
    request.InitialDir = saveFolder_;
    request.FileName = saveFolder_ + fileName;
    for (;;) {
        if (!CurrentFileChooserService().Choose(request, path)) return false;
        const std::filesystem::path chosen(path);
        std::error_code ec;
        if (!std::filesystem::exists(chosen, ec)) break;
        const AnsiString text = "File " + chosen.filename().string() +
                                " has exists already!\nDo you want to replace it?";
        if (CurrentMessageBoxService().Show({text, "Warning", MB_YESNO | MB_ICONWARNING}) == IDYES) break;
        request.FileName = path;
    }
    const std::filesystem::path chosen(path);
    saveFolder_ = chosen.has_parent_path() ? chosen.parent_path().string() + "/" : AnsiString();
    return true;
}

void TFrm_Extended::ReportSaveError(const AnsiString& path, const AnsiString& error)
{
    CurrentMessageBoxService().Show(
        {"Error : " + path + " could not be written: " + error, "Error", MB_OK | MB_ICONERROR});
}

void TFrm_Extended::BtnSaveAsDataClick(TObject*)
{
    AnsiString path;
    if (!ChooseSavePath(ModelName() + "_HITS.txt", "TXT file(*.txt)|*.txt*", path)) return;
    AnsiString error;
    if (!Search->SaveHits(path, error)) ReportSaveError(path, error);
}

void TFrm_Extended::Button6Click(TObject*)
{
    Button6->SetEnabled(false);
    Button7->SetEnabled(true);
    IdLog->Start();
}

void TFrm_Extended::Button7Click(TObject*)
{
    Button6->SetEnabled(true);
    Button7->SetEnabled(false);
    IdLog->Stop();
}

void TFrm_Extended::Button8Click(TObject*)
{
    AnsiString path;
    if (!ChooseSavePath(ModelName() + "_IDLOG.csv", "CSV file(*.csv)|*.csv*", path)) return;
    AnsiString error;
    if (!IdLog->SaveCsv(path, error)) ReportSaveError(path, error);
}

void TFrm_Extended::Button9Click(TObject*)
{
    IdLog->Clear();
}

void TFrm_Extended::StringGrid1KeyDown(TObject*, WORD& key, TShiftState shift)
{
    switch (GridTabKey(*StringGrid1, key, shift)) {
    case gkLeaveForward: SelectNextControl(*StringGrid1); break;
    case gkLeaveBackward: SelectPreviousControl(*StringGrid1); break;
    default: break;
    }
}

void TFrm_Extended::ShowLockouts()
{
    TStrings& items = CheckListBox1->Items();
    items.Clear();
    const auto& list = Lockouts->Items();
    for (size_t i = 0; i < list.size(); ++i) {
        items.Add(list[i].Text);
        CheckListBox1->SetChecked(static_cast<int>(i), list[i].Checked);
        // The end marker is a header: no tick box, and the user cannot pick it.
        CheckListBox1->SetHeader(static_cast<int>(i), list[i].Header);
        CheckListBox1->SetItemEnabled(static_cast<int>(i), !list[i].Header);
    }
}

void TFrm_Extended::TakeTicks()
{
    for (int i = 0; i < CheckListBox1->Items().Count(); ++i)
        Lockouts->SetChecked(static_cast<size_t>(i), CheckListBox1->Checked(i));
}

void TFrm_Extended::Button11Click(TObject*) { Lockouts->ReadScanner(); }

void TFrm_Extended::Button10Click(TObject*)
{
    TakeTicks();
    Lockouts->UnlockSelected();
}

void TFrm_Extended::Button12Click(TObject*) { Lockouts->ResetSelection(); }
