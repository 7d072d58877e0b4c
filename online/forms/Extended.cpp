#include "online/forms/Extended.h"

TFrm_Extended* Frm_Extended = nullptr;

TFrm_Extended::TFrm_Extended(TComponent* owner) : TForm(owner)
{
}

TFrm_Extended::~TFrm_Extended()
{
    if (Frm_Extended == this) Frm_Extended = nullptr;
}
