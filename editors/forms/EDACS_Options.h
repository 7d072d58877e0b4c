#pragma once

#include "platform/qt/Form.h"

class TFrm_EDACS : public TForm {
public:
    explicit TFrm_EDACS(TComponent* owner);
    ~TFrm_EDACS() override;
};

extern TFrm_EDACS* Frm_EDACS;
