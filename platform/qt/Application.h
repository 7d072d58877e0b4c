#pragma once
// The class library's application object: it owns the forms, knows the main form (the first
// form created), runs the message loop until the main form closes, and shows exceptions.
//
// Exceptions must not cross Qt's event loop: every handler that Qt calls (a click, a timer, a
// close request) runs through GuardEvent, which shows what escapes and goes on, as the class
// library's message loop does. The program entry catches what escapes start-up itself.

#include <exception>
#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Component.h"

class QEventLoop;
class TForm;

class TApplication : public TComponent {
public:
    // Needs the QApplication to exist already. Sets the global Application while it lives.
    TApplication();
    // Frees the forms, the last created first, so the main form goes last.
    ~TApplication() override;

    // Creates a form owned by the application, sets the reference, fires OnCreate; the first
    // form created becomes the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        T* form = new T(this);
        reference = form;
        if (!mainForm_) mainForm_ = form;
        form->AfterConstruction();
    }

    TForm* MainForm() const { return mainForm_; }
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool show) { showMainForm_ = show; }

    // Shows the main form unless ShowMainForm is false, then runs the message loop until
    // Terminate. Returns at once when Terminate came first.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();

    // The program file; tests point it into a folder of their own.
    const AnsiString& ExeName() const { return exeName_; }
    void SetExeName(AnsiString exeName) { exeName_ = std::move(exeName); }
    // The caption of plain message boxes: the program file's name without its extension,
    // unless the program sets a title of its own.
    AnsiString Title() const;
    void SetTitle(AnsiString title) { title_ = std::move(title); }

    // A message box with the class library's flags and results (Dialogs.h), owned by the
    // active window.
    int MessageBox(std::string_view text, std::string_view caption, unsigned flags);
    void ShowException(const std::exception& error);

private:
    TForm* mainForm_ = nullptr;
    bool showMainForm_ = true;
    bool terminated_ = false;
    QEventLoop* loop_ = nullptr;
    AnsiString exeName_;
    AnsiString title_;
};

extern TApplication* Application;

// The exception class of the class library: a message text.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const AnsiString& Message() const { return message_; }

private:
    AnsiString message_;
};

// Runs an event handler; an exception that escapes it is shown and swallowed.
void ShowEscapedException(std::exception_ptr error);
template <class F>
void GuardEvent(F&& handler)
{
    try {
        handler();
    } catch (...) {
        ShowEscapedException(std::current_exception());
    }
}
