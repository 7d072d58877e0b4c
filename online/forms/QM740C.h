#pragma once

#include "platform/qt/Form.h"

class TFrm_QM740C : public TForm {
public:
    explicit TFrm_QM740C(TComponent* owner);
    ~TFrm_QM740C() override;
};

extern TFrm_QM740C* Frm_QM740C;
