#include "editors/forms/EDACS_Options.h"

TFrm_EDACS* Frm_EDACS = nullptr;

TFrm_EDACS::TFrm_EDACS(TComponent* owner) : TForm(owner)
{
    SetCaption("EDACS Options");
}

TFrm_EDACS::~TFrm_EDACS()
{
    if (Frm_EDACS == this) Frm_EDACS = nullptr;
}
