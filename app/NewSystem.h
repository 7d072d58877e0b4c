#pragma once
// "New System name": asks the name and the type of a new system, not modally, and hands them
// to the main window, which opens the system editor.

#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

class TFrm_NSys : public TForm {
public:
    explicit TFrm_NSys(TComponent* owner);
    ~TFrm_NSys() override;

    void FormShow(TObject* sender);
    void Btn_OKClick(TObject* sender);
    void Btn_CancelClick(TObject* sender);
    void Edt_Sys_NameKeyDown(TObject* sender, WORD& key, TShiftState shift);

    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edt_Sys_Name;
    TComboBox* ComboBox1;
    TButton* Btn_OK;
    TButton* Btn_Cancel;
};

extern TFrm_NSys* Frm_NSys;
