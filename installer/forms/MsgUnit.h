#pragma once
// The launcher's own confirmation box: a text over "OK" and "Cancel", always on top.

#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

class TMsgDialog : public TForm {
public:
    explicit TMsgDialog(TComponent* owner);
    ~TMsgDialog() override;

    // Starts with the text for the system the install flow found.
    void FormCreate(TObject* sender);
    void YesBtnClick(TObject* sender);
    void NOBtnClick(TObject* sender);

    TLabel* Msg;
    TButton* YesBtn;
    TButton* NOBtn;
};

extern TMsgDialog* MsgDialog;
