/*
 * Prepares the database page for tests: SetUp creates both folders and the windows, then points
 * the main window at the folders before showing it. A test writes files with the Put helpers,
 * calls ShowDatabasePage to have them listed, and reads the lists and menu items back. Dialog
 * answers go into modals before the call that opens the dialog.
 */
#pragma once
// The program's windows with the two database folders in a temporary folder, the main window
// shown on its "Data Base" page, message boxes and modal forms scripted.

#include <filesystem>
#include <fstream>
#include <vector>

#include <QApplication>
#include <QTest>

#include "app/KALD_Main.h"
#include "app/ProgramEntry.h"
#include "app/SaveDialog.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/ScriptedModals.h"

class DatabaseFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        configs = folder + "configs/";
        systems = folder + "systems/";
        std::filesystem::create_directories(configs);
        std::filesystem::create_directories(systems);
        CreateProgramWindows(*application);
        Frm_KALD->ConfigFolder = configs;
        Frm_KALD->SystemFolder = systems;
        Frm_KALD->Show();
        // The tests send keys and check focus, which needs an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frm_KALD->Widget()));
    }

    void ShowDatabasePage()
    {
        // Leaving for page 0 first makes page 1 a real page change even when it is already shown,
        // so files put since then get listed.
        Frm_KALD->PageControl1->SelectPage(0);
        Frm_KALD->PageControl1->SelectPage(1);
    }

    void Put(const std::string& path, const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return. Binary mode keeps "\r\n" as given.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void PutConfig(const std::string& fileName, const std::string& bytes = "// a configuration\r\n") const
    {
        Put(configs + fileName, bytes);
    }
    void PutSystem(const std::string& fileName, const std::string& bytes) const { Put(systems + fileName, bytes); }
    bool Exists(const std::string& path) const { return std::filesystem::exists(path); }

    static std::vector<AnsiString> Items(const TListBox* list)
    {
        std::vector<AnsiString> items;
        for (int i = 0; i < list->Items().Count(); ++i) items.push_back(list->Items().Strings(i));
        return items;
    }
    // With no selection the index is -1, which Strings turns into the empty text.
    static AnsiString Selected(const TListBox* list) { return list->Items().Strings(list->ItemIndex()); }
    // The search ignores letter case, and a name that is not listed passes -1.
    void Select(TListBox* list, const AnsiString& name) { list->SetItemIndex(list->Items().IndexOf(name)); }

    // The five Action items, on or off together.
    std::vector<bool> ActionItems() const
    {
        return {Frm_KALD->M_A_New->Enabled(), Frm_KALD->M_A_Edit->Enabled(), Frm_KALD->M_A_Delete->Enabled(),
                Frm_KALD->M_A_Copy->Enabled(), Frm_KALD->M_A_Rename->Enabled()};
    }

    // A modal action: the save question answered with one of its buttons.
    static ScriptedModals::Action Press(TButton* TFrm_save_dlg::*button)
    {
        // Reads Frm_save_dlg when the action runs, not when it is queued.
        return [button](TForm&) { (Frm_save_dlg->*button)->Click(); };
    }

    std::string configs;
    std::string systems;
    ScriptedModals modals;
};
