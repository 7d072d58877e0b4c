#include "editors/forms/LTR_Options.h"

TFrm_LTR* Frm_LTR = nullptr;

TFrm_LTR::TFrm_LTR(TComponent* owner) : TForm(owner)
{
    SetCaption("LTR Options");
    OnHide = Handler(this, &TFrm_LTR::FormHide);
}

TFrm_LTR::~TFrm_LTR()
{
    if (Frm_LTR == this) Frm_LTR = nullptr;
}

void TFrm_LTR::LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed)
{
    system_ = system;
    closed_ = std::move(closed);
}

// Without an OK of its own the dialog ends as cancelled whenever it is hidden.
void TFrm_LTR::FormHide(TObject*)
{
    system_ = nullptr;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) closed(false);
}
