#include "link/forms/Setup.h"

TFrm_Setup* Frm_Setup = nullptr;

TFrm_Setup::TFrm_Setup(TComponent* owner) : TForm(owner)
{
}

TFrm_Setup::~TFrm_Setup()
{
    if (Frm_Setup == this) Frm_Setup = nullptr;
}
