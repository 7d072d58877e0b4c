/*
 * Captions the editor form and, on destruction, clears the global pointer if it still names this
 * form.
 */
#include "editors/Edit_Config.h"

TFrm_Edit_Config* Frm_Edit_Config = nullptr;

TFrm_Edit_Config::TFrm_Edit_Config(TComponent* owner) : TForm(owner)
{
    SetCaption("Scanner Configuration Editor");
}

TFrm_Edit_Config::~TFrm_Edit_Config()
{
    if (Frm_Edit_Config == this) Frm_Edit_Config = nullptr;
}
