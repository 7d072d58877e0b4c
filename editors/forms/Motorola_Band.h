#pragma once

#include "platform/qt/Form.h"

class TFrm_MOT_Band : public TForm {
public:
    explicit TFrm_MOT_Band(TComponent* owner);
    ~TFrm_MOT_Band() override;
};

extern TFrm_MOT_Band* Frm_MOT_Band;
