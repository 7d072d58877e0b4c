#pragma once
// The "Save as ..." name dialog of either database, asked modally. OK ends with the modal result
// 1 once the name passes the check (an existing file only after "replace"), and leaves the typed
// text in Edit1 for the caller; Cancel ends with 2.

#include "model/DatabaseFolder.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"

class TFrm_save_name : public TForm {
public:
    struct TTexts {
        const char* Caption;
        const char* Label;
        const char* InvalidName;  // shown for an empty name
    };

    // The database is asked for at each OK: the settings may have moved its folder.
    TFrm_save_name(TComponent* owner, const TTexts& texts, TDatabaseFolder (*database)());

    void FormShow(TObject* sender);
    void Button1Click(TObject* sender);
    void Button2Click(TObject* sender);

    TLabel* Label1;
    TEdit* Edit1;
    TButton* Button1;
    TButton* Button2;

private:
    const char* invalidName_;
    TDatabaseFolder (*database_)();
};
