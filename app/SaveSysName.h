#pragma once
// "System Name": the name for "Save as ..." in the system database.

#include "app/SaveName.h"

class TFrm_save_sys_name : public TFrm_save_name {
public:
    explicit TFrm_save_sys_name(TComponent* owner);
    ~TFrm_save_sys_name() override;
};

extern TFrm_save_sys_name* Frm_save_sys_name;
