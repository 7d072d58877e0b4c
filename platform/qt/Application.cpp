#include "platform/qt/Application.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

#include "platform/qt/Dialogs.h"
#include "platform/qt/Form.h"
#include "platform/qt/QtText.h"

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr)
{
    exeName_ = FromQString(QCoreApplication::applicationFilePath());
    // Only the main form's close ends the program; hiding or closing other windows never does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Application = this;
}

TApplication::~TApplication()
{
    DestroyComponents();
    mainForm_ = nullptr;
    if (Application == this) Application = nullptr;
}

void TApplication::Run()
{
    if (terminated_) return;
    if (showMainForm_ && mainForm_) mainForm_->Show();
    if (terminated_) return;
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

void TApplication::Terminate()
{
    terminated_ = true;
    if (loop_) loop_->quit();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

AnsiString TApplication::Title() const
{
    if (!title_.empty()) return title_;
    AnsiString name = exeName_;
    const size_t slash = name.find_last_of('/');
    if (slash != AnsiString::npos) name.erase(0, slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != AnsiString::npos && dot > 0) name.erase(dot);
    return name;
}

int TApplication::MessageBox(std::string_view text, std::string_view caption, unsigned flags)
{
    return CurrentMessageBoxService().Show(MessageBoxRequest{AnsiString(text), AnsiString(caption), flags});
}

void TApplication::ShowException(const std::exception& error)
{
    AnsiString text = error.what();
    // The class library ends the text with a full stop when it has none.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    MessageBox(text, Title(), MB_OK | MB_ICONSTOP);
}

void ShowEscapedException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (Application) Application->ShowException(e);
    } catch (...) {
        if (Application) Application->ShowException(Exception(""));
    }
}
