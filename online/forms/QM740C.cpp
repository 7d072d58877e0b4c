#include "online/forms/QM740C.h"

#include "model/ModelTables.h"
#include "platform/qt/Application.h"

TFrm_QM740C* Frm_QM740C = nullptr;

namespace {
constexpr int kStatusPollMs = 300;
}

TFrm_QM740C::TFrm_QM740C(TComponent* owner) : TForm(owner)
{
    SetCaption(ModelName());
    TimerScan.SetInterval(kStatusPollMs);
    TimerScan.SetEnabled(false);
    OnHide = [this](TObject* sender) { FormHide(sender); };
}

TFrm_QM740C::~TFrm_QM740C()
{
    if (Frm_QM740C == this) Frm_QM740C = nullptr;
}

// Online control ends when the panel goes: the main window comes back.
void TFrm_QM740C::FormHide(TObject*)
{
    TimerScan.SetEnabled(false);
    if (Application && Application->MainForm() && Application->MainForm() != this)
        Application->MainForm()->Show();
}

TFrm_QM740C* GetFrontPanelForm() { return Frm_QM740C; }
