/*
 * Declares a plain form and the global pointer to its current instance.
 */
#pragma once

#include "platform/qt/Form.h"

class TFrm_Font : public TForm {
public:
    explicit TFrm_Font(TComponent* owner);
    ~TFrm_Font() override;
};

extern TFrm_Font* Frm_Font;
