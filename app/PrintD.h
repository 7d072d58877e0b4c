/*
 * Declares a form that adds no controls or handlers.
 */
#pragma once

#include "platform/qt/Form.h"

class TP_Print_D : public TForm {
public:
    explicit TP_Print_D(TComponent* owner);
    ~TP_Print_D() override;
};

extern TP_Print_D* P_Print_D;
