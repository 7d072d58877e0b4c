/*
 * A window without controls; its destructor clears the global pointer.
 */
#include "app/PrintD.h"

TP_Print_D* P_Print_D = nullptr;

TP_Print_D::TP_Print_D(TComponent* owner) : TForm(owner)
{
}

TP_Print_D::~TP_Print_D()
{
    if (P_Print_D == this) P_Print_D = nullptr;
}
