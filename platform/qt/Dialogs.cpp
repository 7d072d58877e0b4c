#include "platform/qt/Dialogs.h"

#include <cstdio>

#include "platform/qt/Application.h"

namespace {

class StderrMessageBoxes : public MessageBoxService {
public:
    int Show(const MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "[%s] %s\n", request.Caption.c_str(), request.Text.c_str());
        return FirstButtonOf(request.Flags);
    }
};

StderrMessageBoxes defaultService;
MessageBoxService* currentService = &defaultService;

}  // namespace

MessageBoxService& CurrentMessageBoxService() { return *currentService; }

void SetMessageBoxService(MessageBoxService* service)
{
    currentService = service ? service : &defaultService;
}

int FirstButtonOf(unsigned flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
}

int DefaultButtonOf(unsigned flags)
{
    static const int buttons[6][3] = {
        {IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},      {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
    };
    const unsigned type = flags & MB_TYPEMASK;
    const unsigned which = (flags & MB_DEFMASK) >> 8;
    if (type > 5 || which > 2) return FirstButtonOf(flags);
    return buttons[type][which];
}

void ShowMessage(std::string_view text)
{
    const AnsiString caption = Application ? Application->Title() : AnsiString();
    CurrentMessageBoxService().Show(MessageBoxRequest{AnsiString(text), caption, MB_OK});
}

int MessageDlg(std::string_view text, TMsgDlgType type, unsigned buttons)
{
    unsigned flags = MB_OK;
    if (buttons == mbOKCancel)
        flags = MB_OKCANCEL;
    else if (buttons == mbYesNo)
        flags = MB_YESNO;
    else if (buttons == mbYesNoCancel)
        flags = MB_YESNOCANCEL;
    AnsiString caption;
    switch (type) {
    case TMsgDlgType::mtWarning: flags |= MB_ICONWARNING; caption = "Warning"; break;
    case TMsgDlgType::mtError: flags |= MB_ICONERROR; caption = "Error"; break;
    case TMsgDlgType::mtInformation: flags |= MB_ICONINFORMATION; caption = "Information"; break;
    case TMsgDlgType::mtConfirmation: flags |= MB_ICONQUESTION; caption = "Confirm"; break;
    case TMsgDlgType::mtCustom: caption = Application ? Application->Title() : AnsiString(); break;
    }
    return CurrentMessageBoxService().Show(MessageBoxRequest{AnsiString(text), caption, flags});
}
