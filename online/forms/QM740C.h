#pragma once
// The front panel of online control. Until the panel's own work exists it is only the window
// the main window hands over to: its status-poll timer (never started here) and, when it is
// hidden, the main window shown again, so the user always gets back.

#include "platform/core/Timer.h"
#include "platform/qt/Form.h"

class TFrm_QM740C : public TForm {
public:
    explicit TFrm_QM740C(TComponent* owner);
    ~TFrm_QM740C() override;

    void FormHide(TObject* sender);

    // The status poll; the main window sets its interval to the settings' value when not 0.
    TTimer TimerScan;
};

extern TFrm_QM740C* Frm_QM740C;

// The front panel of the current model.
TFrm_QM740C* GetFrontPanelForm();
