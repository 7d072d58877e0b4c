#include "link/forms/WriteToScan.h"

TFrm_Write_to_Scan* Frm_Write_to_Scan = nullptr;

TFrm_Write_to_Scan::TFrm_Write_to_Scan(TComponent* owner) : TForm(owner)
{
}

TFrm_Write_to_Scan::~TFrm_Write_to_Scan()
{
    if (Frm_Write_to_Scan == this) Frm_Write_to_Scan = nullptr;
}
