#pragma once

#include "platform/qt/Form.h"

class TFrm_LTR : public TForm {
public:
    explicit TFrm_LTR(TComponent* owner);
    ~TFrm_LTR() override;
};

extern TFrm_LTR* Frm_LTR;
