#pragma once

#include "platform/qt/Form.h"

class TFrm_save_cfg_name : public TForm {
public:
    explicit TFrm_save_cfg_name(TComponent* owner);
    ~TFrm_save_cfg_name() override;
};

extern TFrm_save_cfg_name* Frm_save_cfg_name;
