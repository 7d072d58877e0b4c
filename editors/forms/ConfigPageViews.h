/*
 * Declares one plain struct per tab page whose members are the page's controls, open to the window
 * so that it can attach handlers and move or show single controls. The constructors fill in the
 * pointers, and the structs have no destructor that frees the controls. Nothing reports a change
 * by itself: values move between controls and session when the window calls Push or Pull.
 */
#pragma once
// The controls of the configuration editor's pages, one class per page. Each builds its
// controls on its tab sheet, shows its page's fields (Push) and takes them back (Pull); the
// window wires the handlers.

#include <array>

#include "editors/ConfigEditorSession.h"
#include "platform/qt/CheckListBox.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Edit.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"

// Keeps no copy of the page: between two calls the controls are the one place where the input
// lives.
struct TGeneralSearchView {
    explicit TGeneralSearchView(TTabSheet* sheet);
    void Push(const TGeneralSearchPage& page);
    void Pull(TGeneralSearchPage& page) const;

    // Raw pointers without initial values. The constructor sets them before anything can use the
    // view, and a control added here has to be created there too.
    TCheckBox *CX_repfind, *CX_codesrch, *CX_skp, *CX_att;
    TLabel *Label_maxstore, *Label_P25, *Label_dly, *Label_mod, *Label_step;
    TEdit* ED_maxstore;
    TButton* Button3;
    TComboBox *CB_P25, *CB_dly, *CB_mod, *CB_step;
};

struct TBroadcastScreenView {
    explicit TBroadcastScreenView(TTabSheet* sheet);
    void Push(const TBroadcastScreenPage& page);
    void Pull(TBroadcastScreenPage& page) const;

    TCheckListBox* CLB_BCSband;
    TButton *Btn_SelectAll, *Btn_ClearAll;
    TLabel* Label_bands;
    TEdit* ED_BCS;
};

// Two independent halves; the system combo belongs to the talk group half.
struct TLockoutView {
    explicit TLockoutView(TTabSheet* sheet);
    void Push(const TLockoutPage& page);
    void Pull(TLockoutPage& page) const;

    TGroupBox *GB_LOF, *GB_LOTGID;
    TCheckListBox *CLB_LOF, *CLB_LOTGID;
    TEdit *ED_LOF, *ED_LOTGID;
    TButton *Btn_NewFreq, *Btn_SelAllFreq, *Btn_DeselAllFreq, *Btn_DelSelFreq;
    TButton *Btn_NewTGID, *Btn_SelAllTGID, *Btn_DeselAllTGID, *Btn_DelSelTGID;
    TLabel* Label_LOSys;
    TComboBox* CB_LOSys;
};

struct TCloseCallView {
    explicit TCloseCallView(TTabSheet* sheet);
    void Push(const TCloseCallPage& page);
    void Pull(TCloseCallPage& page) const;
    // What "Enable Close Call" and "All"/"Custom" leave enabled.
    void ApplyEnabling();

    TCheckBox *Chk_c_1, *Chk_c_2;
    TLabel *Label_pause, *Label_mode, *Label_pattern, *Label_level;
    TComboBox *CB_pause, *Cmb_1, *CB_beep_pat, *CB_beep_lev;
    TGroupBox *GB_alert, *GB_bands;
    // "All" and "Custom"; just one of them is on at a time.
    TRadioButton *RB_1, *RB_2;
    TCheckBox *ChkB_VL, *Chk_B_3, *ChkB_VH, *Chk_B_4, *ChkB_U2, *Chk_B_5;
    TCheckBox *Chk_B_1, *ChkB_VL2, *Chk_B_2, *ChkB_VH2;  // the split bands, hidden
};

// The grid pages: what they hold beside their grids.
struct TGridPageView {
    explicit TGridPageView(TTabSheet* sheet) : Sheet(sheet) {}
    // Kept for the window, which adds the grid to this sheet later.
    TTabSheet* Sheet;
};

// The controls here float over the grid or its cells and start hidden.
struct TCustomSearchView : TGridPageView {
    explicit TCustomSearchView(TTabSheet* sheet);
    TGroupBox* GroupBox7;
    TLabel* WithScan;
    TEdit* ED_CUS;
    TComboBox* CB_CUS;
};

// Push and Pull carry the options above the grid, not the grid's rows.
struct TWeatherView : TGridPageView {
    explicit TWeatherView(TTabSheet* sheet);
    void Push(const TWeatherPage& page);
    void Pull(TWeatherPage& page) const;

    TGroupBox* GB_options;
    TCheckBox *Chk_WXPri, *Chk_WXatt;
    TLabel* Label_WXdly;
    TComboBox* CB_WXdly;
    TEdit* ED_WXS;
};

struct TQuickKeysView {
    explicit TQuickKeysView(TTabSheet* sheet);
    void Push(const TQuickKeysPage& page);
    void Pull(TQuickKeysPage& page) const;
    // The labels over the group grid (the grid itself is the window's).
    void ShowGroupKeys(const TQuickKeysPage& page);

    TGroupBox *GB_SQK, *GB_GQK;
    // Label19 and Label20 occupy the same spot and are shown in turn.
    TLabel *Label_SQK, *Label_GQKsys, *Label19, *Label20, *Note1, *Note2;
    TComboBox* CB_GQKsys;
};

struct TSystemsView {
    explicit TSystemsView(TTabSheet* sheet);
    void Push(const TSystemsPage& page);
    void Pull(TSystemsPage& page) const;

    TButton *Button10, *Btn_RMV, *Button13, *Button11;
    TLabel *Label_config, *Label_database;
    TListBox *ListBox3, *ListBox1;
    // Starts hidden, so its bounds in the constructor are provisional.
    TEdit* Edit6;
};

struct TMiscView {
    explicit TMiscView(TTabSheet* sheet);
    void Push(const TMiscPage& page);
    void Pull(TMiscPage& page) const;

    TGroupBox *GB_radio, *GB_sound, *GB_lcd, *GB_other, *GB_clone;
    TComboBox *CB_squelch, *CB_pri, *CB_volume, *CB_keybeep, *CB_contrast, *CB_blt, *CB_OAC_mod;
    TCheckBox *CX_BarAntenna, *CX_AGC_a, *CX_AGC_d, *CX_bsv;
    // One edit per line, in the order of the page's OpeningMessage.
    std::array<TEdit*, kOpeningMessageLines> ED_OMSG;
    TEdit* ED_OAC_freq;
};
