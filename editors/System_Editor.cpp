/*
 * Captions the form and clears the global pointer when the form it names is destroyed.
 */
#include "editors/System_Editor.h"

TFrm_Sys_Editor* Frm_Sys_Editor = nullptr;

TFrm_Sys_Editor::TFrm_Sys_Editor(TComponent* owner) : TForm(owner)
{
    SetCaption("System Editor");
}

TFrm_Sys_Editor::~TFrm_Sys_Editor()
{
    if (Frm_Sys_Editor == this) Frm_Sys_Editor = nullptr;
}
