#include "app/SaveCfgName.h"

TFrm_save_cfg_name* Frm_save_cfg_name = nullptr;

TFrm_save_cfg_name::TFrm_save_cfg_name(TComponent* owner) : TForm(owner)
{
}

TFrm_save_cfg_name::~TFrm_save_cfg_name()
{
    if (Frm_save_cfg_name == this) Frm_save_cfg_name = nullptr;
}
