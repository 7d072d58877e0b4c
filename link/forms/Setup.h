#pragma once

#include "platform/qt/Form.h"

class TFrm_Setup : public TForm {
public:
    explicit TFrm_Setup(TComponent* owner);
    ~TFrm_Setup() override;
};

extern TFrm_Setup* Frm_Setup;
