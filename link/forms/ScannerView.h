#pragma once

#include "platform/qt/Form.h"

class TFrm_Scanner_View : public TForm {
public:
    explicit TFrm_Scanner_View(TComponent* owner);
    ~TFrm_Scanner_View() override;
};

extern TFrm_Scanner_View* Frm_Scanner_View;
