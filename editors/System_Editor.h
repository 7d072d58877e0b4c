/*
 * Declares the system editor form and the global pointer to it.
 */
#pragma once

#include "platform/qt/Form.h"

class TFrm_Sys_Editor : public TForm {
public:
    explicit TFrm_Sys_Editor(TComponent* owner);
    ~TFrm_Sys_Editor() override;
};

extern TFrm_Sys_Editor* Frm_Sys_Editor;
