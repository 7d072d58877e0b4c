#include "app/SaveDialog.h"

TFrm_save_dlg* Frm_save_dlg = nullptr;

TFrm_save_dlg::TFrm_save_dlg(TComponent* owner) : TForm(owner)
{
}

TFrm_save_dlg::~TFrm_save_dlg()
{
    if (Frm_save_dlg == this) Frm_save_dlg = nullptr;
}
