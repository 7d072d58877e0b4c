#pragma once

#include "platform/qt/Form.h"

class TFrm_save_dlg : public TForm {
public:
    explicit TFrm_save_dlg(TComponent* owner);
    ~TFrm_save_dlg() override;
};

extern TFrm_save_dlg* Frm_save_dlg;
