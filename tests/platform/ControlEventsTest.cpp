/*
 * Sends key, mouse and context menu events to controls on a form and checks which handlers run, in
 * what order and with what coordinates. Handlers add short texts to the fixture's event list or
 * raise a local counter, and the test compares these with what it expects. Tests that depend on
 * focus or real input lay out their controls first and then call ShowActive. The splitter tests
 * extend the same fixture with panels around a bar, which they move by direct call and by
 * dragging.
 */
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Form.h"
#include "platform/qt/Grids.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/ToggleCtrls.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <string>
#include <vector>

namespace {

class ControlEventsTest : public ::testing::Test {
protected:
    void SetUp() override { form->SetBounds(0, 0, 300, 300); }
    // Keyboard focus takes effect only in an active window, so this waits for the activation. A
    // failed ASSERT leaves this helper only, and the calling test goes on.
    void ShowActive()
    {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }

    // Serves as the parent of the controls, which the tests create with new and do not delete
    // themselves.
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    std::vector<std::string> events;
};

TEST_F(ControlEventsTest, CheckBoxesAndRadioButtonsTakeKeysAndFocusEvents)
{
    auto* box = new TCheckBox(form.get());
    box->SetBounds(10, 10, 100, 20);
    auto* radio = new TRadioButton(form.get());
    radio->SetBounds(10, 40, 100, 20);
    ShowActive();
    box->OnKeyPress = [&](TObject* sender, char& key) {
        if (key != '\r') return;
        events.push_back(sender == box ? "box enter key" : "?");
        // A zeroed key counts as used up. Focus moves while the key event is still being handled,
        // so the exit and enter events are recorded before keyClick returns.
        key = 0;
        radio->SetFocus();
    };
    box->OnExit = [&](TObject*) { events.push_back("box exit"); };
    radio->OnEnter = [&](TObject*) { events.push_back("radio enter"); };
    radio->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { events.push_back("radio down " + std::to_string(key)); };
    box->SetFocus();
    QTest::keyClick(box->Widget(), Qt::Key_Return);
    QTest::keyClick(radio->Widget(), Qt::Key_Escape);
    // There is no "radio down 13", so the Return that moved the focus is not delivered a second
    // time to the radio button. The list is compared before the Space below, which would add
    // another key entry.
    EXPECT_EQ(events, (std::vector<std::string>{"box enter key", "box exit", "radio enter", "radio down 27"}));
    QTest::keyClick(radio->Widget(), Qt::Key_Space);
    EXPECT_TRUE(radio->Checked());  // the keys the handlers leave still work
}

TEST_F(ControlEventsTest, ResizeIsReportedAlsoForAHiddenControlAndOnlyWhenTheSizeChanges)
{
    auto* panel = new TPanel(form.get());
    int resizes = 0;
    panel->OnResize = [&](TObject*) { ++resizes; };
    // Qt holds back resize events for a widget that is not shown, so at this point the report has
    // to come from SetBounds itself.
    panel->SetBounds(0, 0, 100, 50);
    panel->SetBounds(10, 10, 100, 50);  // moved only
    EXPECT_EQ(resizes, 1);
    form->Show();
    EXPECT_EQ(resizes, 1);  // the size Qt hears of at the show is the one reported
    panel->SetHeight(80);
    EXPECT_EQ(resizes, 2);
    int formResizes = 0;
    // Set after the form is shown, so the count covers only the change of width from 300 to 320.
    form->OnResize = [&](TObject*) { ++formResizes; };
    form->SetBounds(0, 0, 320, 300);
    EXPECT_EQ(formResizes, 1);
    EXPECT_EQ(form->ClientWidth(), 320);
}

TEST_F(ControlEventsTest, TheMouseGoesToTheControlUnderItOnly)
{
    auto* panel = new TPanel(form.get());
    panel->SetBounds(0, 0, 200, 200);
    auto* label = new TLabel(panel);
    label->SetBounds(20, 30, 100, 20);
    label->SetCaption("Scan");
    panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        events.push_back("panel down " + std::to_string(x) + "," + std::to_string(y));
    };
    label->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        events.push_back(std::string("label down ") + (button == TMouseButton::mbRight ? "right " : "left ") +
                         (shift.Ctrl ? "ctrl " : "") + std::to_string(x) + "," + std::to_string(y));
    };
    label->OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
        events.push_back(std::string("label move ") + (shift.Left ? "held " : "") + std::to_string(x) + "," +
                         std::to_string(y));
    };
    label->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        events.push_back("label up " + std::to_string(x) + "," + std::to_string(y));
    };
    ShowActive();
    QTest::mousePress(label->Widget(), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 6));
    QTest::mouseMove(label->Widget(), QPoint(50, 60));  // beyond the label, still its own
    QTest::mouseRelease(label->Widget(), Qt::LeftButton, {}, QPoint(50, 60));
    QTest::mousePress(label->Widget(), Qt::RightButton, {}, QPoint(1, 2));
    QTest::mouseRelease(label->Widget(), Qt::RightButton, {}, QPoint(1, 2));
    QTest::mousePress(panel->Widget(), Qt::LeftButton, {}, QPoint(150, 150));
    QTest::mouseRelease(panel->Widget(), Qt::LeftButton, {}, QPoint(150, 150));
    // Qt passes a mouse event that a widget ignores on to its parent. If the label let its first
    // press through, the panel would add "panel down 25,36", which is 5,6 plus the label's
    // position 20,30. The last press at 150,150 lies outside the label.
    EXPECT_EQ(events, (std::vector<std::string>{"label down left ctrl 5,6", "label move held 50,60", "label up 50,60",
                                                "label down right 1,2", "label up 1,2", "panel down 150,150"}));
}

// A right click (as Qt asks for the context menu) on a control.
void RequestContextMenu(QWidget* widget, QPoint at)
{
    // The event can live on the stack because sendEvent delivers it before returning. Like a real
    // request it carries the position both in the widget and on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

TEST_F(ControlEventsTest, AContextMenuRequestGoesUpToTheFirstControlThatTakesIt)
{
    auto* outer = new TPanel(form.get());
    outer->SetBounds(0, 0, 300, 300);
    auto* inner = new TPanel(outer);
    inner->SetBounds(20, 10, 250, 250);
    auto* grid = new TStringGrid(inner);
    grid->SetBounds(30, 40, 150, 100);
    auto* button = new TButton(inner);
    button->SetBounds(30, 180, 80, 24);
    // Captured by reference, so the test can change the handler's answer between requests.
    bool innerTakes = false;
    inner->OnContextPopup = [&](TObject* sender, TPoint at, bool& handled) {
        events.push_back((sender == inner ? std::string("inner ") : "? ") + std::to_string(at.X) + "," +
                         std::to_string(at.Y));
        handled = innerTakes;
    };
    outer->OnContextPopup = [&](TObject*, TPoint at, bool&) {
        events.push_back("outer " + std::to_string(at.X) + "," + std::to_string(at.Y));
    };
    ShowActive();
    // A grid without a menu of its own and a button leave it to what holds them.
    auto* viewport = static_cast<QAbstractScrollArea*>(grid->Widget())->viewport();
    RequestContextMenu(viewport, QPoint(5, 5));
    RequestContextMenu(button->Widget(), QPoint(1, 1));
    // At each step up the position is converted by adding the control's place in its parent. For
    // the button, 1,1 plus 30,180 gives "inner 31,181", and adding the inner panel's 20,10 gives
    // "outer 51,191".
    EXPECT_EQ(events, (std::vector<std::string>{"inner " + std::to_string(30 + viewport->x() + 5) + "," +
                                                    std::to_string(40 + viewport->y() + 5),
                                                "outer " + std::to_string(20 + 30 + viewport->x() + 5) + "," +
                                                    std::to_string(10 + 40 + viewport->y() + 5),
                                                "inner 31,181", "outer 51,191"}));
    events.clear();
    // Once the inner panel reports the request as handled, the outer one must not hear of it.
    innerTakes = true;
    RequestContextMenu(inner->Widget(), QPoint(7, 8));
    EXPECT_EQ(events, std::vector<std::string>{"inner 7,8"});
}

// Three panels stacked, 100, 4 and 96 pixels high, and one beside the bar that it must not touch.
class SplitterTest : public ControlEventsTest {
protected:
    // Nothing but the bounds ties the bar to its neighbours: it spans 100 to 104, touching the
    // lower edge of top and the upper edge of bottom. The panel beside also ends at 100 but starts
    // at 210, past the bar's right end at 200, so comparing heights alone would wrongly include
    // it.
    void SetUp() override
    {
        ControlEventsTest::SetUp();
        top = NewPanel(0, 0, 200, 100);
        splitter = new TSplitter(form.get());
        splitter->SetBounds(0, 100, 200, 4);
        bottom = NewPanel(0, 104, 200, 96);
        beside = NewPanel(210, 0, 80, 100);
    }
    TPanel* NewPanel(int left, int top, int width, int height)
    {
        auto* panel = new TPanel(form.get());
        panel->SetBounds(left, top, width, height);
        return panel;
    }

    TPanel* top = nullptr;
    TSplitter* splitter = nullptr;
    TPanel* bottom = nullptr;
    TPanel* beside = nullptr;
};

// The delta is what is asked for; moved is what MoveBy returns once the minimum size has limited
// it.
struct MoveCase {
    const char* name;
    int delta;
    int moved;
};

class SplitterMoves : public SplitterTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SplitterMoves, SharesTheHeightAndKeepsMinSize)
{
    splitter->SetMinSize(30);
    // What one panel gains the other loses, so all the expected positions follow from the distance
    // really moved and the stack stays 200 high.
    EXPECT_EQ(splitter->MoveBy(GetParam().delta), GetParam().moved);
    EXPECT_EQ(top->Height(), 100 + GetParam().moved);
    EXPECT_EQ(splitter->Top(), 100 + GetParam().moved);
    EXPECT_EQ(bottom->Top(), 104 + GetParam().moved);
    EXPECT_EQ(bottom->Height(), 96 - GetParam().moved);
    EXPECT_EQ(beside->Height(), 100);
}

// With a minimum of 30 the bar can go up by 100 - 30 = 70 and down by 96 - 30 = 66. Asking for -90
// would leave top only 10 high, so the move stops at -70.
INSTANTIATE_TEST_SUITE_P(Deltas, SplitterMoves,
                         ::testing::Values(MoveCase{"Up", -20, -20}, MoveCase{"Down", 20, 20},
                                           MoveCase{"UpToTheTopsMinimum", -90, -70},
                                           MoveCase{"DownToTheBottomsMinimum", 90, 66}, MoveCase{"Nowhere", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplitterTest, ADragMovesTheBarAndReportsOnceAtTheEnd)
{
    int moves = 0;
    splitter->OnMoved = [&](TObject*) { ++moves; };
    ShowActive();
    QWidget* bar = splitter->Widget();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(50, 2));
    // Positions in the bar's own coordinates, which follow the bar.
    QTest::mouseMove(bar, QPoint(50, 12));
    // The same point counts again because the bar has moved under the mouse: each move is 12 - 2 =
    // 10 pixels from the point pressed, which takes top from 100 to 120 and bottom from 96 to 76.
    QTest::mouseMove(bar, QPoint(50, 12));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(50, 2));
    EXPECT_EQ(top->Height(), 120);
    EXPECT_EQ(bottom->Height(), 76);
    EXPECT_EQ(moves, 1);
    QTest::mouseClick(splitter->Widget(), Qt::LeftButton, {}, QPoint(50, 2));
    EXPECT_EQ(moves, 1);  // a click that moved nothing
}

TEST_F(SplitterTest, AnUprightBarSharesTheWidth)
{
    // This group lies below the stack, which ends at 200, so the two bars have no neighbours in
    // common.
    auto* left = NewPanel(0, 210, 100, 80);
    auto* bar = new TSplitter(form.get());
    bar->SetBounds(100, 210, 4, 80);
    auto* right = NewPanel(104, 210, 100, 80);
    // The left panel shrinks from 100 to 90, and the right one starts at 94 instead of 104 and
    // grows to 110. The bar's bounds are the only sign given that it moves sideways.
    EXPECT_EQ(bar->MoveBy(-10), -10);
    EXPECT_EQ(left->Width(), 90);
    EXPECT_EQ(right->Left(), 94);
    EXPECT_EQ(right->Width(), 110);
    EXPECT_EQ(top->Height(), 100);
}

}  // namespace
