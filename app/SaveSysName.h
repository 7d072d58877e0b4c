#pragma once
// "System Name": the name for "Save as ...", asked modally. OK ends with the modal result 1 and
// leaves the typed text in Edit1 for the caller; Cancel ends with 2.

#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

class TFrm_save_sys_name : public TForm {
public:
    explicit TFrm_save_sys_name(TComponent* owner);
    ~TFrm_save_sys_name() override;

    void FormShow(TObject* sender);
    void Button1Click(TObject* sender);
    void Button2Click(TObject* sender);

    TLabel* Label1;
    TEdit* Edit1;
    TButton* Button1;
    TButton* Button2;
};

extern TFrm_save_sys_name* Frm_save_sys_name;
