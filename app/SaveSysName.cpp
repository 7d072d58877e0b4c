/*
 * Gives the shared name dialog its system texts and the SystemDatabase function, called by the
 * base class at each OK.
 */
#include "app/SaveSysName.h"

#include "app/EntryName.h"

TFrm_save_sys_name* Frm_save_sys_name = nullptr;

TFrm_save_sys_name::TFrm_save_sys_name(TComponent* owner)
    : TFrm_save_name(owner, {"System Name", "Enter new System File Name", "Please enter a valid system name"},
                     &SystemDatabase)
{
}

TFrm_save_sys_name::~TFrm_save_sys_name()
{
    if (Frm_save_sys_name == this) Frm_save_sys_name = nullptr;
}
