#pragma once
// "Motorola Options": the system frequency list and Motorola options of the system editor's own
// system, and the fleet map and band plan dialogs over their copies. The system is written
// only on OK; the end is reported to the editor once, after everything is written.

#include <functional>

#include "editors/forms/TrunkOptionsForm.h"
#include "model/RadioSystem.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"

class TFrm_MOT : public TTrunkOptionsForm {
public:
    explicit TFrm_MOT(TComponent* owner);
    ~TFrm_MOT() override;

    void LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed);
    void FillFromSystem();
    // A fleet map or band plan dialog was left.
    void ChildClosed();

    void Btn_OKClick(TObject* sender);
    void FormResize(TObject* sender);
    void Btn_NfreqClick(TObject* sender);
    void Btn_DFreqClick(TObject* sender);
    void Btn_MOT_FleetClick(TObject* sender);
    void Btn_MOT_BandClick(TObject* sender);
    void SG_KeyPress(TObject* sender, char& key);
    void SG_MouseDown1(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void SG_RowMoved(TObject* sender, int fromIndex, int toIndex);
    void SG_ED_KeyPress(TObject* sender, char& key);
    void CBKeyPress(TObject* sender, char& key);

    int OpenChildCount = 0;
    bool FleetMapAllowed = false;
    bool BandPlanAllowed = false;
    TLabel* Label1;
    TButton* Btn_Nfreq;
    TButton* Btn_DFreq;
    TPanel* Panel1;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox5;
    TComboBox* ComboBox1;
    TPanel* Panel2;
    TComboBox* CB_mod;
    TGroupBox* GroupBox1;
    TComboBox* CB_alert_mode;
    TComboBox* CB_alert_level;
    TCheckBox* CX_emg;
    TComboBox* CB_MFID;
    TButton* Btn_MOT_Fleet;
    TButton* Btn_MOT_Band;
    TButton* Btn_OK;
    TButton* Btn_Cancel;

private:
    void CloseChildren() override;

    int loadedMfidIndex_ = -1;
    int loadedToneIndex_ = -1;
};

extern TFrm_MOT* Frm_MOT;
