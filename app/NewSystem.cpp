#include "app/NewSystem.h"

TFrm_NSys* Frm_NSys = nullptr;

TFrm_NSys::TFrm_NSys(TComponent* owner) : TForm(owner)
{
}

TFrm_NSys::~TFrm_NSys()
{
    if (Frm_NSys == this) Frm_NSys = nullptr;
}
