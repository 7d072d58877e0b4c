#pragma once
// "New Scanner Configuration": asks the name of a new configuration, not modally, and hands it
// to the main window, which opens the editor.

#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

class TFrm_NConfig : public TForm {
public:
    explicit TFrm_NConfig(TComponent* owner);
    ~TFrm_NConfig() override;

    void FormShow(TObject* sender);
    void Btn_OKClick(TObject* sender);
    void Bt_CancelClick(TObject* sender);
    void Edt_ConfigKeyDown(TObject* sender, WORD& key, TShiftState shift);

    TLabel* Label1;
    TEdit* Edt_Config;
    TButton* Btn_OK;
    TButton* Bt_Cancel;
};

extern TFrm_NConfig* Frm_NConfig;
