#pragma once
// The About box: the program's name and version, and a link to the maker's home page. It
// closes only through its OK button.

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

class TFrm_AboutBox : public TForm {
public:
    explicit TFrm_AboutBox(TComponent* owner);
    ~TFrm_AboutBox() override;

    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void HvxWebDblClick(TObject* sender);
    void Btn_OKClick(TObject* sender);

    TPanel* Panel1;
    TImage* ProgramIcon;
    TLabel* ProductName;
    TLabel* Version;
    TLabel* Comments;
    TLabel* Notice;
    TLabel* HvxWeb;
    TButton* Btn_OK;
};

extern TFrm_AboutBox* Frm_AboutBox;
