#include "editors/forms/Motorola_Band.h"

TFrm_MOT_Band* Frm_MOT_Band = nullptr;

TFrm_MOT_Band::TFrm_MOT_Band(TComponent* owner) : TForm(owner)
{
}

TFrm_MOT_Band::~TFrm_MOT_Band()
{
    if (Frm_MOT_Band == this) Frm_MOT_Band = nullptr;
}
