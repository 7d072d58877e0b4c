#pragma once
// The system editor. It owns the TKALD_system that it edits from OpenSystem or NewSystem until
// the main window lets it close; the editor is open exactly while its window is visible.
// Saving and closing go through the main window, which asks the save question and writes the
// file.

#include <memory>

#include "model/RadioSystem.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"
#include "platform/qt/Form.h"

class TFrm_Sys_Editor : public TForm {
public:
    explicit TFrm_Sys_Editor(TComponent* owner);
    ~TFrm_Sys_Editor() override;

    // Reads the lines of a system file (kept by the caller) and shows the editor; false (and
    // nothing kept) when the lines give no system type.
    bool OpenSystem(const AnsiString& name, const TStringList* lines);
    // A new system of the type, counted as changed, shown. Always true.
    bool NewSystem(const AnsiString& name, const AnsiString& typeCode);

    void M_F_ExitClick(TObject* sender);
    void M_F_SaveClick(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormDestroy(TObject* sender);

    AnsiString SystemName;
    std::unique_ptr<TKALD_system> System;
    bool Modified = false;
    bool InputValid = true;

private:
    void Start(const AnsiString& name);
    // The hand-back to the main window; true when the editor closed.
    bool CloseEditor();
};

extern TFrm_Sys_Editor* Frm_Sys_Editor;
