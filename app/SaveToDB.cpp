#include "app/SaveToDB.h"

TFrm_SaveToDB* Frm_SaveToDB = nullptr;

TFrm_SaveToDB::TFrm_SaveToDB(TComponent* owner) : TForm(owner)
{
}

TFrm_SaveToDB::~TFrm_SaveToDB()
{
    if (Frm_SaveToDB == this) Frm_SaveToDB = nullptr;
}
