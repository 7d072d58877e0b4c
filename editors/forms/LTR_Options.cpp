#include "editors/forms/LTR_Options.h"

TFrm_LTR* Frm_LTR = nullptr;

TFrm_LTR::TFrm_LTR(TComponent* owner) : TForm(owner)
{
    SetCaption("LTR Options");
}

TFrm_LTR::~TFrm_LTR()
{
    if (Frm_LTR == this) Frm_LTR = nullptr;
}
