/*
 * Checks what the system editor shows for each type of system and how the panel of system values
 * gets into the model and the file. Opening or creating a system picks the label, the tabs, one of
 * three grids or none, and the trunk option; these are compared with a table that has one row per
 * data file. The other tests change panel boxes and save, since a save is what checks the name and
 * stores the values. The last test resizes the window and follows the height of the tab area.
 */
#include "tests/editors/SystemEditorFixture.h"

namespace {

struct LayoutCase {
    const char* name;
    const char* file;
    AnsiString label;
    std::vector<AnsiString> tabs;
    // Used as an index into the array of grids in the test.
    int grid;  // 1, 2, 3 or 0 for none
    int rows;  // data rows of the first group
    bool trunkOption;
};

class SystemEditorLayout : public SystemEditorFixture, public testing::WithParamInterface<LayoutCase> {};

// An empty list of tabs also means that the tab control and the menu entry for a new group are
// hidden.
TEST_P(SystemEditorLayout, OpensEachTypeWithItsPanelTabsAndGrid)
{
    const LayoutCase& c = GetParam();
    Open(c.file);
    EXPECT_TRUE(editor->Visible());
    EXPECT_FALSE(editor->Modified);
    EXPECT_EQ(editor->Label1->Caption(), c.label);
    EXPECT_EQ(editor->TabControl1->Tabs().ToStringList().Lines(), c.tabs);
    EXPECT_EQ(editor->TabControl1->Visible(), !c.tabs.empty());
    // Slot 0 is null, so a case with grid 0 expects CurrentGrid to be null.
    TStringGrid* grids[] = {nullptr, editor->StringGrid1, editor->StringGrid2, editor->StringGrid3};
    EXPECT_EQ(editor->CurrentGrid, grids[c.grid]);
    // At most one grid is visible, and only if the first group has rows.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(grids[i]->Visible(), i == c.grid && c.rows > 0) << i;
    if (c.grid && c.rows > 0) {
        // The header counts as a row, so three channels give four rows.
        EXPECT_EQ(editor->CurrentGrid->RowCount(), c.rows + 1);
    }
    EXPECT_EQ(editor->Btn_T_Option->Visible(), c.trunkOption);
    EXPECT_EQ(editor->M_F_TrunkOption->Visible(), c.trunkOption);
    EXPECT_EQ(editor->M_E_NewGroup->Visible(), !c.tabs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SystemEditorLayout,
    testing::Values(LayoutCase{"Conventional", "conventional.kls", "Conventional", {"Station 1", "Mutual"}, 1, 3, false},
                    LayoutCase{"Racing", "racing.kls", "Racing", {"003 Dale Sr", "024 Jeff Gordon Jr."}, 3, 2, false},
                    LayoutCase{"Motorola", "motorola.kls", "Motorola 800MHz Type 1 Standard", {"Police"}, 2, 2, true},
                    LayoutCase{"Edacs", "edacs.kls", "EDACS Narrow", {"Fire Ops"}, 2, 2, true},
                    LayoutCase{"Ltr", "ltr.kls", "LTR", {"Dispatch"}, 2, 2, true},
                    LayoutCase{"Scat", "scat.kls", "EDACS S.C.A.T.", {}, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

using SystemEditorPanel = SystemEditorFixture;

TEST_F(SystemEditorPanel, ScatShowsNeitherDataSkipNorIdSearchAndOnlyThePanelsWidth)
{
    Open("scat.kls");
    EXPECT_FALSE(editor->CheckBox3->Visible());
    EXPECT_FALSE(editor->RadioButton1->Visible());
    EXPECT_FALSE(editor->RadioButton2->Visible());
    // The window may be no wider than the panel with its left margin on both sides.
    EXPECT_LE(editor->ClientWidth(), editor->GroupBox1->Width() + 2 * editor->GroupBox1->Left());
}

// Unlike an opened system, a new one counts as modified at once. Its quick key box is disabled at
// "None", which is saved as ".".
TEST_F(SystemEditorPanel, ANewRacingSystemIsModifiedAndStoresNoQuickKey)
{
    ASSERT_TRUE(editor->NewSystem("Track", "RACE"));
    EXPECT_TRUE(editor->Modified);
    EXPECT_FALSE(editor->ComboBox1->Enabled());
    EXPECT_EQ(editor->ComboBox1->Text(), "None");
    EXPECT_EQ(editor->TabControl1->Tabs().Count(), 0);
    EXPECT_FALSE(editor->SpeedButton4->Enabled());
    EXPECT_TRUE(editor->Btn_NCar->Enabled());
    const TStringList lines = Save();
    TKALD_system saved;
    ReadSystemFile(saved, lines, error);
    EXPECT_EQ(saved.QuickKey, ".");
    EXPECT_EQ(saved.Name, "Track");
}

TEST_F(SystemEditorPanel, ADropDownWithoutSelectionKeepsTheStoredValue)
{
    Open("conventional.kls");
    // Index -1 means that nothing is chosen. Saving must then keep the loaded quick key and hold
    // time rather than store an empty value.
    editor->ComboBox1->SetItemIndex(-1);
    editor->ComboBox5->SetItemIndex(-1);
    const TStringList lines = Save();
    EXPECT_EQ(lines, Canonical("conventional.kls"));
    EXPECT_EQ(editor->System->QuickKey, "5");
    EXPECT_EQ(editor->System->HoldTime, "2");
}

TEST_F(SystemEditorPanel, ChangedPanelValuesGoIntoTheFile)
{
    Open("motorola.kls");
    editor->Edit4->SetText("South");
    // Item 0 of this box is stored as ".", whereas the hold time list below has its values at
    // their own index, so item 200 gives "200".
    editor->ComboBox1->SetItemIndex(0);
    editor->CheckBox1->SetChecked(true);
    editor->ComboBox5->SetItemIndex(200);
    editor->RadioButton2->SetChecked(true);
    Save();
    EXPECT_EQ(editor->System->Name, "South");
    EXPECT_EQ(editor->System->QuickKey, ".");
    EXPECT_EQ(editor->System->Lockout, "LOCKOUT");
    EXPECT_EQ(editor->System->HoldTime, "200");
    EXPECT_EQ(editor->System->IdSearch, "SCAN");
    EXPECT_EQ(editor->System->P25Level, "8");  // Motorola: written back though the box is hidden
}

// The limit of 16 applies to typing only, so the Q is dropped. A loaded name of 18 characters is
// shown whole and does not mark the system as modified.
TEST_F(SystemEditorPanel, TypingASeventeenthCharacterLeavesTheNameAndALoadedLongNameStays)
{
    Open("conventional.kls");
    editor->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Widget()));
    editor->Edit4->SetFocus();
    editor->E_name_Enter(editor->Edit4);
    editor->Edit4->SetText("");
    QTest::keyClicks(editor->Edit4->Widget(), "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(editor->Edit4->Text(), "ABCDEFGHIJKLMNOP");

    TStringList lines = Lines("conventional.kls");
    lines.SetString(0, "SystemCT,CNV,\"A name of twenty c\",5,2,UNLOCKED,OFF,2,OFF,0,0,AUTO,8");
    host.onCloseSystem = nullptr;
    editor->M_F_ExitClick(nullptr);
    ASSERT_TRUE(editor->OpenSystem("North", &lines));
    EXPECT_EQ(editor->Edit4->Text(), "A name of twenty c");
    EXPECT_FALSE(editor->Modified);
}

struct NameCase {
    const char* name;
    QString typed;
    bool refused;
};

class SystemEditorNameCheck : public SystemEditorFixture, public testing::WithParamInterface<NameCase> {};

TEST_P(SystemEditorNameCheck, RefusesWhatTheFilesCannotHoldWithTheNameMessage)
{
    Open("conventional.kls");
    editor->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor->Widget()));
    editor->Edit4->SetFocus();
    editor->Edit4->SetText("");
    // Sends the text as key presses, so it meets the same handling as typed input before the save
    // checks it.
    Type(editor->Edit4->Widget(), GetParam().typed);
    editor->M_F_SaveClick(nullptr);
    if (GetParam().refused) {
        EXPECT_EQ(boxes.Texts(), std::vector<AnsiString>{InvalidNameMessage()});
        EXPECT_FALSE(editor->InputValid);
        // A refused name stops the save before the host is called, and the model keeps the loaded
        // name.
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(editor->System->Name, "Fire Dept");
    } else {
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(saves, 1);
    }
}

// The accented letter is refused although it fits in eight bits, and the euro sign does not fit at
// all. A semicolon is refused in a plain name but passes inside a caption in braces.
INSTANTIATE_TEST_SUITE_P(Cases, SystemEditorNameCheck,
                         testing::Values(NameCase{"Plain", "Fire Dept 2", false},
                                         NameCase{"Semicolon", "Fire;Dept", true},
                                         NameCase{"LatinOneLetter", QString::fromUtf8("Caf\u00e9"), true},
                                         NameCase{"OutsideEightBitText", QString::fromUtf8("\u20acuro"), true},
                                         NameCase{"Caption", "{System 1;}", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
namespace {

// The tab area is 16 lower than the client area: 700 gives 684. A height of 200 would leave 184,
// so the minimum of 426 applies instead.
TEST_F(SystemEditorPanel, TheTabAreaFollowsTheWindowButKeepsItsMinimumHeight)
{
    Open("conventional.kls");
    editor->SetClientSize(editor->ClientWidth(), 700);
    Pump();
    EXPECT_EQ(editor->TabControl1->Height(), 684);
    EXPECT_LT(editor->StringGrid1->Top() + editor->StringGrid1->Height(), 684);
    editor->SetClientSize(editor->ClientWidth(), 200);
    Pump();
    EXPECT_EQ(editor->TabControl1->Height(), 426);
}

}  // namespace
