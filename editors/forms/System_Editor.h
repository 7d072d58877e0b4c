#pragma once
// The system editor. It owns the TKALD_system that it edits from OpenSystem or NewSystem until
// the main window lets it close; the editor is open exactly while its window is visible.
// Saving, printing and closing go through the editor host (editors/EditorHost.h).
//
// The window is thin: the panel's values (editors/SystemInfoPage.h), group naming and limits
// (editors/SystemGroups.h), the cells (editors/SystemCells.h) and the grid pages
// (editors/SystemGridPage.h) are plain logic. Its parts live in System_Editor*.cpp: opening and
// the panel, the group tabs, the grids, and closing with the dialogs' results.

#include <memory>

#include "editors/SystemGridPage.h"
#include "editors/SystemInfoPage.h"
#include "editors/forms/GridCellEditor.h"
#include "model/RadioSystem.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Edit.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/Grids.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/Mask.h"
#include "platform/qt/Menus.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"

class TFrm_Sys_Editor : public TForm {
public:
    explicit TFrm_Sys_Editor(TComponent* owner);
    ~TFrm_Sys_Editor() override;

    // Reads the lines of a system file (kept by the caller) and shows the editor; false (and
    // nothing kept) when the lines give no system type.
    bool OpenSystem(const AnsiString& name, const TStringList* lines);
    // A new system of the type, counted as changed, shown. Always true.
    bool NewSystem(const AnsiString& name, const AnsiString& typeCode);

    // Panel and layout.
    void ShowSystemType(TKALD_system* system);
    void LoadSystemInfo(TKALD_system* system);
    // The panel and the shown group page into the system; true when a text changed.
    bool SaveSystemInfo(TKALD_system* system);
    void EnableChannelMenu(bool enabled);

    // Group tabs.
    void LoadGroups();
    void LoadGroupInfo();
    void AddGroup();
    void CopyGroup(int index);
    void DeleteGroup(int index);
    // The shown page into its group of the system.
    void SaveShownPage(TKALD_system* system);

    // Grids.
    void LoadRows();
    void AddChannel();
    void RenumberGrids();
    void ToneSelected(const AnsiString& tone);

    // The trunk option dialog of the type reports its end: changed after OK.
    void TrunkOptionsClosed(bool changed);

    // Handlers.
    void E_name_Enter(TObject* sender);
    void EditChange(TObject* sender);
    void E_name_Exit(TObject* sender);
    void EditKeyPress(TObject* sender, char& key);
    void ComboEnter(TObject* sender);
    void ComboKeyPress(TObject* sender, char& key);
    void ComboExit(TObject* sender);
    void CB_P25Change(TObject* sender);
    void CB_P25_levelExit(TObject* sender);
    void TabControl1Changing(TObject* sender, bool& allowChange);
    void TabControl1Change(TObject* sender);
    void Btn_NG1Click(TObject* sender);
    void M_E_CopyGroupClick(TObject* sender);
    void M_E_DeleteGroupClick(TObject* sender);
    void Edit3Change(TObject* sender);
    void Edit5Change(TObject* sender);
    void MaskEdit1Exit(TObject* sender);
    void Btn_NCHaClick(TObject* sender);
    void StringGridDblClick(TObject* sender);
    void StringGridKeyPress(TObject* sender, char& key);
    void StringGridKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void StringGridMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void StringGridEnter(TObject* sender);
    void StringGridExit(TObject* sender);
    void SG_RowMoved(TObject* sender, int from, int to);
    void SG_ED_Enter(TObject* sender);
    void SG_EDKeyPress(TObject* sender, char& key);
    void SG_EDExit(TObject* sender);
    void SG_CB_KeyPress(TObject* sender, char& key);
    void SG_CB_Exit(TObject* sender);
    void M_E_CutClick(TObject* sender);
    void M_E_CopyClick(TObject* sender);
    void M_E_PasteClick(TObject* sender);
    void M_E_DeleteClick(TObject* sender);
    void M_E_SelectAllChannelsClick(TObject* sender);
    void PM_SelAllClick(TObject* sender);
    void PM_CopyClick(TObject* sender);
    void PM_CutClick(TObject* sender);
    void PM_PasteClick(TObject* sender);
    void PM_DelClick(TObject* sender);
    void M_F_ExitClick(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void M_F_SaveClick(TObject* sender);
    void M_F_PrintClick(TObject* sender);
    void M_H_ContentsClick(TObject* sender);
    void M_H_AboutKALDClick(TObject* sender);
    void Btn_T_OptionClick(TObject* sender);
    void FormShow(TObject* sender);
    void FormResize(TObject* sender);
    void CheckKeyPress(TObject* sender, char& key);
    void FormDestroy(TObject* sender);

    AnsiString SystemName;
    std::unique_ptr<TKALD_system> System;
    bool Modified = false;
    bool InputValid = true;
    int PageGroupIndex = -1;
    int OpenTrunkDialogs = 0;
    TRowClipboard RowClipboard;
    int ToneCol = 0;
    int ToneRow = 0;
    int ToneLockoutCol = 0;
    AnsiString AcceptedCarNumber;
    // The item index of the focused combo box when Tab was pressed in it.
    int ComboTabIndex = -1;
    // The open in-place editor of the grids: its cell and the key that ended it.
    TGridCellEditor CellEditor;

    // Menu.
    TMainMenu* MainMenu1;
    TMenuItem* M_File;
    TMenuItem* M_F_TrunkOption;
    TMenuItem* M_F_Save;
    TMenuItem* M_F_Print;
    TMenuItem* M_F_Exit;
    TMenuItem* M_Edit;
    TMenuItem* M_E_NewGroup;
    TMenuItem* M_E_CopyGroup;
    TMenuItem* M_E_DeleteGroup;
    TMenuItem* M_E_NewChannel;
    TMenuItem* M_E_Cut;
    TMenuItem* M_E_Copy;
    TMenuItem* M_E_Paste;
    TMenuItem* M_E_Delete;
    TMenuItem* M_E_SelectAllChannels;
    TMenuItem* M_Help;
    TMenuItem* M_H_Contents;
    TMenuItem* M_H_AboutKALD;

    // System Information panel.
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit4;
    TLabel* Label3;
    TComboBox* ComboBox1;
    TCheckBox* CheckBox1;
    TLabel* Label4;
    TComboBox* ComboBox5;
    TLabel* Label5;
    TComboBox* ComboBox3;
    TCheckBox* CheckBox3;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TGroupBox* GroupBox4;
    TComboBox* CB_P25;
    TLabel* Label15;
    TComboBox* CB_P25_level;
    TButton* Btn_T_Option;
    TPanel* Panel1;
    TButton* Btn_NG;
    TButton* Btn_NCH;
    TPanel* Panel2;
    TButton* Btn_NCar;
    TButton* SpeedButton4;

    // Group tabs, boxes and grids.
    TTabControl* TabControl1;
    TGroupBox* GroupBox2;
    TLabel* Label6;
    TEdit* Edit3;
    TLabel* Label7;
    TComboBox* ComboBox4;
    TCheckBox* CheckBox2;
    TGroupBox* GroupBox3;
    TLabel* Label8;
    TMaskEdit* MaskEdit1;
    TLabel* Label9;
    TEdit* Edit5;
    TLabel* Label10;
    TComboBox* ComboBox6;
    TCheckBox* CheckBox4;
    TStringGrid* StringGrid1;
    TStringGrid* StringGrid2;
    TStringGrid* StringGrid3;
    TEdit* Edit1;
    TEdit* Edit2;
    TComboBox* ComboBox2;
    TPopupMenu* PM_Grid;
    TMenuItem* PM_SelAll;
    TMenuItem* PM_Copy;
    TMenuItem* PM_Cut;
    TMenuItem* PM_Paste;
    TMenuItem* PM_Del;

    // The grid of the shown page, and its page logic; nullptr for "EDS".
    TStringGrid* CurrentGrid = nullptr;
    TSystemGridPage* CurrentPage() const;

private:
    void CreateMenu();
    void CreatePanel();
    void CreateGroupArea();
    void CreateGrids();
    void Start(const AnsiString& name);
    void FinishOpen();
    void LayoutForType();
    void ApplyTypeLayout(const AnsiString& code);
    TSystemInfoValues PanelValues() const;
    void Store(bool changed) { Modified = Modified || changed; }
    // Runs the exit check of the focused control; false when it refused.
    bool CommitInput();
    bool CloseEditor();
    TSystemGridPage* PageOf(TStringGrid* grid) const;
    TStringGrid* GridOfType() const;
    TStringGrid* VisibleGrid() const;
    void ShowGrid(TStringGrid* grid);
    void EditCell(TEdit* edit, TStringGrid* grid, int row, int col, const AnsiString& text);
    void EditCellCombo(TStringGrid* grid, int row, int col);
    void EndCellEdit(bool moveOn);
    void GridChanged();
    std::vector<AnsiString> OtherCarNames() const;

    TGridModel model1_;
    TGridModel model2_;
    TGridModel model3_;
    std::unique_ptr<TSystemGridPage> page1_;
    std::unique_ptr<TSystemGridPage> page2_;
    std::unique_ptr<TSystemGridPage> page3_;
    bool loading_ = false;          // the program fills the controls: no typing rules
    AnsiString previousText_;       // of the focused name box before its last change
    AnsiString entryText_;          // of the focused name box when it got the focus
    int comboEntryIndex_ = -1;
    char comboKey_ = 0;             // the key that ends the focused panel or group combo box
    bool suppressDblClick_ = false;
    bool toneDialogOpen_ = false;
};

extern TFrm_Sys_Editor* Frm_Sys_Editor;
