#include "app/NewConfig.h"

TFrm_NConfig* Frm_NConfig = nullptr;

TFrm_NConfig::TFrm_NConfig(TComponent* owner) : TForm(owner)
{
}

TFrm_NConfig::~TFrm_NConfig()
{
    if (Frm_NConfig == this) Frm_NConfig = nullptr;
}
