#pragma once

#include "platform/qt/Form.h"

class TFrm_SaveToDB : public TForm {
public:
    explicit TFrm_SaveToDB(TComponent* owner);
    ~TFrm_SaveToDB() override;
};

extern TFrm_SaveToDB* Frm_SaveToDB;
