#pragma once

#include "platform/qt/Form.h"

class TFrm_Extended : public TForm {
public:
    explicit TFrm_Extended(TComponent* owner);
    ~TFrm_Extended() override;
};

extern TFrm_Extended* Frm_Extended;
