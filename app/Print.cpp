#include "app/Print.h"

TP_Print* P_Print = nullptr;

TP_Print::TP_Print(TComponent* owner) : TForm(owner)
{
}

TP_Print::~TP_Print()
{
    if (P_Print == this) P_Print = nullptr;
}
