/*
 * Drives the page and tab controls as a user does, with mouse and key events, and as the program
 * does, through their methods, then compares the recorded events. A user's page change runs the
 * focused field's exit check, then OnChanging, which may refuse, then OnChange. SelectPage takes
 * the same path, while SetActivePageIndex and SetTabIndex report nothing. The fixtures' handlers
 * append to events, and allowChange is the answer their OnChanging gives.
 */
#include "platform/qt/ComCtrls.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

// A page control of three pages; an edit box on the first one checks its text on exit.
class PageControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 400, 300);
        pages = new TPageControl(form.get());
        pages->SetBounds(0, 0, 400, 300);
        for (const char* caption : {"General", "Custom Search", "Systems"}) {
            auto* sheet = new TTabSheet(pages);
            sheet->SetCaption(caption);
        }
        // The pages must exist by now, as the edit box is a child of the first one.
        edit = new TEdit(pages->Pages(0));
        edit->SetBounds(10, 10, 100, 22);
        edit->OnExit = [this](TObject*) {
            events.push_back("exit");
            // Taking the focus back is how the field refuses to be left; the page change has to
            // notice this and stop.
            if (edit->Text() == "bad") edit->SetFocus();
        };
        pages->OnChanging = [this](TObject*, bool& allow) {
            // The index is still that of the old page here; in OnChange below it is already the
            // new one.
            events.push_back("changing from " + std::to_string(pages->ActivePageIndex()));
            allow = allowChange;
        };
        pages->OnChange = [this](TObject*) { events.push_back("change to " + std::to_string(pages->ActivePageIndex())); };
    }
    void ShowActive()
    {
        form->Show();
        // Keyboard focus works only in an active window, so tests that rely on it wait for that
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }
    QTabBar* Bar() const { return pages->Widget()->findChild<QTabBar*>(); }
    // tabRect is in the bar's own coordinates, which are also those mouseClick expects.
    void ClickTab(int index) { QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->tabRect(index).center()); }
    // A click in the middle of a tab drawn at r (page control coordinates).
    void ClickAt(const TRect& r)
    {
        const QPoint middle((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        // The point is in page control coordinates, so it is mapped to the bar, which receives the
        // click.
        QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->mapFrom(pages->Widget(), middle));
    }

    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TPageControl* pages = nullptr;
    TEdit* edit = nullptr;
    bool allowChange = true;
    std::vector<std::string> events;
};

TEST_F(PageControlTest, AClickChecksTheFocusedFieldOnceThenAsksThenChanges)
{
    ShowActive();
    edit->SetFocus();
    ClickTab(2);
    EXPECT_EQ(pages->ActivePageIndex(), 2);
    // The field's exit check ran once, although hiding its page took its focus too.
    EXPECT_EQ(events, (std::vector<std::string>{"exit", "changing from 0", "change to 2"}));
    EXPECT_EQ(QApplication::focusWidget(), Bar());
}

// One reason to refuse a page change, with the events expected up to the point where it stops. A
// refusal by the field comes before OnChanging, so it leaves just "exit", although allow is true.
struct RefusalCase {
    const char* name;
    const char* text;
    bool allow;
    std::vector<std::string> events;
};

class PageChangeRefusal : public PageControlTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void Prepare()
    {
        edit->SetText(GetParam().text);
        allowChange = GetParam().allow;
        edit->SetFocus();
        // Cleared last, so that events from setting the text and the focus do not count.
        events.clear();
    }
    void ExpectRefused()
    {
        EXPECT_EQ(pages->ActivePageIndex(), 0);
        EXPECT_EQ(events, GetParam().events);
        // Emptied again so that a test can make a second attempt and compare afresh.
        events.clear();
    }
};

TEST_P(PageChangeRefusal, RefusesAClick)
{
    ShowActive();
    Prepare();
    ClickTab(1);
    ExpectRefused();
    // Whichever side refused, the user is back in the field.
    EXPECT_EQ(QApplication::focusWidget(), edit->Widget());
}

TEST_P(PageChangeRefusal, RefusesCtrlTabAndTheArrowKeys)
{
    ShowActive();
    Prepare();
    QTest::keyClick(edit->Widget(), Qt::Key_Tab, Qt::ControlModifier);
    ExpectRefused();
    // Moving the focus to the bar leaves the field and can add events of its own, so just the page
    // is checked after the arrow key.
    Bar()->setFocus();
    allowChange = GetParam().allow;
    QTest::keyClick(Bar(), Qt::Key_Right);
    EXPECT_EQ(pages->ActivePageIndex(), 0);
}

TEST_P(PageChangeRefusal, RefusesAChangeFromCodeAlsoInAWindowNeverShown)
{
    // With the window never shown, Qt has no focus widget to go by, yet the field's exit check is
    // still expected to run.
    Prepare();
    EXPECT_FALSE(pages->SelectPage(1));
    ExpectRefused();
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, PageChangeRefusal,
    ::testing::Values(RefusalCase{"FieldRefused", "bad", true, {"exit"}},
                      RefusalCase{"OnChangingRefused", "good", false, {"exit", "changing from 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageControlTest, CtrlTabGoesRoundAndSelectPageAsks)
{
    ShowActive();
    pages->SetActivePageIndex(2);
    EXPECT_TRUE(events.empty());  // the program's change asks nothing
    Bar()->setFocus();
    // From the last page, 2, Ctrl+Tab goes round to page 0.
    QTest::keyClick(Bar(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_TRUE(pages->SelectPage(1));
    EXPECT_FALSE(pages->SelectPage(1));  // already shown: nothing asked
    EXPECT_EQ(events, (std::vector<std::string>{"changing from 2", "change to 0", "changing from 0", "change to 1"}));
}

// Tabs that do not fit go into further rows; a click on a tab of another row asks, changes
// the page and brings that row next to the pages.
TEST_F(PageControlTest, MultiLineTabsWrapAndTheCurrentRowComesNextToThePages)
{
    // Four more pages make seven, with indexes 0 to 6, too many for one row of 400 pixels.
    for (const char* caption : {"Weather Search", "Tone Out", "Quick Keys", "Miscellaneous"}) {
        auto* sheet = new TTabSheet(pages);
        sheet->SetCaption(caption);
    }
    pages->SetMultiLine(true);
    ShowActive();
    // Lets the pending layout work finish, so that the tab rectangles read below are the final
    // ones.
    QApplication::processEvents();
    const TRect first = pages->TabRect(0);
    const TRect last = pages->TabRect(6);
    ASSERT_GT(first.Bottom, first.Top);
    EXPECT_NE(first.Top, last.Top);  // two rows or more
    // Top grows downwards, so the larger value is the row nearer to the pages.
    EXPECT_GT(first.Top, last.Top);  // the current page's row is the lower one
    for (int i = 0; i < pages->PageCount(); ++i) {
        const TRect r = pages->TabRect(i);
        EXPECT_GE(r.Left, 0) << i;
        EXPECT_LE(r.Right, pages->Width()) << i;
    }
    // The page area starts below all rows.
    const QPoint page = pages->Pages(0)->Widget()->mapTo(pages->Widget(), QPoint(0, 0));
    // The page may reach up to two pixels into the tab row.
    EXPECT_GE(page.y(), first.Bottom - 2);
    ClickAt(last);
    QApplication::processEvents();
    EXPECT_EQ(pages->ActivePageIndex(), 6);
    EXPECT_EQ(events, (std::vector<std::string>{"changing from 0", "change to 6"}));
    // The rows have changed places: the row of tab 6 is now the lower one.
    EXPECT_GT(pages->TabRect(6).Top, pages->TabRect(0).Top);
    allowChange = false;
    // Read anew, because the change of rows has moved tab 0.
    const TRect other = pages->TabRect(0);
    ClickAt(other);
    EXPECT_EQ(pages->ActivePageIndex(), 6);
}

TEST_F(PageControlTest, AnExceptionInOnChangingRefuses)
{
    // The exception must not leave SelectPage. The handler never touches its bool, so the refusal
    // comes from the throw alone.
    pages->OnChanging = [](TObject*, bool&) { throw std::runtime_error("no"); };
    EXPECT_FALSE(pages->SelectPage(1));
    EXPECT_EQ(pages->ActivePageIndex(), 0);
}

// Here the tabs are a list of captions without pages, so the tests follow TabIndex and the
// reported events.
class TabControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 400, 300);
        tabs = new TTabControl(form.get());
        tabs->SetBounds(10, 10, 380, 280);
        tabs->OnChanging = [this](TObject*, bool& allow) {
            events.push_back("changing from " + std::to_string(tabs->TabIndex()));
            allow = allowChange;
        };
        tabs->OnChange = [this](TObject*) { events.push_back("change to " + std::to_string(tabs->TabIndex())); };
    }
    QTabBar* Bar() const { return tabs->Widget()->findChild<QTabBar*>(); }

    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    TTabControl* tabs = nullptr;
    bool allowChange = true;
    std::vector<std::string> events;
};

TEST_F(TabControlTest, TheProgramsTabsReportNoChange)
{
    tabs->Tabs().Add("Group A");
    tabs->Tabs().Add("Group B");
    tabs->Tabs().Insert(0, "New");
    tabs->Tabs().SetString(2, "Fire");
    tabs->SetTabIndex(2);
    // The list is New, Group A, Fire with index 2. Deleting the first moves "Fire" to 1, and the
    // index follows it, so the same tab stays current.
    tabs->Tabs().Delete(0);
    EXPECT_EQ(tabs->Tabs().ToStringList().Text(), "Group A\r\nFire\r\n");
    EXPECT_EQ(tabs->TabIndex(), 1);
    tabs->Tabs().Clear();
    // -1 stands for no current tab, as the list is empty.
    EXPECT_EQ(tabs->TabIndex(), -1);
    EXPECT_TRUE(events.empty());
}

TEST_F(TabControlTest, AClickAsksAndMayBeRefused)
{
    for (const char* caption : {"Police", "Fire", "EMS"}) tabs->Tabs().Add(caption);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    allowChange = false;
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->tabRect(1).center());
    // No index was set, so the first caption added became the current tab; the refused click
    // leaves it so.
    EXPECT_EQ(tabs->TabIndex(), 0);
    allowChange = true;
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->tabRect(2).center());
    EXPECT_EQ(tabs->TabIndex(), 2);
    // The refused click adds just its question; the accepted one adds a question and then the
    // change.
    EXPECT_EQ(events, (std::vector<std::string>{"changing from 0", "changing from 0", "change to 2"}));
}

TEST_F(TabControlTest, ChildrenLieInTheAreaBelowTheTabs)
{
    tabs->Tabs().Add("Police");
    form->Show();
    const TRect area = tabs->DisplayRect();
    EXPECT_GE(area.Top, Bar()->height());
    EXPECT_LE(area.Right, tabs->Width());
    EXPECT_LE(area.Bottom, tabs->Height());
    auto* edit = new TEdit(tabs);
    // DisplayRect is in the tab control's own coordinates, so it can place a child directly.
    edit->SetBounds(area.Left, area.Top, 50, 20);
    // No page lies in between: the child's parent is the tab control's own widget.
    EXPECT_EQ(edit->Widget()->parentWidget(), tabs->Widget());
}

}  // namespace
