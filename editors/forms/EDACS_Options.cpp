#include "editors/forms/EDACS_Options.h"

TFrm_EDACS* Frm_EDACS = nullptr;

TFrm_EDACS::TFrm_EDACS(TComponent* owner) : TForm(owner)
{
    SetCaption("EDACS Options");
    OnHide = Handler(this, &TFrm_EDACS::FormHide);
}

TFrm_EDACS::~TFrm_EDACS()
{
    if (Frm_EDACS == this) Frm_EDACS = nullptr;
}

void TFrm_EDACS::LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed)
{
    system_ = system;
    closed_ = std::move(closed);
}

// Without an OK of its own the dialog ends as cancelled whenever it is hidden.
void TFrm_EDACS::FormHide(TObject*)
{
    system_ = nullptr;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) closed(false);
}
