#include "link/forms/ScannerView.h"

TFrm_Scanner_View* Frm_Scanner_View = nullptr;

TFrm_Scanner_View::TFrm_Scanner_View(TComponent* owner) : TForm(owner)
{
}

TFrm_Scanner_View::~TFrm_Scanner_View()
{
    if (Frm_Scanner_View == this) Frm_Scanner_View = nullptr;
}
