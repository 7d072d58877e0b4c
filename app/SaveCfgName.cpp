/*
 * Gives the shared name dialog its configuration texts and the ConfigDatabase function, which the
 * base class calls at each OK.
 */
#include "app/SaveCfgName.h"

#include "app/EntryName.h"

TFrm_save_cfg_name* Frm_save_cfg_name = nullptr;

TFrm_save_cfg_name::TFrm_save_cfg_name(TComponent* owner)
    : TFrm_save_name(owner,
                     {"Configuration Name", "Enter Configuration Name", "Please enter a valid configuration name"},
                     &ConfigDatabase)
{
}

TFrm_save_cfg_name::~TFrm_save_cfg_name()
{
    if (Frm_save_cfg_name == this) Frm_save_cfg_name = nullptr;
}
