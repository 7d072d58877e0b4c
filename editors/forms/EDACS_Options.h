#pragma once
// "EDACS Options": the system frequencies and EDACS options of the system editor's own system,
// as an LCN table of 30 rows ("EDN", "EDW") or a free list ("EDS"). The system is written only
// on OK; the end is reported to the editor once, after everything is written.

#include <functional>

#include "editors/forms/TrunkOptionsForm.h"
#include "model/RadioSystem.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"

class TFrm_EDACS : public TTrunkOptionsForm {
public:
    explicit TFrm_EDACS(TComponent* owner);
    ~TFrm_EDACS() override;

    void LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed);

    void Btn_OKClick(TObject* sender);
    void FormShow(TObject* sender);
    void FormResize(TObject* sender);
    void Btn_NFreqClick(TObject* sender);
    void Btn_DFreqClick(TObject* sender);
    void SG_KeyPress(TObject* sender, char& key);
    void SG_MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void SG_RowMoved(TObject* sender, int fromIndex, int toIndex);
    void SG_ED_KeyPress(TObject* sender, char& key);
    void CB_KeyPress(TObject* sender, char& key);
    void RB_KeyDown(TObject* sender, WORD& key, TShiftState shift);

    bool IsScat = false;
    TLabel* Label1;
    TButton* Btn_NFreq;
    TButton* Btn_DFreq;
    TButton* Btn_DelFreq;
    TCheckBox* CheckBox2;
    TGroupBox* RG_talkgroup;
    TRadioButton* RB_AFS;
    TRadioButton* RB_Decimal;
    TPanel* Panel1;
    TComboBox* CB_I_Call;
    TComboBox* CB_mod;
    TGroupBox* GroupBox1;
    TComboBox* CB_alert_mode;
    TComboBox* CB_alert_level;
    TCheckBox* Chk_emg;
    TButton* Btn_OK;
    TButton* Btn_Cancel;
};

extern TFrm_EDACS* Frm_EDACS;
