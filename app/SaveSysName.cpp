#include "app/SaveSysName.h"

TFrm_save_sys_name* Frm_save_sys_name = nullptr;

TFrm_save_sys_name::TFrm_save_sys_name(TComponent* owner) : TForm(owner)
{
}

TFrm_save_sys_name::~TFrm_save_sys_name()
{
    if (Frm_save_sys_name == this) Frm_save_sys_name = nullptr;
}
