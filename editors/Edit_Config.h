/*
 * Declares the configuration editor's form and the global pointer to it.
 */
#pragma once

#include "platform/qt/Form.h"

class TFrm_Edit_Config : public TForm {
public:
    explicit TFrm_Edit_Config(TComponent* owner);
    ~TFrm_Edit_Config() override;
};

extern TFrm_Edit_Config* Frm_Edit_Config;
