/*
 * Implements the platform's services with Qt's dialogs and desktop functions and installs them
 * together. QtPlatformServices owns one instance of each in Impl; its constructor registers them
 * and its destructor takes them out before they are destroyed. Message boxes run under a key
 * filter that delays the answer to the key's release. The dialogs take the active window as their
 * parent, and text is converted between AnsiString and QString at each boundary.
 */
#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include "platform/qt/Dialogs.h"
#include "platform/qt/FileChooser.h"
#include "platform/qt/Modal.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtPrinting.h"
#include "platform/qt/QtSound.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTimerBackend.h"
#include "platform/qt/Shell.h"

namespace {

// A key answers a box when it is let go, having been pressed while the box was up. Answering on
// the press closes the box before the key's release reaches it: a sender that addresses its
// events to the box's own window (automation and accessibility tools do) then fails on the
// release and leaves the key held down, and the repeats of the held key would answer every
// later box the moment it appears, so no later warning could be seen.
class AnswerOnKeyRelease : public QObject {
public:
    // Filtering on the application sees a key before whichever widget in the box has the focus.
    // The filter lasts as long as this object, which Show keeps alive around exec.
    explicit AnswerOnKeyRelease(QWidget& box) : box_(box) { qApp->installEventFilter(this); }
    ~AnswerOnKeyRelease() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press sent below passes through this filter again; replaying_ lets it reach the
        // widget instead of being swallowed.
        if (replaying_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        const bool answers = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
        // Keys for other windows, and keys that do not answer a box, such as Tab, take their
        // normal way.
        if (!widget || widget->window() != &box_ || !answers) return false;
        if (event->type() == QEvent::KeyPress) {
            // Only a first press arms the answer. A key held since before the box appeared sends
            // repeats, which are swallowed without arming it.
            if (!key->isAutoRepeat()) pressed_ = key->key();
            return true;
        }
        // A release without its press here, or a repeat, belongs to a key held from before.
        if (key->isAutoRepeat() || pressed_ != key->key()) return true;
        // Disarmed before the replay, since that press may close the box. For Return: the press
        // stores Key_Return, the release matches it, and the widget now gets the press it was
        // denied.
        pressed_ = 0;
        QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers());
        replaying_ = true;
        QCoreApplication::sendEvent(widget, &press);
        replaying_ = false;
        return true;
    }

private:
    QWidget& box_;
    int pressed_ = 0;
    bool replaying_ = false;
};

class QtMessageBoxes : public MessageBoxService {
public:
    int Show(const MessageBoxRequest& request) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(ToQString(request.Caption));
        // Keeps Qt from reading message text that looks like markup as rich text.
        box.setTextFormat(Qt::PlainText);
        box.setText(ToQString(request.Text));
        switch (request.Flags & MB_ICONMASK) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        struct Button {
            QMessageBox::StandardButton standard;
            int id;
        };
        // Pairs Qt's buttons with the ids that callers expect. The order matters: the last entry
        // is the answer when no button was clicked, so MB_YESNO falls back to IDNO.
        std::vector<Button> buttons;
        switch (request.Flags & MB_TYPEMASK) {
        case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
        case MB_ABORTRETRYIGNORE:
            buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY},
                       {QMessageBox::Ignore, IDIGNORE}};
            break;
        case MB_YESNOCANCEL:
            buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
        case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
        default: buttons = {{QMessageBox::Ok, IDOK}}; break;
        }
        QMessageBox::StandardButtons set;
        for (const Button& b : buttons) set |= b.standard;
        box.setStandardButtons(set);
        // The flags name the default by id, which the loop maps back to the Qt button in this set.
        const int defaultId = DefaultButtonOf(request.Flags);
        for (const Button& b : buttons)
            if (b.id == defaultId) box.setDefaultButton(b.standard);
        // Must be alive during exec and gone afterwards, so it is a named local and not a
        // temporary.
        const AnswerOnKeyRelease keys(box);
        box.exec();
        // Without a clicked button this is NoButton, which matches no entry in the loop.
        const auto pressed = static_cast<QMessageBox::StandardButton>(box.standardButton(box.clickedButton()));
        for (const Button& b : buttons)
            if (b.standard == pressed) return b.id;
        // Closed without a button: the box's way out.
        return buttons.size() == 1 ? buttons.front().id : buttons.back().id;
    }
};

// "Text files (*.txt)|*.txt|All files|*.*" becomes "Text files (*.txt);;All files (*)".
QString ToQtFilter(const AnsiString& filter)
{
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList result;
    // Parts come in pairs of caption and patterns; a last caption without patterns is dropped.
    // "Images|*.bmp;*.png" gives "Images (*.bmp *.png)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result.join(QStringLiteral(";;"));
}

class QtFileChooser : public FileChooserService {
public:
    bool Choose(const FileChooserRequest& request, AnsiString& chosen) override
    {
        QWidget* owner = QApplication::activeWindow();
        const QString title = ToQString(request.Title);
        QString start = ToQString(request.InitialDir);
        // Qt takes the folder and the suggested name as one path: "/data" and "a.pdf" become
        // "/data/a.pdf". A name alone is passed as it is.
        if (!request.FileName.empty()) {
            const QString name = ToQString(request.FileName);
            start = start.isEmpty() ? name : start + QLatin1Char('/') + name;
        }
        QString path;
        switch (request.Kind) {
        case FileChooserKind::OpenFile:
            path = QFileDialog::getOpenFileName(owner, title, start, ToQtFilter(request.Filter));
            break;
        case FileChooserKind::SaveFile:
            path = QFileDialog::getSaveFileName(owner, title, start, ToQtFilter(request.Filter));
            break;
        case FileChooserKind::Folder:
            path = QFileDialog::getExistingDirectory(owner, title, start);
            break;
        }
        // Qt returns an empty path when the user cancels; chosen then keeps its old value.
        if (path.isEmpty()) return false;
        chosen = FromQString(path);
        return true;
    }
};

class QtShell : public ShellService {
public:
    bool Open(const AnsiString& target) override
    {
        const QString text = ToQString(target);
        QUrl url;
        // Only these two lower-case prefixes make a web address. Anything else is taken as a local
        // path, even text like "mailto:x".
        if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")))
            url = QUrl(text, QUrl::StrictMode);
        else
            url = QUrl::fromLocalFile(text);
        if (!url.isValid()) return false;
        // True means that the desktop accepted the request, not that the target was shown.
        return QDesktopServices::openUrl(url);
    }
};

}  // namespace

// The installed services are pointers to these members, so Impl must stay at one address while
// they are in use; holding it by unique_ptr ensures that.
struct QtPlatformServices::Impl {
    QtMessageBoxes messageBoxes;
    QtFileChooser fileChooser;
    QtPrintService printer;
    QtShell shell;
    QtTimerBackend timers;
    QtSoundPlayer sound;  // installs itself as the sound service
    QtModalService modals;
    QtClipboard clipboard;
};

// The sound player is missing from this list because its own constructor, run while Impl is made,
// installs it.
QtPlatformServices::QtPlatformServices() : impl_(std::make_unique<Impl>())
{
    SetMessageBoxService(&impl_->messageBoxes);
    SetFileChooserService(&impl_->fileChooser);
    SetPrintService(&impl_->printer);
    SetShellService(&impl_->shell);
    SetTimerBackend(&impl_->timers);
    SetModalService(&impl_->modals);
    SetClipboardService(&impl_->clipboard);
}

// This body runs before impl_ is destroyed, so none of these services is still registered when its
// object goes. The sound player takes itself out in its own destructor.
QtPlatformServices::~QtPlatformServices()
{
    SetClipboardService(nullptr);
    SetModalService(nullptr);
    SetTimerBackend(nullptr);
    SetShellService(nullptr);
    SetPrintService(nullptr);
    SetFileChooserService(nullptr);
    SetMessageBoxService(nullptr);
}
