#include "editors/forms/Motorola_Options.h"

TFrm_MOT* Frm_MOT = nullptr;

TFrm_MOT::TFrm_MOT(TComponent* owner) : TForm(owner)
{
    SetCaption("Motorola Options");
    OnHide = Handler(this, &TFrm_MOT::FormHide);
}

TFrm_MOT::~TFrm_MOT()
{
    if (Frm_MOT == this) Frm_MOT = nullptr;
}

void TFrm_MOT::LoadSystem(TKALD_system* system, std::function<void(bool changed)> closed)
{
    system_ = system;
    closed_ = std::move(closed);
}

// Without an OK of its own the dialog ends as cancelled whenever it is hidden.
void TFrm_MOT::FormHide(TObject*)
{
    system_ = nullptr;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) closed(false);
}
