// The configuration editor's check lists offscreen with real keys and the mouse: the broadcast
// band list and its dragged limit rows, the lock-out lists of frequencies and TGIDs, and the
// edited pages written to the simulated scanner.

#include <QAbstractScrollArea>

#include "model/SystemEntries.h"
#include "tests/editors/ConfigEditorFixture.h"
#include "tests/editors/ConfigWriteRig.h"

namespace {

// Helpers that work the pages through key and mouse events, so that the focus changes and leave
// checks run as they do for a user.
class ConfigEditorLists : public ConfigEditorWindow {
protected:
    void Page(int page)
    {
        // A failed assertion here ends only this helper; the calling test runs on with the old
        // page showing.
        ASSERT_TRUE(form->PageControl1->SelectPage(page));
        Pump();
    }
    void Type(TControl* control, const char* text)
    {
        Focus(control);
        // The helper does not clear the box, so a test that needs a fresh value empties it first
        // with SetText.
        QTest::keyClicks(control->Widget(), QString::fromLatin1(text));
        Pump();
    }
    // Clicks a button as the user does, so the focused field is left first.
    void Press(TControl* button)
    {
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
        Pump();
    }
    // Chooses a system of the lock-out page by keys, as the user does.
    void ChooseSystem(int index)
    {
        // The loop below only steps down and stops once the index is reached, so the index must be
        // an existing row at or below the current one.
        Focus(form->Lockout->CB_LOSys);
        while (form->Lockout->CB_LOSys->ItemIndex() < index) Key(form->Lockout->CB_LOSys, Qt::Key_Down);
    }
    std::vector<AnsiString> Items(TCheckListBox* list) const
    {
        // Copied into a vector so that a whole list can be compared, order included, in one
        // expectation.
        std::vector<AnsiString> items;
        for (int i = 0; i < list->Items().Count(); ++i) items.push_back(list->Items().Strings(i));
        return items;
    }
    void DragBandRow(int from, int to)
    {
        TStringGrid* grid = form->SG_BCSband;
        // The cells of a scroll area are drawn on its viewport, and that is the widget that
        // receives the mouse events.
        QWidget* viewport = static_cast<QAbstractScrollArea*>(grid->Widget())->viewport();
        const auto center = [&](int row) {
            // Column 0 holds the band labels, so the drag grips the row by its label.
            const TRect r = grid->CellRect(0, row);
            return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        };
        // The move between press and release is what makes this a drag; without it the row would
        // only be clicked.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, center(from));
        QTest::mouseMove(viewport, center(to));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, center(to));
        Pump();
    }
    void Picture(const char* name)
    {
        // The picture goes to the test's temporary directory on every run; the variable below adds
        // a second copy elsewhere.
        form->Widget()->grab().save(QString::fromStdString(testing::TempDir() + name));
        if (const char* dir = std::getenv("KALD_GRAB_DIR"))
            form->Widget()->grab().save(QString::fromLatin1(dir) + "/" + name);
    }
};

TEST_F(ConfigEditorLists, TheBandListStepsOverItsHeadersAndIgnoresLetters)
{
    OpenFilled();
    Page(kPageBroadcast);
    TCheckListBox* bands = form->Broadcast->CLB_BCSband;
    // Getting the focus selects the first item that can be ticked. Item 0 is a header, so the
    // index becomes 1.
    Focus(bands);
    EXPECT_EQ(bands->ItemIndex(), 1);  // "Pager"
    // Five steps lead from 1 to 6 with no header between them; the next step passes over the
    // header at 7 and lands on 8.
    for (int i = 0; i < 5; ++i) Key(bands, Qt::Key_Down);
    EXPECT_EQ(bands->ItemIndex(), 6);  // "AM"
    Key(bands, Qt::Key_Down);
    EXPECT_EQ(bands->ItemIndex(), 8);  // "Band 1"
    Key(bands, Qt::Key_Up);
    EXPECT_EQ(bands->ItemIndex(), 6);
    // Enter moves down like the Down key and skips the header in the same way.
    Key(bands, Qt::Key_Return);
    EXPECT_EQ(bands->ItemIndex(), 8);
    Key(bands, Qt::Key_P);  // no jump to "Pager"
    EXPECT_EQ(bands->ItemIndex(), 8);
    Key(bands, Qt::Key_Space);
    EXPECT_TRUE(bands->Checked(8));

    Key(bands, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A ticks just the enabled items, so ticked and enabled must agree in every row, with the
    // headers left unticked.
    for (int i = 0; i < bands->Items().Count(); ++i) EXPECT_EQ(bands->Checked(i), bands->ItemEnabled(i)) << i;
    Press(form->Broadcast->Btn_ClearAll);
    for (int i = 0; i < bands->Items().Count(); ++i) EXPECT_FALSE(bands->Checked(i)) << i;
    Press(form->Broadcast->Btn_SelectAll);
    // Items 0 and 7 are the headers, which the button must leave out as Ctrl+A does; 17 is the
    // last band.
    EXPECT_FALSE(bands->Checked(0));
    EXPECT_FALSE(bands->Checked(7));
    EXPECT_TRUE(bands->Checked(17));
    Picture("config-broadcast-screen.png");

    // Enter on the last item moves on; leaving the list selects nothing.
    Focus(bands);
    // Set directly to the last item, so that Enter has no further item to move to.
    bands->SetItemIndex(17);
    Key(bands, Qt::Key_Return);
    EXPECT_FALSE(bands->Focused());
    EXPECT_EQ(bands->ItemIndex(), -1);
}

TEST_F(ConfigEditorLists, DraggingABandRowRelabelsTheRowsAndMovesItsLimits)
{
    OpenFilled();
    Page(kPageBroadcast);
    TStringGrid* grid = form->SG_BCSband;
    // Row 0 is the heading, so band 1 is in row 1. Its known limits identify the row after the
    // drag.
    ASSERT_EQ(grid->Cells(1, 1), " 108.0000");
    DragBandRow(1, 3);
    // The labels follow the position and not the dragged row: the limits of band 1 now stand
    // beside "Band 3".
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(grid->Cells(0, r), "Band " + std::to_string(r));
    EXPECT_EQ(grid->Cells(1, 3), " 108.0000");
    EXPECT_EQ(grid->Cells(2, 3), " 136.0000");
    EXPECT_EQ(form->Modified, 1);
    form->M_SaveClick(nullptr);
    // Grid row 3 is element 2. The save turns 108.0000 MHz into eight digits counting steps of 100
    // Hz, which gives 01080000.
    EXPECT_EQ(form->Config->BroadcastBands[2], (BandDef{"3", "01080000", "01360000"}));
}

TEST_F(ConfigEditorLists, FrequenciesAreAddedOnTheirStepAndADuplicateIsRefused)
{
    OpenFilled();
    Page(kPageLockouts);
    TCheckListBox* list = form->Lockout->CLB_LOF;
    // One digit finer than the list keeps: 460.01255 is entered as 460.0125, while the box goes on
    // showing what was typed.
    Type(form->Lockout->ED_LOF, "460.01255");
    Key(form->Lockout->ED_LOF, Qt::Key_Return);
    EXPECT_TRUE(form->Lockout->Btn_NewFreq->Focused());
    Press(form->Lockout->Btn_NewFreq);
    // A new frequency goes to the end of the list and becomes the current item; the list is not
    // sorted while editing.
    EXPECT_EQ(Items(list), (std::vector<AnsiString>{" 155.2250", " 462.5625", " 851.0125", " 460.0125"}));
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_TRUE(form->Lockout->ED_LOF->Focused());
    EXPECT_EQ(form->Lockout->ED_LOF->Text(), "460.01255");
    EXPECT_EQ(form->Modified, 1);

    // The box still holds 460.01255. It is refused because its value on the step, 460.0125, is
    // already in the list.
    Press(form->Lockout->Btn_NewFreq);
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{"Frequency already exists"}));
    EXPECT_EQ(list->Items().Count(), 4);
    EXPECT_TRUE(form->Lockout->ED_LOF->Focused());
    // A refusal clears this flag as well as returning the focus to the box, and the list keeps its
    // four items.
    EXPECT_EQ(form->InputValid, 0);

    // Esc gives the box back what it held when it got the focus.
    Type(form->Lockout->ED_LOF, "9");
    Key(form->Lockout->ED_LOF, Qt::Key_Escape);
    EXPECT_EQ(form->Lockout->ED_LOF->Text(), "460.01255");

    // Ticked items go with the Delete key; the frequencies reach the file when saving.
    Focus(list);
    // Space ticks the current item, 155.2250, and Delete then removes the ticked item rather than
    // the selected one.
    Key(list, Qt::Key_Space);
    EXPECT_TRUE(list->Checked(0));
    Key(list, Qt::Key_Delete);
    EXPECT_EQ(Items(list), (std::vector<AnsiString>{" 462.5625", " 851.0125", " 460.0125"}));
    form->M_SaveClick(nullptr);
    // Saving puts the frequencies in ascending order, so 460.0125 comes first here although it is
    // last in the list.
    EXPECT_EQ(Read(saved)->LockedOutFrequencies.Lines(),
              (std::vector<AnsiString>{"04600125", "04625625", "08510125"}));
}

TEST_F(ConfigEditorLists, TgidsBelongToTheChosenSystemAndTakeOnlyIdCharacters)
{
    OpenFilled();
    Page(kPageLockouts);
    TCheckListBox* list = form->Lockout->CLB_LOTGID;
    // Until a system is chosen, the list holds this text in place of IDs.
    EXPECT_EQ(Items(list), (std::vector<AnsiString>{"System not selected"}));
    Type(form->Lockout->ED_LOTGID, "4711");
    Press(form->Lockout->Btn_NewTGID);
    // Without a system there is nowhere to put the ID. The focus goes to the system list and no
    // message appears.
    EXPECT_TRUE(form->Lockout->CB_LOSys->Focused());
    EXPECT_TRUE(boxes.Texts().empty());

    ChooseSystem(1);  // "Fire Dept"
    EXPECT_EQ(Items(list), (std::vector<AnsiString>{"100", "200"}));
    form->Lockout->ED_LOTGID->SetText("");
    // The configuration keeps each entry as system, comma and ID, as in "Police,300", so a comma
    // cannot be part of an ID.
    Type(form->Lockout->ED_LOTGID, "12,34");
    Press(form->Lockout->Btn_NewTGID);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // Finding the text at position 0 means that the message starts with it; whatever follows is
    // left open.
    EXPECT_EQ(boxes.Texts()[0].rfind("Invalid character in name.", 0), 0u) << boxes.Texts()[0];
    EXPECT_TRUE(form->Lockout->ED_LOTGID->Focused());
    EXPECT_EQ(Items(list), (std::vector<AnsiString>{"100", "200"}));

    form->Lockout->ED_LOTGID->SetText("");
    Type(form->Lockout->ED_LOTGID, "4711");
    Press(form->Lockout->Btn_NewTGID);
    EXPECT_EQ(Items(list), (std::vector<AnsiString>{"100", "200", "4711"}));
    // The new ID is in the configuration at once, without a save, which is why it survives the
    // change of system below.
    EXPECT_EQ(SystemEntryValues(form->Config->LockedOutTgids, "Fire Dept"),
              (std::vector<AnsiString>{"100", "200", "4711"}));
    Picture("config-search-lockouts.png");

    // Another system and back shows the same IDs.
    ChooseSystem(2);
    EXPECT_EQ(Items(list), (std::vector<AnsiString>{"300"}));
    // ChooseSystem cannot go back, so the step from 2 to 1 is made with the Up key.
    Focus(form->Lockout->CB_LOSys);
    Key(form->Lockout->CB_LOSys, Qt::Key_Up);
    EXPECT_EQ(Items(list), (std::vector<AnsiString>{"100", "200", "4711"}));

    // Ctrl+A and Delete empty the system: its entries go, the list shows "None".
    Focus(list);
    Key(list, Qt::Key_A, Qt::ControlModifier);
    Key(list, Qt::Key_Delete);
    EXPECT_EQ(Items(list), (std::vector<AnsiString>{"None"}));
    EXPECT_EQ(SystemEntryValues(form->Config->LockedOutTgids, "Fire Dept"), std::vector<AnsiString>{});
    // Only the entries of the chosen system are deleted; those of the other system stay.
    EXPECT_EQ(form->Config->LockedOutTgids.Lines(), (std::vector<AnsiString>{"Police,300"}));
}

// The single-value fields of the other pages, left with Tab as the user does.
TEST_F(ConfigEditorLists, TheSingleValueFieldsCheckWhenLeft)
{
    OpenFilled();
    TEdit* maxStore = form->General->ED_maxstore;
    Focus(maxStore);
    // A field holding only blanks is no error: leaving it fills in the default of 100, not the 50
    // the file had.
    maxStore->SetText("  ");
    Key(maxStore, Qt::Key_Tab);
    EXPECT_EQ(maxStore->Text(), "100");
    EXPECT_FALSE(maxStore->Focused());
    Focus(maxStore);
    // Text that is not a number is kept and holds the focus, so Tab does not get away from the
    // field.
    maxStore->SetText("2x");
    Key(maxStore, Qt::Key_Tab);
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{"Invalid number"}));
    EXPECT_TRUE(maxStore->Focused());
    // 256 is the highest value allowed, so the flag returns to 1.
    maxStore->SetText("256");
    Key(maxStore, Qt::Key_Tab);
    EXPECT_EQ(form->InputValid, 1);

    Page(kPageMisc);
    boxes.Clear();
    EXPECT_EQ(form->Modified, 0);
    Focus(form->Misc->ED_OMSG[1]);
    Key(form->Misc->ED_OMSG[1], Qt::Key_Tab);  // left unchanged, still a change
    EXPECT_EQ(form->Modified, 1);
    // The underscore is among the characters a message line refuses.
    Type(form->Misc->ED_OMSG[3], "a_b");
    Key(form->Misc->ED_OMSG[3], Qt::Key_Tab);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Invalid character in name.", 0), 0u) << boxes.Texts()[0];
    EXPECT_TRUE(form->Misc->ED_OMSG[3]->Focused());
    EXPECT_EQ(form->InputValid, 0);
    // Emptied so that leaving this field for the next one is not refused again.
    form->Misc->ED_OMSG[3]->SetText("");

    TEdit* clone = form->Misc->ED_OAC_freq;
    // An empty field is accepted and stays empty; 151.82 is filled up to four decimals and padded
    // on the left to nine characters.
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"151.82", " 151.8200"}};
    for (const auto& [typed, shown] : cases) {
        Focus(clone);
        clone->SetText(typed);
        Key(clone, Qt::Key_Tab);
        EXPECT_EQ(clone->Text(), shown);
        EXPECT_FALSE(clone->Focused());
    }
    boxes.Clear();
    Focus(clone);
    clone->SetText("5000");
    Key(clone, Qt::Key_Tab);
    EXPECT_EQ(boxes.Texts(), (std::vector<AnsiString>{"Frequency out of range"}));
    // A value out of range is neither corrected nor cleared, so the user can go on editing it.
    EXPECT_EQ(clone->Text(), "5000");
    EXPECT_TRUE(clone->Focused());
}

// The edited lock-outs and band limits reach the simulated scanner.
TEST_F(ConfigEditorLists, TheEditedPagesAreWrittenToTheScanner)
{
    OpenFilled();
    Page(kPageBroadcast);
    // Band 1 goes to row 4, so its limits must be sent under number 4 and no longer under number
    // 1.
    DragBandRow(1, 4);
    Page(kPageLockouts);
    Type(form->Lockout->ED_LOF, "460.0125");
    Press(form->Lockout->Btn_NewFreq);
    ChooseSystem(2);  // "Police"
    Type(form->Lockout->ED_LOTGID, "4711");
    Press(form->Lockout->Btn_NewTGID);
    Focus(form->Lockout->CLB_LOTGID);
    // The list was just entered, so the key ticks its first item.
    Key(form->Lockout->CLB_LOTGID, Qt::Key_Space);  // "300"
    Key(form->Lockout->CLB_LOTGID, Qt::Key_Delete);
    form->M_SaveClick(nullptr);
    ASSERT_GT(saved.Count(), 0);

    const std::vector<std::string> received = WriteSavedConfiguration(saved);
    // Counts the received lines that begin with the prefix and end with the suffix. An empty
    // suffix fits every line, and the length test keeps the subtraction below from going under
    // zero.
    const auto count = [&](const std::string& prefix, const std::string& suffix) {
        return std::count_if(received.begin(), received.end(), [&](const std::string& line) {
            return line.rfind(prefix, 0) == 0 && line.size() >= suffix.size() &&
                   line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
        });
    };
    EXPECT_EQ(count("LOF,04600125", ""), 1);
    // This one comes from the opened file, so the old frequencies must be sent along with the new
    // one.
    EXPECT_EQ(count("LOF,01552250", ""), 1);
    // The part between the command and the ID is left open; only the ID at the end of the line is
    // checked.
    EXPECT_EQ(count("LOI,", ",100"), 1);
    EXPECT_EQ(count("LOI,", ",200"), 1);
    EXPECT_EQ(count("LOI,", ",4711"), 1);
    // The ID deleted on the page must not be sent at all.
    EXPECT_EQ(count("LOI,", ",300"), 0);
    EXPECT_EQ(count("BBS,4,01080000,01360000", ""), 1);
    EXPECT_EQ(count("BBS,1,01080000", ""), 0);
}

}  // namespace
