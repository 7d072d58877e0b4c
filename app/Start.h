#pragma once
// The start screen: shown for two seconds instead of the main window, while the saved window
// placements are applied.

#include "platform/core/Timer.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

class TFrm_Start : public TForm {
public:
    explicit TFrm_Start(TComponent* owner);
    ~TFrm_Start() override;

    void FormShow(TObject* sender);
    void Tim_StartTimer(TObject* sender);

    TImage* Image1;
    TLabel* Label_Model;
    TLabel* Label_ShortName;
    TLabel* Label_LongName;
    TLabel* Label_Purpose;
    TTimer Tim_Start;
};

extern TFrm_Start* Frm_Start;
