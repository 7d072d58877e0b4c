#pragma once
// The trunk option dialogs of a program run over systems read from the small files of data/,
// with message boxes and the clipboard scripted; each dialog's end is recorded with the system
// as it was at that moment.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <optional>

#include "model/SystemFile.h"
#include "platform/qt/Application.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/ScriptedMessageBoxes.h"

class TrunkDialogFixture : public testing::Test {
protected:
    static TKALD_system Read(const char* file)
    {
        TStringList lines;
        EXPECT_TRUE(lines.LoadFromFile(std::string(KALD_TEST_DATA_DIR) + "/" + file)) << file;
        TKALD_system system;
        AnsiString error;
        ReadSystemFile(system, lines, error);
        return system;
    }
    static TStringList Lines(const TKALD_system& system)
    {
        TStringList lines;
        AnsiString error;
        WriteSystemFile(system, lines, error);
        return lines;
    }
    // The callback the system editor hands over: the flag and the system's lines at that time.
    std::function<void(bool)> Closed()
    {
        return [this](bool changed) {
            ++closings;
            closedChanged = changed;
            linesAtClose = Lines(system);
        };
    }
    void Pump() { QApplication::processEvents(); }
    // Shown and loaded as the system editor does, with the focus in the frequency grid.
    template <class Dialog>
    void OpenDialog(Dialog* dialog, TKALD_system loaded)
    {
        system = std::move(loaded);
        before = Lines(system);
        dialog->Show();
        dialog->LoadSystem(&system, Closed());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog->Widget()));
        dialog->SG_sysfreq->SetFocus();
        Pump();
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // Each key to the widget that has the focus at that moment, as a person types.
    static void TypeKeys(const char* text)
    {
        for (const char* c = text; *c; ++c) QTest::keyClick(Focused(), *c);
    }
    static void Render(TForm* form, const char* name)
    {
        QApplication::processEvents();
        form->Widget()->grab().save(QString::fromStdString(testing::TempDir()) + name + ".png");
    }

    TApplication application;
    ScriptedMessageBoxes boxes;
    FakeClipboard clipboard;
    TKALD_system system;
    TStringList before;
    int closings = 0;
    std::optional<bool> closedChanged;
    TStringList linesAtClose;
};
