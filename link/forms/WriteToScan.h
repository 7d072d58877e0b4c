#pragma once

#include "platform/qt/Form.h"

class TFrm_Write_to_Scan : public TForm {
public:
    explicit TFrm_Write_to_Scan(TComponent* owner);
    ~TFrm_Write_to_Scan() override;
};

extern TFrm_Write_to_Scan* Frm_Write_to_Scan;
