#pragma once

#include "platform/qt/Form.h"

class TFrm_set_tone : public TForm {
public:
    explicit TFrm_set_tone(TComponent* owner);
    ~TFrm_set_tone() override;
};

extern TFrm_set_tone* Frm_set_tone;
