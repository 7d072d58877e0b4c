/*
 * Checks the life of a form: construction, showing, closing, freeing, and its part in the
 * application's message loop, then its placement, minimum size, window state and scrolling. The
 * probe form's handlers append lines to the list that a global pointer names, and the fixture
 * points it at a fresh list for each test, so event order can be compared as text. Tests that need
 * a running loop queue their actions with zero timers before calling Run, since Run blocks until
 * the application ends.
 */
#include "platform/qt/Application.h"
#include "platform/qt/Form.h"
#include "platform/qt/StdCtrls.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// Null outside the tests of the FormTest fixture, so each writer checks it first.
std::vector<std::string>* journal = nullptr;

// A form that writes its life into the journal, as a form of the program would.
class TFrm_Probe : public TForm {
public:
    // The handlers are assigned in the constructor's body, so OnCreate cannot have run before that
    // body ends. Firing it is a separate step after construction.
    explicit TFrm_Probe(TComponent* owner, std::string name = "probe") : TForm(owner), name_(std::move(name))
    {
        // Passing the form as owner ties the button's life to the form; the probe's destructor
        // does not delete it.
        Btn_OK = new TButton(this);
        OnCreate = Handler(this, &TFrm_Probe::FormCreate);
        OnDestroy = Handler(this, &TFrm_Probe::FormDestroy);
        OnShow = Handler(this, &TFrm_Probe::FormShow);
        if (journal) journal->push_back(name_ + " constructed");
    }
    ~TFrm_Probe() override
    {
        if (journal) journal->push_back(name_ + " destructor");
    }

    void FormCreate(TObject*)
    {
        // OnCreate runs after the constructor's body: the button is there.
        if (journal) journal->push_back(name_ + " create, button " + (Btn_OK ? "there" : "missing"));
    }
    void FormDestroy(TObject*)
    {
        // OnDestroy runs while the form's own members are still alive.
        if (journal) journal->push_back(name_ + " destroy, name " + name_);
    }
    void FormShow(TObject*)
    {
        if (journal) journal->push_back(name_ + " show");
    }

    TButton* Btn_OK;
    std::string name_;
};

// The list is a member of the fixture, so it outlives the forms a test body creates and still
// receives their destructor lines. The pointer is reset only after that body has finished.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &lines; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> lines;
};

TEST_F(FormTest, CreateOrderMainFormAndFreeOrder)
{
    {
        // The inner block ends the application before the list is checked, and with it the two
        // forms it owns.
        TApplication app;
        TFrm_Probe* first = nullptr;
        TFrm_Probe* second = nullptr;
        // CreateForm fills the pointer passed to it, and the first form made this way becomes the
        // main form.
        app.CreateForm(first);
        EXPECT_EQ(app.MainForm(), first);
        first->name_ = "first";
        second = new TFrm_Probe(&app, "second");
        // Plain new runs just the constructor, so the step that follows construction is called by
        // hand. A second form does not replace the main form.
        second->AfterConstruction();
        EXPECT_EQ(app.MainForm(), first);
        // Forgets the construction lines, leaving only what freeing writes.
        lines.clear();
    }
    // The last created is freed first; each form's OnDestroy comes before its destructor.
    EXPECT_EQ(lines, (std::vector<std::string>{"second destroy, name second", "second destructor",
                                               "first destroy, name first", "first destructor"}));
    // The global pointer must not keep naming an application that is gone.
    EXPECT_EQ(Application, nullptr);
}

TEST_F(FormTest, OnCreateRunsAfterTheConstructorBody)
{
    TOwned<TFrm_Probe> form(NewForm<TFrm_Probe>(nullptr));
    EXPECT_EQ(lines, (std::vector<std::string>{"probe constructed", "probe create, button there"}));
}

TEST_F(FormTest, ShowFiresOnShowOnceUntilHidden)
{
    TOwned<TFrm_Probe> form(NewForm<TFrm_Probe>(nullptr));
    lines.clear();
    EXPECT_FALSE(form->Visible());
    form->Show();
    form->Show();
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->Widget()->isVisible());
    form->Hide();
    EXPECT_FALSE(form->Widget()->isVisible());
    form->Show();
    // Three calls of Show give two events: the second call found the form already visible, while
    // the third came after Hide.
    EXPECT_EQ(lines, (std::vector<std::string>{"probe show", "probe show"}));
}

// The action that the handler picks, and the state the form must be in afterwards.
struct CloseCase {
    const char* name;
    TCloseAction action;
    bool visibleAfter;
    bool minimizedAfter;
};

class FormCloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(FormCloseTest, TheCloseActionDecides)
{
    TOwned<TForm> form(NewForm<TForm>(nullptr));
    form->OnClose = [](TObject*, TCloseAction& action) {
        // The handler receives caHide as the preset action, so a form whose handler changes
        // nothing is hidden.
        EXPECT_EQ(action, TCloseAction::caHide);
        action = GetParam().action;
    };
    form->Show();
    form->Close();
    EXPECT_EQ(form->Visible(), GetParam().visibleAfter);
    // A minimised form still counts as visible, which is why caMinimize expects true for both.
    EXPECT_EQ(form->WindowState() == TWindowState::wsMinimized, GetParam().minimizedAfter);
}

TEST_P(FormCloseTest, TheWindowManagersCloseGoesThroughOnClose)
{
    TOwned<TForm> form(NewForm<TForm>(nullptr));
    form->OnClose = [](TObject*, TCloseAction& action) { action = GetParam().action; };
    form->Show();
    // Alt+F4 and the close box reach the window as a close event.
    form->Widget()->close();
    EXPECT_EQ(form->Visible(), GetParam().visibleAfter);
    // The form's own flag and Qt's must agree; with caNone the close event has to be refused, or
    // Qt would hide the widget by itself.
    EXPECT_EQ(form->Widget()->isVisible(), GetParam().visibleAfter);
}

INSTANTIATE_TEST_SUITE_P(Actions, FormCloseTest,
                         ::testing::Values(CloseCase{"caNone", TCloseAction::caNone, true, false},
                                           CloseCase{"caHide", TCloseAction::caHide, false, false},
                                           CloseCase{"caMinimize", TCloseAction::caMinimize, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ClosingTheMainFormEndsTheMessageLoop)
{
    TApplication app;
    TFrm_Probe* mainForm = nullptr;
    app.CreateForm(mainForm);
    // A zero timer fires once the loop is running, so this close happens inside Run. Closing
    // before Run would not test how the loop ends.
    QTimer::singleShot(0, [mainForm] { mainForm->Close(); });
    app.Run();  // returns only because the main form closed
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(mainForm->Visible());  // the main form is not hidden by its close
}

TEST_F(FormTest, ARefusedCloseOfTheMainFormKeepsTheLoopRunning)
{
    TApplication app;
    TFrm_Probe* mainForm = nullptr;
    app.CreateForm(mainForm);
    int asked = 0;
    mainForm->OnClose = [&](TObject*, TCloseAction& action) {
        // Only the first request is refused. The second keeps the preset action and ends the loop.
        if (++asked == 1) action = TCloseAction::caNone;
    };
    QTimer::singleShot(0, [mainForm] { mainForm->Close(); });
    // Runs inside the loop as well: it finds the application still going after the refusal, then
    // closes again, which brings asked to 2 and lets Run return.
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(app.Terminated());
        mainForm->Close();
    });
    app.Run();
    EXPECT_EQ(asked, 2);
}

TEST_F(FormTest, RunWithoutShowMainFormLeavesTheMainFormHidden)
{
    TApplication app;
    TFrm_Probe* mainForm = nullptr;
    app.CreateForm(mainForm);
    // With this off, Run does not show the main form. Nobody can then close it, so the timer ends
    // the loop through Terminate.
    app.SetShowMainForm(false);
    bool hiddenWhileRunning = false;
    QTimer::singleShot(0, [&] {
        // Read while the loop runs, because the state after Run would not prove that the form
        // stayed hidden during it.
        hiddenWhileRunning = !mainForm->Visible();
        app.Terminate();
    });
    app.Run();
    EXPECT_TRUE(hiddenWhileRunning);
}

TEST_F(FormTest, AnExceptionInAHandlerIsShownAndTheProgramGoesOn)
{
    // Has to exist before the click: it records the message box instead of letting one wait for a
    // user.
    ScriptedMessageBoxes boxes;
    TApplication app;
    app.SetExeName("/opt/kald/QM740C_KALD");
    TOwned<TFrm_Probe> form(NewForm<TFrm_Probe>(nullptr));
    form->Btn_OK->OnClick = [](TObject*) { throw Exception("Port busy"); };
    // The exception thrown by the handler does not come out of Click; it ends up as a message box.
    form->Btn_OK->Click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The text is shown as a sentence: "Port busy" gains a full stop. The caption is the last part
    // of the executable's path, without its directories.
    EXPECT_EQ(boxes.Shown()[0].Text, "Port busy.");
    EXPECT_EQ(boxes.Shown()[0].Caption, "QM740C_KALD");
    EXPECT_EQ(boxes.Shown()[0].Flags, MB_OK | MB_ICONSTOP);
}

TEST_F(FormTest, PlacementReadsBackWhatWasSet)
{
    TOwned<TForm> form(NewForm<TForm>(nullptr));
    form->SetBounds(100, 50, 640, 480);
    EXPECT_EQ(form->Left(), 100);
    EXPECT_EQ(form->Top(), 50);
    EXPECT_EQ(form->Width(), 640);
    EXPECT_EQ(form->Height(), 480);
    form->SetBorderStyle(TFormBorderStyle::bsSingle);
    // A border that the user cannot drag must not stop the program from setting the size.
    form->SetBounds(10, 20, 300, 200);
    EXPECT_EQ(form->Width(), 300);
    EXPECT_EQ(form->Height(), 200);
}

TEST_F(FormTest, ASizableWindowStopsAtItsMinimumSize)
{
    TOwned<TForm> form(NewForm<TForm>(nullptr));
    int resizes = 0;
    form->OnResize = [&](TObject*) { ++resizes; };
    form->SetBounds(0, 0, 300, 150);
    // The minimum exceeds the present 300 by 150, so the form grows at once, which also counts as
    // a resize: one for SetBounds and one for this.
    form->SetMinimumSize(404, 335);
    EXPECT_EQ(form->Width(), 404);
    EXPECT_EQ(form->Height(), 335);
    EXPECT_GE(resizes, 2);
    // Width and height are limited separately: 200 is raised to 404, while 500 is above its
    // minimum of 335 and stays.
    form->SetBounds(0, 0, 200, 500);
    EXPECT_EQ(form->Width(), 404);
    EXPECT_EQ(form->Height(), 500);
    form->Show();
    // Resizing the Qt widget directly bypasses SetBounds, so this shows that the window itself
    // holds the limit.
    form->Widget()->resize(100, 100);
    EXPECT_EQ(form->Width(), 404);
    EXPECT_EQ(form->Height(), 335);
}

TEST_F(FormTest, WindowStateMinimisesAndRestores)
{
    TOwned<TForm> form(NewForm<TForm>(nullptr));
    form->Show();
    form->SetWindowState(TWindowState::wsMinimized);
    EXPECT_EQ(form->WindowState(), TWindowState::wsMinimized);
    form->SetWindowState(TWindowState::wsNormal);
    EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
}

}  // namespace

namespace {

// A window lower than its scroll range shows a scroll bar and scrolls its controls; a higher one
// shows none.
TEST(FormScrollRange, ALowerWindowScrollsItsControls)
{
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    auto* button = new TButton(form.get());
    button->SetBounds(10, 400, 80, 24);
    // A range of 0 asks for no horizontal scrolling; the 450 is more than twice the form's height
    // of 200, set next.
    form->SetScrollRange(0, 450);
    form->SetBounds(0, 0, 300, 200);
    form->Show();
    // The scroll area settles its layout and bars while events are processed, so the bar is not
    // read before this.
    QCoreApplication::processEvents();
    auto* area = form->Widget()->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    // The bar's range is the part that does not fit: a viewport 200 high would give 450 - 200 =
    // 250.
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 450 - area->viewport()->height());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // Gives the button's place as seen in the viewport. Scrolled to the end, its top is at 400 -
    // (450 - height), that is 50 above the lower edge, so it is in view.
    const QPoint shown = button->Widget()->mapTo(area->viewport(), QPoint(0, 0));
    EXPECT_LT(shown.y(), area->viewport()->height());
    EXPECT_EQ(button->Top(), 400);  // the control's own place does not change
    form->SetBounds(0, 0, 300, 600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

}  // namespace
