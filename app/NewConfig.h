#pragma once

#include "platform/qt/Form.h"

class TFrm_NConfig : public TForm {
public:
    explicit TFrm_NConfig(TComponent* owner);
    ~TFrm_NConfig() override;
};

extern TFrm_NConfig* Frm_NConfig;
