#include "link/forms/OaP_Setup.h"

TFrm_OaP_Setup* Frm_OaP_Setup = nullptr;

TFrm_OaP_Setup::TFrm_OaP_Setup(TComponent* owner) : TForm(owner)
{
}

TFrm_OaP_Setup::~TFrm_OaP_Setup()
{
    if (Frm_OaP_Setup == this) Frm_OaP_Setup = nullptr;
}
