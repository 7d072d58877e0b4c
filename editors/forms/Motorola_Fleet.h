#pragma once

#include "platform/qt/Form.h"

class TFrm_MOT_Fleet : public TForm {
public:
    explicit TFrm_MOT_Fleet(TComponent* owner);
    ~TFrm_MOT_Fleet() override;
};

extern TFrm_MOT_Fleet* Frm_MOT_Fleet;
