#pragma once
// "Save to Data Base Options": stores what the scanner reading holds in the database folders.
// The decisions (states, captions, conflicts, renames, the files) are TSaveToDatabase's
// (model/SaveToDatabase.h); this window keeps the ticks and check boxes and shows the result.
//
// The window works on the reading's data while it is shown; the main window hides it before
// those data are released (TScannerReadServices::ReleasingReadData), and OK refuses to run when
// they are gone.

#include <functional>
#include <memory>

#include "model/FileStamp.h"
#include "model/SaveToDatabase.h"
#include "platform/qt/Form.h"
#include "platform/qt/Keys.h"

class TButton;
class TCheckBox;
class TCheckListBox;
class TEdit;
class TLabel;

// What the window takes from the rest of the program.
struct TSaveToDBServices {
    // The configuration of a completed read, or null when none is held.
    std::function<TKALD_config*()> ReadConfig;
    std::function<AnsiString()> ConfigFolder;
    std::function<AnsiString()> SystemFolder;
    std::function<TFileStamp()> Stamp;
    std::function<void()> RefreshDatabaseListsIfShown;
};

class TFrm_SaveToDB : public TForm {
public:
    explicit TFrm_SaveToDB(TComponent* owner);
    ~TFrm_SaveToDB() override;

    void SetServices(TSaveToDBServices services) { services_ = std::move(services); }

    void FormShow(TObject* sender);
    void FormHide(TObject* sender);
    void Btn_OKClick(TObject* sender);
    void Btn_CancelClick(TObject* sender);
    void Button1Click(TObject* sender);
    void Button2Click(TObject* sender);
    void Button3Click(TObject* sender);
    void Button4Click(TObject* sender);
    void CheckBox1Click(TObject* sender);
    void CheckBox2Click(TObject* sender);
    void CheckBox3Click(TObject* sender);
    void CheckListBox1ClickCheck(TObject* sender);
    void Edit1Exit(TObject* sender);
    void Edit2Exit(TObject* sender);
    void EditEnter(TObject* sender);
    void EditKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void Edit2KeyDown(TObject* sender, WORD& key, TShiftState shift);
    void Edit1KeyPress(TObject* sender, char& key);
    void Edit2KeyPress(TObject* sender, char& key);
    void CheckListBoxEnter(TObject* sender);
    void CheckListBoxExit(TObject* sender);
    void CheckListBoxKeyDown(TObject* sender, WORD& key, TShiftState shift);

    void UpdateList();
    // False with the error shown when a file could not be written.
    bool SaveSelected();

    TCheckBox* CheckBox1;
    TEdit* Edit1;
    TLabel* Label2;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckListBox* CheckListBox1;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TButton* Button4;
    TEdit* Edit2;
    TButton* Btn_OK;
    TButton* Btn_Cancel;

    bool ListReady = false;
    int ErrorCount = 0;
    int FirstProblemIndex = -1;
    AnsiString ConfigName;
    AnsiString ConfigPath;
    AnsiString EntryText;
    int LastItemIndex = -1;
    // States, the conflict search's cursor (FindCursor) and the files.
    std::unique_ptr<TSaveToDatabase> Save;

private:
    TSaveChoices Choices() const;
    TKALD_config* Data() const;

    TSaveToDBServices services_;
    bool nameMissing_ = false;
};

extern TFrm_SaveToDB* Frm_SaveToDB;
