#pragma once

#include "platform/qt/Form.h"

class TP_Print : public TForm {
public:
    explicit TP_Print(TComponent* owner);
    ~TP_Print() override;
};

extern TP_Print* P_Print;
