#pragma once
// The save question "Confirm" with its four answers as modal results: "Save" 6, "Save as ..."
// 10, "No" 7, "Cancel" 2. The focus starts on "Cancel", so Enter cancels; the keys N and S
// answer "No" and "Save" with any modifier keys, also while "No" is hidden.

#include "platform/qt/Form.h"
#include "platform/qt/Keys.h"
#include "platform/qt/GroupBox.h"
#include "platform/qt/StdCtrls.h"

constexpr int kSaveAnswer = 6;
constexpr int kSaveAsAnswer = 10;
constexpr int kNoAnswer = 7;
constexpr int kCancelAnswer = 2;

class TFrm_save_dlg : public TForm {
public:
    explicit TFrm_save_dlg(TComponent* owner);
    ~TFrm_save_dlg() override;

    // "Saving to Data Base", without "No".
    int AskSaveToDataBase();
    // "Do you want to save the changes ?", with "No".
    int AskSaveChanges();

    void FormShow(TObject* sender);
    void FormShortCut(WORD key, TShiftState shift, bool& handled);

    TLabel* Label1;
    TGroupBox* Panel1;  // the two fixed lines
    TLabel* Label2;
    TLabel* Label3;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TButton* Button4;
};

extern TFrm_save_dlg* Frm_save_dlg;
