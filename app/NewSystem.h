#pragma once

#include "platform/qt/Form.h"

class TFrm_NSys : public TForm {
public:
    explicit TFrm_NSys(TComponent* owner);
    ~TFrm_NSys() override;
};

extern TFrm_NSys* Frm_NSys;
