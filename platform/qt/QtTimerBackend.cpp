#include "platform/qt/QtTimerBackend.h"

#include <chrono>

#include <QTimer>

#include "platform/qt/Application.h"

QtTimerBackend::QtTimerBackend() = default;

QtTimerBackend::~QtTimerBackend() = default;

void QtTimerBackend::Arm(TTimer& timer, int intervalMs)
{
    std::unique_ptr<QTimer>& slot = running_[&timer];
    if (!slot) {
        if (!spare_.empty()) {
            slot = std::move(spare_.back());
            spare_.pop_back();
        } else {
            slot = std::make_unique<QTimer>();
            slot->setTimerType(Qt::PreciseTimer);
        }
        TTimer* target = &timer;
        QObject::connect(slot.get(), &QTimer::timeout, slot.get(),
                         [target] { GuardEvent([target] { target->Fire(); }); });
    }
    slot->start(intervalMs);
}

void QtTimerBackend::Disarm(TTimer& timer)
{
    auto found = running_.find(&timer);
    if (found == running_.end()) return;
    std::unique_ptr<QTimer> qtimer = std::move(found->second);
    running_.erase(found);
    qtimer->stop();
    QObject::disconnect(qtimer.get(), &QTimer::timeout, nullptr, nullptr);
    spare_.push_back(std::move(qtimer));
}

int64_t QtTimerBackend::NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
