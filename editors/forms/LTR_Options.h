#pragma once
// "LTR Options": the LCN table of 20 rows, the attenuator and the modulation of the system
// editor's own system, written only on OK; the end is reported to the editor once, after
// everything is written.

#include <functional>

#include "editors/forms/TrunkOptionsForm.h"
#include "model/RadioSystem.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"

class TFrm_LTR : public TTrunkOptionsForm {
public:
    explicit TFrm_LTR(TComponent* owner);
    ~TFrm_LTR() override;

    void LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed);
    void FillFromSystem(TKALD_system* system);

    void Btn_OKClick(TObject* sender);
    void FormResize(TObject* sender);
    void Btn_DFreqClick(TObject* sender);
    void SG_sysfreqKeyPress(TObject* sender, char& key);
    void SG_MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void Edit1KeyPress(TObject* sender, char& key);
    void CB_KeyPress(TObject* sender, char& key);

    TLabel* Label1;
    TButton* Btn_DFreq;
    TCheckBox* CheckBox1;
    TPanel* Panel1;
    TComboBox* CB_mod;
    TButton* Btn_OK;
    TButton* Btn_Cancel;
};

extern TFrm_LTR* Frm_LTR;
