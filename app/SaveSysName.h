#pragma once

#include "platform/qt/Form.h"

class TFrm_save_sys_name : public TForm {
public:
    explicit TFrm_save_sys_name(TComponent* owner);
    ~TFrm_save_sys_name() override;
};

extern TFrm_save_sys_name* Frm_save_sys_name;
