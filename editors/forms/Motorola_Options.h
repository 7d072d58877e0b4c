#pragma once

#include "platform/qt/Form.h"

class TFrm_MOT : public TForm {
public:
    explicit TFrm_MOT(TComponent* owner);
    ~TFrm_MOT() override;
};

extern TFrm_MOT* Frm_MOT;
