#pragma once
// The system editor and the tone dialog of a program run, over a fake editor host, with message
// boxes, clipboard and printing scripted. Systems come from the small files of data/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "editors/NameRules.h"
#include "editors/forms/System_Editor.h"
#include "editors/forms/Tone_Selection.h"
#include "model/SystemFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/qt/Application.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/ScriptedMessageBoxes.h"

class SystemEditorFixture : public testing::Test {
protected:
    void SetUp() override
    {
        application.CreateForm(Frm_Sys_Editor);
        application.CreateForm(Frm_set_tone);
        editor = Frm_Sys_Editor;
        host.onSaveSystem = [this](AnsiString&, TKALD_system* system) {
            WriteSystemFile(*system, saved, error);
            ++saves;
            return saveWrites;
        };
    }

    static TStringList Lines(const char* file)
    {
        TStringList lines;
        EXPECT_TRUE(lines.LoadFromFile(std::string(KALD_TEST_DATA_DIR) + "/" + file)) << file;
        return lines;
    }
    static TStringList Canonical(const char* file)
    {
        TKALD_system system;
        AnsiString error;
        ReadSystemFile(system, Lines(file), error);
        system.ApplyTypeDefaults();
        TStringList lines;
        WriteSystemFile(system, lines, error);
        return lines;
    }
    void Open(const char* file)
    {
        const TStringList lines = Lines(file);
        ASSERT_TRUE(editor->OpenSystem("North", &lines));
    }
    // Saves through the menu; the lines the host wrote.
    TStringList Save()
    {
        saved.Clear();
        editor->M_F_SaveClick(nullptr);
        return saved;
    }
    TStringGrid* Grid() const { return editor->CurrentGrid; }
    void Pump() { QApplication::processEvents(); }
    // Types each character as a key press that carries it (QTest knows only ASCII keys).
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }

    TApplication application;
    FakeEditorHost host;
    ScriptedMessageBoxes boxes;
    FakeClipboard clipboard;
    TFrm_Sys_Editor* editor = nullptr;
    TStringList saved;
    AnsiString error;
    int saves = 0;
    bool saveWrites = true;
};
