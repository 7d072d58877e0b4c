#include "editors/forms/Motorola_Options.h"

TFrm_MOT* Frm_MOT = nullptr;

TFrm_MOT::TFrm_MOT(TComponent* owner) : TForm(owner)
{
    SetCaption("Motorola Options");
}

TFrm_MOT::~TFrm_MOT()
{
    if (Frm_MOT == this) Frm_MOT = nullptr;
}
