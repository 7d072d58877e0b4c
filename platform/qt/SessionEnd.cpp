#include "platform/qt/SessionEnd.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>

#include "platform/qt/Application.h"

namespace {

int pipeFds[2] = {-1, -1};
struct sigaction oldTerm {};
struct sigaction oldHup {};
std::unique_ptr<QSocketNotifier> notifier;
QMetaObject::Connection commitConnection;
std::function<void()> sessionHandler;
std::function<void(int)> processEnder;

extern "C" void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(pipeFds[1], &byte, 1);
    errno = saved;
}

void RunHandler()
{
    if (!sessionHandler) return;
    std::function<void()> handler = sessionHandler;
    GuardEvent([&] { handler(); });
}

}  // namespace

void InstallSessionEndHandler(std::function<void()> handler)
{
    RemoveSessionEndHandler();
    sessionHandler = std::move(handler);
    if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeFds[0] = pipeFds[1] = -1;
    } else {
        notifier = std::make_unique<QSocketNotifier>(pipeFds[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [] {
            char buffer[16];
            while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
            }
            RunHandler();
        });
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, &oldTerm);
        sigaction(SIGHUP, &action, &oldHup);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        commitConnection = QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                                            [](QSessionManager&) { RunHandler(); });
}

void RemoveSessionEndHandler()
{
    if (commitConnection) QObject::disconnect(commitConnection);
    commitConnection = {};
    if (pipeFds[0] >= 0) {
        sigaction(SIGTERM, &oldTerm, nullptr);
        sigaction(SIGHUP, &oldHup, nullptr);
        notifier.reset();
        close(pipeFds[0]);
        close(pipeFds[1]);
        pipeFds[0] = pipeFds[1] = -1;
    }
    sessionHandler = nullptr;
}

void EndProcessNow(int code)
{
    if (processEnder) {
        processEnder(code);
        return;
    }
    std::_Exit(code);
}

void SetProcessEnder(std::function<void(int)> ender) { processEnder = std::move(ender); }
