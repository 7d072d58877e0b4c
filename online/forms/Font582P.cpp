/*
 * Titles the form and clears its global pointer when that instance is destroyed.
 */
#include "online/forms/Font582P.h"

TFrm_Font* Frm_Font = nullptr;

TFrm_Font::TFrm_Font(TComponent* owner) : TForm(owner)
{
    SetCaption("Font");
}

TFrm_Font::~TFrm_Font()
{
    if (Frm_Font == this) Frm_Font = nullptr;
}
