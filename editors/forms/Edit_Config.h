#pragma once
// The scanner configuration editor. It owns the TKALD_config that it edits from OpenConfig or
// NewConfig until the main window lets it close; the editor is open exactly while its window
// is visible. Saving and closing go through the main window, which asks the save question and
// writes the file.

#include <memory>

#include "model/ScannerConfig.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"
#include "platform/qt/Form.h"

class TFrm_Edit_Config : public TForm {
public:
    explicit TFrm_Edit_Config(TComponent* owner);
    ~TFrm_Edit_Config() override;

    // Reads the lines of a configuration file (kept by the caller) into a configuration of
    // its own, defaults filling what is missing; unchanged. Always true.
    bool OpenConfig(const AnsiString& name, const TStringList* lines);
    // A configuration of the defaults only, counted as changed. Always true.
    bool NewConfig(const AnsiString& name);

    void M_ExitClick(TObject* sender);
    void M_SaveClick(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormDestroy(TObject* sender);

    AnsiString ConfigName;
    std::unique_ptr<TKALD_config> Config;
    int Modified = 0;
    int InputValid = 1;

private:
    void Start(const AnsiString& name);
    // The hand-back to the main window; true when the editor closed.
    bool CloseEditor();
};

extern TFrm_Edit_Config* Frm_Edit_Config;
