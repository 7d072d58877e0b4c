#include "editors/forms/Tone_Selection.h"

TFrm_set_tone* Frm_set_tone = nullptr;

TFrm_set_tone::TFrm_set_tone(TComponent* owner) : TForm(owner)
{
    SetCaption("Tone Setting");
}

TFrm_set_tone::~TFrm_set_tone()
{
    if (Frm_set_tone == this) Frm_set_tone = nullptr;
}
