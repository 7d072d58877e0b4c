#include "online/forms/QM740C.h"

TFrm_QM740C* Frm_QM740C = nullptr;

TFrm_QM740C::TFrm_QM740C(TComponent* owner) : TForm(owner)
{
}

TFrm_QM740C::~TFrm_QM740C()
{
    if (Frm_QM740C == this) Frm_QM740C = nullptr;
}
