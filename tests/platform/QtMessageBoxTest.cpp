// The program's own message boxes over Qt: a key answers a box only when it is let go, so a key
// held down from before (whose release went astray) cannot answer the boxes that follow.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "platform/qt/QtServices.h"

namespace {

QMessageBox* ShownBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    return nullptr;
}

void SendKey(QEvent::Type type, int key, bool autoRepeat = false)
{
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == ShownBox()
                          ? QApplication::focusWidget()
                          : ShownBox();
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(target, &event);
}

// Runs the steps one by one while the box is up, recording whether it was still up after each;
// a box still up at the end is closed with its Escape button.
std::vector<bool> WhileTheBoxIsUp(const std::vector<std::function<void()>>& steps, int& answer)
{
    std::vector<bool> up;
    QTimer::singleShot(0, [&] {
        for (const auto& step : steps) {
            if (ShownBox()) step();
            up.push_back(ShownBox() != nullptr);
        }
        if (QMessageBox* box = ShownBox()) box->done(QMessageBox::Cancel);
    });
    answer = CurrentMessageBoxService().Show(MessageBoxRequest{"Port in use", "Warning", MB_OKCANCEL});
    return up;
}

TEST(QtMessageBox, AKeyAnswersWhenItIsLetGo)
{
    QtPlatformServices services;
    int answer = 0;
    const auto up = WhileTheBoxIsUp({[] { SendKey(QEvent::KeyPress, Qt::Key_Return); },
                                     [] { SendKey(QEvent::KeyRelease, Qt::Key_Return); }},
                                    answer);
    EXPECT_EQ(up, (std::vector<bool>{true, false}));
    EXPECT_EQ(answer, IDOK);

    const auto escaped = WhileTheBoxIsUp({[] { SendKey(QEvent::KeyPress, Qt::Key_Escape); },
                                          [] { SendKey(QEvent::KeyRelease, Qt::Key_Escape); }},
                                         answer);
    EXPECT_EQ(escaped, (std::vector<bool>{true, false}));
    EXPECT_EQ(answer, IDCANCEL);
}

// The repeats of a Return held down since before the box (a release, then press and release
// pairs) leave it up; a fresh press and release answers it.
TEST(QtMessageBox, AKeyHeldFromBeforeDoesNotAnswerTheBox)
{
    QtPlatformServices services;
    int answer = 0;
    const auto up = WhileTheBoxIsUp({[] { SendKey(QEvent::KeyRelease, Qt::Key_Return); },
                                     [] { SendKey(QEvent::KeyPress, Qt::Key_Return, true); },
                                     [] { SendKey(QEvent::KeyRelease, Qt::Key_Return, true); },
                                     [] { SendKey(QEvent::KeyPress, Qt::Key_Return, true); },
                                     [] { SendKey(QEvent::KeyPress, Qt::Key_Return); },
                                     [] { SendKey(QEvent::KeyRelease, Qt::Key_Return); }},
                                    answer);
    EXPECT_EQ(up, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(answer, IDOK);
}

}  // namespace
