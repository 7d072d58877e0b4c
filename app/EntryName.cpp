#include "app/EntryName.h"

#include "app/KALD_Main.h"
#include "platform/qt/Dialogs.h"

TDatabaseFolder ConfigDatabase() { return TDatabaseFolder(Frm_KALD ? Frm_KALD->ConfigFolder : AnsiString(), ".klc"); }

TDatabaseFolder SystemDatabase() { return TDatabaseFolder(Frm_KALD ? Frm_KALD->SystemFolder : AnsiString(), ".kls"); }

bool CheckEntryName(const TDatabaseFolder& database, std::string_view text,
                    std::string_view emptyNameText, TExistingEntry existing, AnsiString& name)
{
    AnsiString message;
    switch (database.CheckName(text, emptyNameText, name, message)) {
    case TDatabaseFolder::TNameCheck::Refused:
        ShowMessage(message);
        return false;
    case TDatabaseFolder::TNameCheck::Taken:
        if (existing == TExistingEntry::Refuse) {
            ShowMessage("File already exists");
            return false;
        }
        return MessageDlg("File exists. Do you want to replace it?", TMsgDlgType::mtConfirmation,
                          mbOKCancel) != mrCancel;
    case TDatabaseFolder::TNameCheck::Free: return true;
    }
    return false;
}
