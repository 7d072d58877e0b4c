// The configuration editor's window offscreen: its pages show the configuration, real keys and
// clicks change it, and Save, Print, Close and the page changes keep to their checks.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "model/ConfigFile.h"
#include "model/ValueText.h"
#include "tests/editors/ConfigEditorFixture.h"

namespace {

// Guards against the controls altering a value just by showing it.
TEST_F(ConfigEditorWindow, AnUntouchedOpenAndSaveChangesNothing)
{
    OpenFilled();
    EXPECT_EQ(form->Caption(), "Scanner Configuration Editor - Filled");
    EXPECT_EQ(form->Modified, 0);
    form->M_SaveClick(nullptr);
    EXPECT_EQ(host.saveQuestions, 1);
    // The fixture is read and written once for the comparison, so differences that come from the
    // file format alone do not count.
    EXPECT_EQ(saved.Lines(), Written(*Read(FixtureLines("filled.klc"))).Lines());
    EXPECT_EQ(form->Modified, 0);
    EXPECT_TRUE(boxes.Texts().empty());
}

// Checks at least one value on each of several pages against the filled fixture, so a page that is
// not loaded shows up here.
TEST_F(ConfigEditorWindow, EveryPageShowsTheConfiguration)
{
    OpenFilled();
    EXPECT_EQ(form->General->CB_step->Text(), "12.5k");
    EXPECT_TRUE(form->General->CX_att->Checked());
    EXPECT_EQ(form->General->ED_maxstore->Text(), "50");
    EXPECT_FALSE(form->General->CB_P25->Visible());
    EXPECT_TRUE(form->Broadcast->CLB_BCSband->Checked(3));
    // Item 7 is a header among the bands and cannot be ticked.
    EXPECT_FALSE(form->Broadcast->CLB_BCSband->ItemEnabled(7));
    EXPECT_EQ(form->Lockout->CLB_LOF->Items().Strings(0), " 155.2250");
    EXPECT_EQ(form->CloseCall->Cmb_1->Text(), "Light");
    EXPECT_TRUE(form->CloseCall->RB_2->Checked());
    EXPECT_TRUE(form->Weather->Chk_WXPri->Checked());
    EXPECT_EQ(form->Weather->CB_WXdly->Text(), "3 sec");
    EXPECT_EQ(form->Systems->ListBox3->Items().ToStringList().Lines(), (std::vector<AnsiString>{"Fire Dept", "Police"}));
    // The database list shows the three files of the folder, while the configuration itself names
    // only two of them.
    EXPECT_EQ(form->Systems->ListBox1->Items().ToStringList().Lines(),
              (std::vector<AnsiString>{"Ambulance", "Fire Dept", "Police"}));
    EXPECT_EQ(form->Misc->ED_OMSG[0]->Text(), "Halvex Tormack");
    EXPECT_EQ(form->Misc->CB_blt->Text(), "Infinite");
    EXPECT_FALSE(form->Misc->CX_AGC_d->Visible());
}

// Changes values through controls and through the session's grids, saves once, and looks for each
// change in the lines read back.
TEST_F(ConfigEditorWindow, AChangeOnEveryPageReachesTheFile)
{
    OpenFilled();
    // Through the controls, with real keys where a person would type.
    Focus(form->General->CB_step);
    Key(form->General->CB_step, Qt::Key_Down);
    // The bands "Band 1" to "Band 10" are items 8 to 17, so item 17 is element 9 of the second
    // group checked below.
    form->Broadcast->CLB_BCSband->SetChecked(17, true);
    form->Lockout->CLB_LOF->Items().Add(" 460.0125");
    form->CloseCall->Chk_c_2->SetChecked(true);
    form->Weather->Chk_WXatt->SetChecked(false);
    // Cells are given as column, then row. Row 0 is the heading, so row 2 is element 1 in the
    // configuration.
    form->Session().Pages.Service.Grid.SetCell(1, 2, "UNLOCKED");
    form->Session().Pages.Custom.Grid.SetCell(2, 2, "Trains");
    form->Session().Pages.ToneOut.Grid.SetCell(4, 1, "ON");
    form->Session().Pages.QuickKeys.SystemKeys.SetCell(1, 2, "Disable");
    form->Session().Pages.Weather.Grid.SetCell(1, 2, "Lake");
    // Column 2 is the upper limit, and row 1 is the first band; 137.0000 is saved as 01370000.
    form->Session().Pages.Broadcast.Grid.SetCell(2, 1, " 137.0000");
    Focus(form->Misc->ED_OMSG[2]);
    // Selected so that the typed word replaces the line already there.
    form->Misc->ED_OMSG[2]->SelectAll();
    QTest::keyClicks(form->Misc->ED_OMSG[2]->Widget(), "Third");
    Focus(form->Misc->CB_volume);
    Key(form->Misc->CB_volume, Qt::Key_Down);
    form->M_SaveClick(nullptr);
    // A refused field would stop the save and leave the checks below reading an empty result, so
    // the test ends here with the message.
    ASSERT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0];
    auto c = Read(saved);
    EXPECT_EQ(c->GeneralSearch.Step, "1500");
    EXPECT_EQ(c->BroadcastScreen2[9], "ON");
    EXPECT_EQ(c->BroadcastBands[0].UpperLimit, "01370000");
    EXPECT_GE(c->LockedOutFrequencies.IndexOf("04600125"), 0);
    EXPECT_EQ(c->CloseCall.Override, "ON");
    EXPECT_EQ(c->ServiceSearches[1].Lockout, "UNLOCKED");
    EXPECT_EQ(c->CustomSearches[1].Name, "Trains");
    EXPECT_EQ(c->Weather.Attenuator, "OFF");
    EXPECT_EQ(c->SameGroups[1].Name, "Lake");
    EXPECT_EQ(c->ToneOuts[0].Attenuator, "ON");
    // The word shown in the grid is kept as one character in the configuration, with 0 for a
    // disabled key.
    EXPECT_EQ(c->SystemQuickKeys[1], '0');
    EXPECT_EQ(c->OpeningMessage[2], "Third");
    EXPECT_EQ(c->Volume, "1");
    EXPECT_EQ(form->Modified, 0);
}

// Each list must remember the value it had on getting the focus and return to it on Esc.
TEST_F(ConfigEditorWindow, EscInEverySettingsListRestoresItsEntryValue)
{
    OpenFilled();
    const std::vector<std::pair<int, TComboBox*>> lists = {
        {kPageGeneral, form->General->CB_step},       {kPageGeneral, form->General->CB_mod},
        {kPageGeneral, form->General->CB_dly},        {kPageCloseCall, form->CloseCall->Cmb_1},
        {kPageCloseCall, form->CloseCall->CB_pause},  {kPageCloseCall, form->CloseCall->CB_beep_pat},
        {kPageCloseCall, form->CloseCall->CB_beep_lev}, {kPageWeather, form->Weather->CB_WXdly},
        {kPageMisc, form->Misc->CB_squelch},          {kPageMisc, form->Misc->CB_pri},
        {kPageMisc, form->Misc->CB_volume},           {kPageMisc, form->Misc->CB_keybeep},
        {kPageMisc, form->Misc->CB_blt},              {kPageMisc, form->Misc->CB_contrast},
        {kPageMisc, form->Misc->CB_OAC_mod},
    };
    form->CloseCall->Chk_c_1->SetChecked(true);
    form->Chk_c_1Click(nullptr);
    for (const auto& [page, combo] : lists) {
        // Neighbouring entries share a page, so a page that is already active passes whatever the
        // call returns.
        ASSERT_TRUE(form->PageControl1->SelectPage(page) || form->PageControl1->ActivePageIndex() == page);
        Pump();
        Focus(combo);
        const int entry = combo->ItemIndex();
        // Picks the key that is sure to move: End from the first item, Home from any other.
        Key(combo, entry == 0 ? Qt::Key_End : Qt::Key_Home);
        // Without a real change, the check after Esc would pass even if Esc did nothing.
        EXPECT_NE(combo->ItemIndex(), entry);
        Key(combo, Qt::Key_Escape);
        EXPECT_EQ(combo->ItemIndex(), entry) << combo->Widget()->objectName().toStdString();
    }
}

// While a field is refused, none of the three commands may reach the host.
TEST_F(ConfigEditorWindow, ARefusedFieldStopsSavePrintAndClose)
{
    OpenFilled();
    Focus(form->General->ED_maxstore);
    // 300 is above the limit of 256. The text is set while the field has the focus, so the
    // commands have to check the field themselves.
    form->General->ED_maxstore->SetText("300");
    form->M_SaveClick(nullptr);
    form->M_PrintClick(nullptr);
    form->M_ExitClick(nullptr);
    EXPECT_EQ(host.saveQuestions, 0);
    EXPECT_TRUE(host.printed.empty());
    EXPECT_TRUE(host.closeRequests.empty());
    EXPECT_TRUE(form->Visible());
    ASSERT_FALSE(boxes.Texts().empty());
    // Only the first message is compared; how many follow from the other commands is left open.
    EXPECT_EQ(boxes.Texts()[0], "Max Auto Store must be between 1 and 256");
    EXPECT_EQ(form->InputValid, 0);
    // Esc gives the entry value back, and then everything goes ahead.
    Key(form->General->ED_maxstore, Qt::Key_Escape);
    // Esc returns the 50 the field held when it was entered, which is valid, so the next save gets
    // through.
    EXPECT_EQ(form->General->ED_maxstore->Text(), "50");
    form->M_SaveClick(nullptr);
    EXPECT_EQ(host.saveQuestions, 1);
}

// A save or close that the host reports as failed must lose nothing.
TEST_F(ConfigEditorWindow, ASaveThatWroteNothingKeepsTheChangesMarked)
{
    OpenFilled();
    form->Misc->CX_bsv->SetChecked(true);
    // The fixture's hook reports success, so it is removed before the failing answer is set; the
    // close hook below likewise.
    host.onSave = nullptr;
    host.saveAnswer = false;
    form->M_SaveClick(nullptr);
    EXPECT_EQ(form->Modified, 1);
    host.onClose = nullptr;
    host.closeAnswer = false;  // a failed write on close
    form->M_ExitClick(nullptr);
    EXPECT_TRUE(form->Visible());
    ASSERT_NE(form->Config, nullptr);
    // The form still owns the configuration, and the tick has reached it although nothing was
    // written.
    EXPECT_EQ(form->Config->BatterySave, "ON");
}

// The same question has to come up on each way off the page: selecting a tab, the window menu and
// Ctrl+Tab.
TEST_F(ConfigEditorWindow, AnInvertedRangeKeepsTheCustomPageWhateverChangesIt)
{
    OpenFilled();
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageCustom));
    // Column 3 is the lower limit; 999 MHz puts it above the upper limit of the first range.
    form->Session().Pages.Custom.Grid.SetCell(3, 1, " 999.0000");
    // Answers are queued before the action, one for each question expected.
    boxes.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(form->PageControl1->SelectPage(kPageWeather));
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), kPageCustom);
    boxes.QueueAnswer(IDCANCEL);
    // The menu counts the pages from 1, the page control from 0.
    form->M_W_WindowMenuClick(kPageMisc + 1);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), kPageCustom);
    boxes.QueueAnswer(IDCANCEL);
    Key(form->PageControl1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), kPageCustom);
    EXPECT_EQ(boxes.Texts().size(), 3u);
    // No accepts the inverted range, so the page change goes ahead.
    boxes.QueueAnswer(IDNO);
    form->M_W_WindowMenuClick(kPageMisc + 1);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), kPageMisc);
}

// Follows one range through the answers Yes, Cancel and No, both when changing the page and when
// closing.
TEST_F(ConfigEditorWindow, YesExchangesTheInvertedBoundsAndStaysNoKeepsThemAndGoes)
{
    OpenFilled();
    TGridModel& grid = form->SG_CUS->Model();
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageCustom));
    grid.SetCell(3, 2, "  29.9000");  // above its upper bound 29.68 MHz
    boxes.QueueAnswer(IDYES);
    EXPECT_FALSE(form->PageControl1->SelectPage(kPageWeather));
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), kPageCustom);
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{TCustomSearchPage::kInvertedRangeText});
    // The two bounds have changed places: 29.9000 was typed as the lower one and is now the upper
    // one.
    EXPECT_EQ(grid.Cells(3, 2), "  29.6800");
    EXPECT_EQ(grid.Cells(4, 2), "  29.9000");
    // Exchanged, the ranges pass: the page is left without a question.
    EXPECT_TRUE(form->PageControl1->SelectPage(kPageWeather));
    EXPECT_EQ(boxes.Texts().size(), 1u);

    // The close asks too: Yes exchanges and keeps the editor open, No closes with the range kept.
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageCustom));
    grid.SetCell(3, 2, "  30.0000");
    // An empty upper bound counts as 0, so 30.0000 lies above it. After the exchange the range
    // runs from 0.0000 to 30.0000.
    grid.SetCell(4, 2, "");
    boxes.QueueAnswer(IDYES);
    form->M_ExitClick(nullptr);
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(host.closeRequests.empty());
    EXPECT_EQ(grid.Cells(3, 2), "   0.0000");
    EXPECT_EQ(grid.Cells(4, 2), "  30.0000");
    // Closed from another page, the question shows the Custom Search page; Cancel stays there.
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageMisc));  // the ranges pass
    // The upper bound is still 30.0000 from the exchange above, so 31.0000 inverts the range
    // again, this time while another page is showing.
    grid.SetCell(3, 2, "  31.0000");
    boxes.QueueAnswer(IDCANCEL);
    form->M_ExitClick(nullptr);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), kPageCustom);
    EXPECT_EQ(grid.Cells(3, 2), "  31.0000");
    boxes.QueueAnswer(IDNO);
    form->M_ExitClick(nullptr);
    EXPECT_FALSE(form->Visible());
    // One question for the page change and three for the attempts to close; the page changes with
    // valid ranges asked nothing.
    EXPECT_EQ(boxes.Texts().size(), 4u);
    const auto closed = Read(saved);
    // After No the range is written as it stands, with the lower limit above the upper one.
    EXPECT_EQ(closed->CustomSearches[1].LowerLimit, "00310000");
    EXPECT_EQ(closed->CustomSearches[1].UpperLimit, "00300000");
}

TEST_F(ConfigEditorWindow, TheSystemsPageAddsRemovesAndMarks)
{
    // Removed before the editor reads the folder, so the configuration names a system that the
    // database lacks.
    std::filesystem::remove(folder.Path() + "Police.kls");
    OpenFilled();
    form->M_W_WindowMenuClick(kPageSystems + 1);
    ASSERT_EQ(form->PageControl1->ActivePageIndex(), kPageSystems);
    EXPECT_TRUE(form->M_E_AS->Enabled());
    TListBox* config = form->Systems->ListBox3;
    TListBox* database = form->Systems->ListBox1;
    // The missing system stays in the list with a mark after its name.
    EXPECT_EQ(config->Items().Strings(1), "Police : not found");
    // Nothing is selected yet, so this brings up the message; the second click adds the selected
    // entry.
    form->Systems->Button10->Click();
    EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{"Please select system name(s) in Data Base"});
    database->SetSelected(0, true);
    form->Systems->Button10->Click();
    // The added system takes its place in alphabetical order, ahead of the two already there.
    EXPECT_EQ(config->Items().ToStringList().Lines(),
              (std::vector<AnsiString>{"Ambulance", "Fire Dept", "Police : not found"}));
    EXPECT_EQ(form->Modified, 1);
    // Takes out the entries marked as not found and leaves the others.
    form->M_E_CS->Click();
    EXPECT_EQ(config->Items().ToStringList().Lines(), (std::vector<AnsiString>{"Ambulance", "Fire Dept"}));
    // The selection is set afresh, so that only "Fire Dept" at index 1 is removed.
    config->ClearSelection();
    config->SetSelected(1, true);
    form->Systems->Btn_RMV->Click();
    // The menu entry for adding systems is enabled only while the Systems page is showing.
    form->M_W_WindowMenuClick(kPageGeneral + 1);
    EXPECT_FALSE(form->M_E_AS->Enabled());
    // The list's entries are in the configuration after leaving the page, without a save.
    EXPECT_EQ(form->Config->Systems.Names().Lines(), std::vector<AnsiString>{"Ambulance"});
}

TEST_F(ConfigEditorWindow, PrintReportsWithTheSystemsAndHelpGoesToTheHost)
{
    OpenFilled();
    form->M_PrintClick(nullptr);
    ASSERT_EQ(host.printed.size(), 1u);
    EXPECT_EQ(host.printed[0].Strings(0), "Configuration Name = Filled");
    // The report ends with the configuration's systems, one to a line after a tab.
    EXPECT_EQ(host.printed[0].Lines().back(), "\tPolice");
    form->M_H_ContentsClick(nullptr);
    EXPECT_EQ(host.helpShown, 1);
    form->M_H_AboutKALD->Click();
    EXPECT_EQ(host.aboutShown, 1);
    EXPECT_EQ(form->M_H_AboutKALD->Caption(), "About QM740C_KALD");
}

TEST_F(ConfigEditorWindow, NewAndCloseHandTheConfigurationBack)
{
    form->Show();
    form->NewConfig("Fresh");
    // A new configuration counts as changed from the start, since it has not been saved yet.
    EXPECT_EQ(form->Modified, 1);
    form->Close();
    Pump();
    EXPECT_EQ(host.closeRequests, std::vector<bool>{true});
    EXPECT_FALSE(form->Visible());
    // Once the close is accepted, the form no longer holds a configuration.
    EXPECT_EQ(form->Config, nullptr);
}

// Set KALD_GRAB_DIR to write a picture of every page there.
TEST_F(ConfigEditorWindow, PagesCanBePictured)
{
    const char* dir = std::getenv("KALD_GRAB_DIR");
    if (!dir) GTEST_SKIP() << "KALD_GRAB_DIR not set";
    OpenFilled();
    for (int page = 0; page < kConfigPageCount; ++page) {
        // The index is set directly, so the pictures do not depend on the result of a checked page
        // change.
        form->PageControl1->SetActivePageIndex(page);
        Pump();
        form->Widget()->grab().save(QString::fromLatin1(dir) + QString("/config-page-%1.png").arg(page));
    }
}

}  // namespace

namespace {

TEST_F(ConfigEditorWindow, TheGridsShowThePagesAndThePopUpMenuActsOnThem)
{
    OpenFilled();
    // The expected text is made by the same conversion as the grid's, so the test does not fix how
    // a tag looks.
    EXPECT_EQ(form->SG_CUS->Cells(2, 10), ConvAlphaTag('E', "Rail Yard"));
    EXPECT_EQ(form->SG_TO->Cells(5, 3), "INFINITE");
    EXPECT_EQ(form->SG_SQK->RowCount(), 100);
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageToneOut));
    Pump();
    form->SG_TO->SetFocus();
    Pump();
    // The pop-up menu is shared by the grids; taking the focus makes this grid the one its
    // commands act on.
    EXPECT_EQ(form->PM_Grid->PopupComponent(), form->SG_TO);
    // Column 1 of row 2 is the name of the second entry, which is element 1 once saved.
    form->SG_TO->Model().SetCurrentCell(1, 2);
    form->PM_Del->Click();
    EXPECT_EQ(form->Modified, 1);
    form->M_SaveClick(nullptr);
    EXPECT_EQ(form->Config->ToneOuts[1].Name, "");
    // A press on the header row is remembered, so that its double click opens nothing.
    form->StringGridTitleClicked(form->SG_TO, TMouseButton::mbLeft, {}, 60, 5);
    EXPECT_EQ(form->HeaderClicked, 1);
    form->StringGridTitleClicked(form->SG_TO, TMouseButton::mbLeft, {}, 60, 60);
    EXPECT_EQ(form->HeaderClicked, 0);
}

// A check box, an edit and a drop-down list each need their own handling of Enter, so one of each
// is tried.
TEST_F(ConfigEditorWindow, EnterMovesOnFromFieldsListsAndBoxes)
{
    OpenFilled();
    for (TControl* control : std::initializer_list<TControl*>{form->General->CX_repfind, form->General->ED_maxstore,
                                                              form->General->CB_dly}) {
        Focus(control);
        ASSERT_TRUE(control->Focused());
        // Sent to the inner widget that has the focus, as in the fixture's key helper.
        QTest::keyClick(control->Widget()->focusWidget(), Qt::Key_Return);
        Pump();
        EXPECT_FALSE(control->Focused()) << control->Widget()->metaObject()->className();
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ConfigEditorWindow, TabOnTheLastCellLeavesTheGrid)
{
    OpenFilled();
    ASSERT_TRUE(form->PageControl1->SelectPage(kPageService));
    Pump();
    form->SG_SS->SetFocus();
    Pump();
    // This is the last cell, so Tab has no next one and must pass the focus on instead of starting
    // over in the grid.
    form->SG_SS->Model().SetCurrentCell(4, 13);
    QTest::keyClick(form->SG_SS->Widget()->focusWidget(), Qt::Key_Tab);
    Pump();
    EXPECT_FALSE(form->SG_SS->Focused());
}

}  // namespace
