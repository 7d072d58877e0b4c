#include "editors/forms/Motorola_Fleet.h"

TFrm_MOT_Fleet* Frm_MOT_Fleet = nullptr;

TFrm_MOT_Fleet::TFrm_MOT_Fleet(TComponent* owner) : TForm(owner)
{
}

TFrm_MOT_Fleet::~TFrm_MOT_Fleet()
{
    if (Frm_MOT_Fleet == this) Frm_MOT_Fleet = nullptr;
}
