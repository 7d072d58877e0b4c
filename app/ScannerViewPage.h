#pragma once
// The "Scanner View" page of the main window: the titles of the configuration's report
// sections, the names of the systems read, and the reports of both, filled as the reading
// reports its progress; clicking a title or a name scrolls the reports there. Window thread only.

#include <vector>

#include "model/ConfigReport.h"
#include "model/RadioSystem.h"
#include "model/ScannerConfig.h"

class TButton;
class TGroupBox;
class TLabel;
class TListBox;
class TWinControl;
class TObject;

class TScannerViewPage {
public:
    // Lays the page's controls out on page; they belong to it.
    explicit TScannerViewPage(TWinControl* page);

    // "SYS": the configuration's report and its section titles.
    void ShowConfigurationInfo(const TKALD_config& config);
    // "SYSNAM": the report of the system just read, listed under the name it is kept under.
    void AppendSystemRead(const TKALD_system& system, const AnsiString& name);
    // "END": room after the last report.
    void AppendReadEnd();
    void HideScannerView();
    void PrepareScannerView();

    void Lst_Box_GlobalClick(TObject* sender);
    void Lst_Box_SysClick(TObject* sender);
    void Lst_Box_GlobalExit(TObject* sender);
    void Lst_Box_SysExit(TObject* sender);

    TLabel* Label2;
    TGroupBox* Grp_Box_Global;
    TListBox* Lst_Box_Global;
    TGroupBox* Grp_Box_Sys;
    TListBox* Lst_Box_Sys;
    TGroupBox* Grp_Box_Info;
    TListBox* Lst_Box_Info;
    TButton* Btn_Save;

    ConfigSectionIndexes SectionLines{};
    int SystemCount = 0;
    // First line of each system's report; as long as the systems read (no fixed bound).
    std::vector<int> SystemLines;
};
