#pragma once

#include "platform/qt/Form.h"

class TFrm_OaP_Setup : public TForm {
public:
    explicit TFrm_OaP_Setup(TComponent* owner);
    ~TFrm_OaP_Setup() override;
};

extern TFrm_OaP_Setup* Frm_OaP_Setup;
