/*
 * Builds a complete editor in memory for each test: the fake host reads a temporary systems
 * folder, and the form is opened on the filled.klc lines. Both host hooks write the handed-over
 * configuration into the shared saved list, so a test reads back the result of a save or a close
 * in the same way. Call OpenFilled before touching pages or fields. The helpers run the event loop
 * after each action, so its effects have arrived when the next check reads them.
 */
#pragma once
// The configuration editor's window offscreen over the filled fixture, with scripted message
// boxes, a fake main window that keeps the lines of each save, and real keys.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "editors/forms/Edit_Config.h"
#include "platform/qt/Application.h"
#include "tests/editors/ConfigFileLines.h"
#include "tests/editors/FakeEditorHost.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ScriptedMessageBoxes.h"

inline std::unique_ptr<TKALD_config> Read(const TStringList& lines) { return ReadConfigLines(lines); }

// The condition is never true, so this uses up its full limit of 30 instead of returning early.
inline void Pump() { ProcessEventsUntil([] { return false; }, 30); }

class ConfigEditorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        application.CreateForm(mainForm);  // closing the main form would end the program
        application.CreateForm(form);
        host.onSave = [this](AnsiString&, TKALD_config* config) {
            saved = Written(*config);
            return true;
        };
        host.onClose = [this](AnsiString&, TKALD_config* config, bool) {
            saved = Written(*config);
            return true;
        };
    }
    void OpenFilled()
    {
        const TStringList lines = FixtureLines("filled.klc");
        form->Show();
        ASSERT_TRUE(form->OpenConfig("Filled", &lines));
        Pump();
    }
    void Focus(TControl* control)
    {
        control->SetFocus();
        Pump();
    }
    void Key(TControl* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A compound control keeps the focus in an inner widget, which is where the key has to go.
        QWidget* target = control->Widget()->focusWidget() ? control->Widget()->focusWidget() : control->Widget();
        QTest::keyClick(target, key, modifiers);
        Pump();
    }

    ScriptedMessageBoxes boxes;
    SystemFolder folder{"Fire Dept", "Police", "Ambulance"};
    FakeEditorHost host{folder.Path()};
    TApplication application;
    TForm* mainForm = nullptr;
    TFrm_Edit_Config* form = nullptr;
    TStringList saved;
};
