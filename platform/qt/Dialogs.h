#pragma once
// Message boxes with the class library's flags and results, shown through a service that the
// program installs (Qt message boxes) and tests replace with scripted answers
// (tests/support/ScriptedMessageBoxes.h). Texts are plain text, never rich text.

#include <string_view>

#include "platform/core/AnsiString.h"

// Buttons.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_TYPEMASK = 0xF;
// Icons.
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONERROR = MB_ICONHAND;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned MB_ICONMASK = 0xF0;
// Default button.
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_DEFMASK = 0xF00;
// Results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
    AnsiString Text;
    AnsiString Caption;
    unsigned Flags = MB_OK;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box modally and returns the ID of the button pressed.
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// Until one is installed, boxes are written to stderr and answered with their first button.
MessageBoxService& CurrentMessageBoxService();
// Installs a service (nullptr restores the default). The caller keeps ownership.
void SetMessageBoxService(MessageBoxService* service);

// The ID of a box's first button (its answer when nobody is asked), and of the button that
// MB_DEFBUTTONn selects.
int FirstButtonOf(unsigned flags);
int DefaultButtonOf(unsigned flags);

// A plain message box: the text, the application's title, an OK button.
void ShowMessage(std::string_view text);

// The class library's message dialog, mapped onto the same service.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
constexpr unsigned mbYes = 0x1;
constexpr unsigned mbNo = 0x2;
constexpr unsigned mbOK = 0x4;
constexpr unsigned mbCancel = 0x8;
constexpr unsigned mbOKCancel = mbOK | mbCancel;
constexpr unsigned mbYesNo = mbYes | mbNo;
constexpr unsigned mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr int mrNone = 0;
constexpr int mrOk = IDOK;
constexpr int mrCancel = IDCANCEL;
constexpr int mrYes = IDYES;
constexpr int mrNo = IDNO;
int MessageDlg(std::string_view text, TMsgDlgType type, unsigned buttons);
