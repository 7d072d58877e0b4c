#pragma once
// "Configuration Name": the name for "Save as ..." in the configuration database.

#include "app/SaveName.h"

class TFrm_save_cfg_name : public TFrm_save_name {
public:
    explicit TFrm_save_cfg_name(TComponent* owner);
    ~TFrm_save_cfg_name() override;
};

extern TFrm_save_cfg_name* Frm_save_cfg_name;
