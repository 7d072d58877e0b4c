#pragma once
// The launcher's start screen and main form: the launcher's name, version and maker, a link to
// the maker's home page, and the buttons that start the installation or end the launcher.

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

// The address the link label opens.
extern const char* const kMakerHomePage;

class TFrm_AboutBox : public TForm {
public:
    explicit TFrm_AboutBox(TComponent* owner);
    ~TFrm_AboutBox() override;

    void FormShow(TObject* sender);
    void BtnOKClick(TObject* sender);
    void Btn_CancelClick(TObject* sender);
    void HvxWebDblClick(TObject* sender);

    TPanel* Panel1;
    TImage* ProgramIcon;
    TLabel* ProductName;
    TLabel* Version;
    TLabel* Comments;
    TLabel* HvxWeb;
    TButton* Btn_OK;
    TButton* Btn_Cancel;
};

extern TFrm_AboutBox* Frm_AboutBox;
