/*
 * Lays out the page that shows a scanner's reports and lets its two title lists scroll the report
 * list. A read calls PrepareScannerView, ShowConfigurationInfo, AppendSystemRead for each system
 * and AppendReadEnd in that order, since the stored line numbers count from an emptied report
 * list. Clicks on a title turn its row into such a line number through SectionLines or
 * SystemLines.
 */
#include "app/ScannerViewPage.h"

#include "app/ScannerStatus.h"
#include "model/ModelTables.h"
#include "model/SystemReport.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/StdCtrls.h"

namespace {

constexpr int kEmptyLinesAfterRead = 20;

// Fits the list inside its box, so the sizes passed must be the box's own: 190 by 210 gives a list
// of 174 by 182.
TListBox* ListIn(TGroupBox* box, int width, int height)
{
    auto* list = new TListBox(box);
    list->SetBounds(8, 20, width - 16, height - 28);
    return list;
}

}  // namespace

TScannerViewPage::TScannerViewPage(TWinControl* page)
{
    Label2 = new TLabel(page);
    Label2->SetCaption("Scanner not connected");
    Label2->SetBounds(16, 16, 300, 24);

    Grp_Box_Global = new TGroupBox(page);
    Grp_Box_Global->SetCaption("Global Settings");
    Grp_Box_Global->SetBounds(8, 8, 190, 210);
    Lst_Box_Global = ListIn(Grp_Box_Global, 190, 210);

    Grp_Box_Sys = new TGroupBox(page);
    Grp_Box_Sys->SetCaption("System Settings");
    Grp_Box_Sys->SetBounds(8, 224, 190, 190);
    Lst_Box_Sys = ListIn(Grp_Box_Sys, 190, 190);

    Grp_Box_Info = new TGroupBox(page);
    Grp_Box_Info->SetCaption("Information");
    Grp_Box_Info->SetBounds(206, 8, 372, 406);
    Lst_Box_Info = ListIn(Grp_Box_Info, 372, 406);
    Lst_Box_Info->SetTabWidth(100);  // the reports' values line up after their labels

    Btn_Save = new TButton(page);
    Btn_Save->SetCaption("Save");
    Btn_Save->SetBounds(502, 420, 76, 25);
    Btn_Save->Hide();

    Lst_Box_Global->OnClick = [this](TObject* sender) { Lst_Box_GlobalClick(sender); };
    Lst_Box_Sys->OnClick = [this](TObject* sender) { Lst_Box_SysClick(sender); };
    Lst_Box_Global->OnExit = [this](TObject* sender) { Lst_Box_GlobalExit(sender); };
    Lst_Box_Sys->OnExit = [this](TObject* sender) { Lst_Box_SysExit(sender); };

    HideScannerView();
}

// SectionLines has two parts: elements from kFirstSectionElement on give a section's first report
// line, and those from 1 up to it give the section behind each title row. The second part is
// needed because untitled sections are skipped: if section 0 has no title, row 0 holds section 1
// and SectionLines[1] is 1.
void TScannerViewPage::ShowConfigurationInfo(const TKALD_config& config)
{
    SectionLines.fill(0);
    SystemCount = 0;
    SystemLines.clear();
    TStringList report;
    BuildConfigReport(config, report, SectionLines);
    Lst_Box_Global->Items().Clear();
    int next = 1;
    for (int s = 0; s < kConfigSectionCount; ++s) {
        AnsiString title;
        if (!GetConfigSectionTitle(s, title)) break;
        if (title.empty()) continue;
        Lst_Box_Global->Items().Add(title);
        // The limit stops the row entries from running into the section lines behind them;
        // Lst_Box_GlobalClick ignores rows beyond it.
        if (next < kFirstSectionElement) SectionLines[static_cast<size_t>(next++)] = s;
    }
    Lst_Box_Info->Items().AddStrings(report);
    Lst_Box_Info->SetTopIndex(0);
}

void TScannerViewPage::AppendSystemRead(const TKALD_system& system, const AnsiString& name)
{
    // Taken before the report is added, the count is the index of its first line: with 120 lines
    // present, the system starts at 120.
    SystemLines.push_back(Lst_Box_Info->Items().Count());
    ++SystemCount;
    TStringList report;
    BuildSystemReport(system, report);
    Lst_Box_Info->Items().AddStrings(report);
    Lst_Box_Sys->Items().Add(ListedSystemName(name));
}

void TScannerViewPage::AppendReadEnd()
{
    // The padding leaves room to scroll a report near the end up to the top of the list.
    for (int i = 0; i < kEmptyLinesAfterRead; ++i) Lst_Box_Info->Items().Add("");
}

void TScannerViewPage::HideScannerView()
{
    Grp_Box_Global->Hide();
    Grp_Box_Sys->Hide();
    Grp_Box_Info->Hide();
    Label2->Show();
}

void TScannerViewPage::PrepareScannerView()
{
    Grp_Box_Global->Show();
    Grp_Box_Sys->Show();
    Grp_Box_Info->Show();
    Label2->Hide();
    // The global titles are not emptied here but in ShowConfigurationInfo.
    Lst_Box_Sys->Items().Clear();
    Lst_Box_Info->Items().Clear();
}

void TScannerViewPage::Lst_Box_GlobalClick(TObject*)
{
    const int k = Lst_Box_Global->ItemIndex();
    if (k < 0) {
        Lst_Box_Sys->SetItemIndex(-1);
        return;
    }
    if (k + 1 >= kFirstSectionElement) return;
    const int section = SectionLines[static_cast<size_t>(k + 1)];
    if (section < 0 || section >= kConfigSectionCount) return;
    Lst_Box_Info->SetTopIndex(SectionLines[static_cast<size_t>(kFirstSectionElement + section)]);
}

void TScannerViewPage::Lst_Box_SysClick(TObject*)
{
    const int k = Lst_Box_Sys->ItemIndex();
    if (k < 0) {
        Lst_Box_Global->SetItemIndex(-1);
        return;
    }
    if (k < static_cast<int>(SystemLines.size()))
        Lst_Box_Info->SetTopIndex(SystemLines[static_cast<size_t>(k)]);
}

// Dropping the selection on leaving keeps a title from staying marked while the other list is in
// use.
void TScannerViewPage::Lst_Box_GlobalExit(TObject*) { Lst_Box_Global->SetItemIndex(-1); }

void TScannerViewPage::Lst_Box_SysExit(TObject*) { Lst_Box_Sys->SetItemIndex(-1); }
