#include "platform/qt/QtWindowLoop.h"

#include <QSocketNotifier>

#include "platform/qt/Application.h"
#include "platform/qt/QtWindowPoster.h"

namespace {

class QtReadableWatch : public TReadableWatch {
public:
    QtReadableWatch(int fd, std::function<void()> onReadable)
        : notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read))
    {
        // Qt reports a hang-up or an error of the descriptor as readable too; the handler's read
        // meets it. Qt keeps the slot alive while it runs, even when the handler ends the watch.
        QObject::connect(notifier_.get(), &QSocketNotifier::activated,
                         [onReadable = std::move(onReadable)] { GuardEvent(onReadable); });
    }
    ~QtReadableWatch() override { notifier_->setEnabled(false); }

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace

TReadableWatcher MakeQtReadableWatcher()
{
    return [](int fd, std::function<void()> onReadable) -> std::unique_ptr<TReadableWatch> {
        return std::make_unique<QtReadableWatch>(fd, std::move(onReadable));
    };
}

TWindowLoop MakeQtWindowLoop(QObject* context)
{
    return {MakeQtWindowPoster(context), MakeQtReadableWatcher()};
}
