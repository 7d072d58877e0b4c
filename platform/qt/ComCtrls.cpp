/*
 * Builds the page control on a QTabWidget and the tab control on a bare tab bar above a painted
 * frame. Both give their AskingTabBar a callback that runs MayChangeTab, and SelectPage, SelectTab
 * and the window keys go through the bar's RequestTab. Changes by the program go straight to Qt
 * with settingPage_ or settingTab_ raised, which keeps the currentChanged handlers from running
 * OnChange.
 */
#include "platform/qt/ComCtrls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "platform/qt/Application.h"
#include "platform/qt/AskingTabBar.h"
#include "platform/qt/Form.h"
#include "platform/qt/QtText.h"

// The order matters: the focused control is committed before OnChanging runs, so the handler sees
// its accepted value, and the focus moves only once both have agreed. A control without a form
// skips the first and last step.
bool MayChangeTab(TControl* control, QWidget* focusTarget, const TTabChangingEvent& onChanging)
{
    TForm* form = GetParentForm(control);
    if (form && !form->CommitFocusedControl()) return false;
    bool allow = true;
    if (onChanging) {
        TTabChangingEvent handler = onChanging;
        // Set as the last step inside the guard, so it stays false when an exception cuts the
        // handler short, even though allow may still be true.
        bool ran = false;
        GuardEvent([&] {
            handler(control, allow);
            ran = true;
        });
        // A handler that failed refuses, as an exception would stop the change.
        if (!ran) return false;
    }
    if (allow && form) form->MoveFocusCommitted(focusTarget);
    return allow;
}

TTabSheet::TTabSheet(TPageControl* pageControl)
    : TWinControl(pageControl, new QWidget()), pageControl_(pageControl)
{
    // AddPage needs the sheet's widget, so it can run only after the base class has been
    // constructed. The page control must not be null.
    pageControl->AddPage(this);
}

void TTabSheet::SetCaption(std::string_view caption)
{
    caption_ = AnsiString(caption);
    pageControl_->tabs_->setTabText(PageIndex(), ToQString(caption));
}

// Looked up by widget on each call rather than stored; -1 when the widget is not among the tabs.
int TTabSheet::PageIndex() const { return pageControl_->tabs_->indexOf(Widget()); }

bool TTabSheet::TabVisible() const { return pageControl_->tabs_->isTabVisible(PageIndex()); }

void TTabSheet::SetTabVisible(bool visible) { pageControl_->tabs_->setTabVisible(PageIndex(), visible); }

// The tab widget with the asking tab bar; Ctrl+Tab from a control on a page asks too.
class TPageControl::Widget_ : public QTabWidget {
public:
    explicit Widget_(AskingTabBar* bar) : bar_(bar) { setTabBar(bar); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int target = bar_->TabForWindowKey(*event);
        if (target < 0) {
            QTabWidget::keyPressEvent(event);
            return;
        }
        bar_->RequestTab(target);
        // Accepted even when the change was refused, so that the key does not travel on to an
        // outer widget and act there.
        event->accept();
    }

private:
    AskingTabBar* bar_;
};

// The callback is created before bar_ is set. That works because it captures this and reads bar_
// only when a change is asked for.
TPageControl::TPageControl(TWinControl* parent)
    : TWinControl(parent, new Widget_(new AskingTabBar([this] {
                      return MayChangeTab(this, bar_, OnChanging);
                  }))),
      tabs_(static_cast<QTabWidget*>(Widget())),
      bar_(static_cast<AskingTabBar*>(tabs_->tabBar()))
{
    // The tabs are drawn on the desktop's tab faces, so their titles keep the desktop's text
    // colours whatever text colour the form gives its controls.
    QPalette palette = tabs_->tabBar()->palette();
    // Copies four roles in three groups, twelve colours in all; the rest of the palette stays as
    // it was.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, QApplication::palette(tabs_->tabBar()).color(group, role));
    tabs_->tabBar()->setPalette(palette);
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int index) {
        // Runs ahead of the settingPage_ test, so a sheet's OnShow also follows changes made by
        // the program, while OnChange does not.
        PageShown(index);
        if (settingPage_ || !OnChange) return;
        TNotifyEvent handler = OnChange;
        GuardEvent([&] { handler(this); });
    });
}

// The sheets go after this body; their tabs must not report page changes on the way out.
TPageControl::~TPageControl() { tabs_->disconnect(); }

void TPageControl::AddPage(TTabSheet* page)
{
    // Must come before addTab: the first tab added becomes current at once, and the signal then
    // looks up page 0 in pages_.
    pages_.push_back(page);
    settingPage_ = true;
    tabs_->addTab(page->Widget(), QString());
    settingPage_ = false;
}

bool TPageControl::MultiLine() const { return bar_->MultiLine(); }

void TPageControl::SetMultiLine(bool multiLine) { bar_->SetMultiLine(multiLine); }

TRect TPageControl::TabRect(int index) const
{
    const QRect tab = bar_->TabRect(index);
    if (tab.isEmpty()) return {};
    // The bar measures in its own coordinates, so the corner is mapped to the control. A tab at x
    // 10 that is 80 wide gives Left 10 and Right 90.
    const QPoint at = bar_->mapTo(tabs_, tab.topLeft());
    return TRect{at.x(), at.y(), at.x() + tab.width(), at.y() + tab.height()};
}

TTabSheet* TPageControl::Pages(int index) const
{
    if (index < 0 || index >= PageCount()) return nullptr;
    return pages_[static_cast<size_t>(index)];
}

// With no pages the index is -1, for which Pages returns null.
TTabSheet* TPageControl::ActivePage() const { return Pages(ActivePageIndex()); }

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page) SetActivePageIndex(page->PageIndex());
}

int TPageControl::ActivePageIndex() const { return tabs_->currentIndex(); }

void TPageControl::SetActivePageIndex(int index)
{
    if (index < 0 || index >= PageCount()) return;
    settingPage_ = true;
    // Qt signals only a real change, so setting the page already shown does not run its OnShow
    // again.
    tabs_->setCurrentIndex(index);
    settingPage_ = false;
}

bool TPageControl::SelectPage(int index) { return bar_->RequestTab(index); }

void TPageControl::PageShown(int index)
{
    TTabSheet* page = Pages(index);
    if (!page || !page->OnShow) return;
    TNotifyEvent handler = page->OnShow;
    GuardEvent([&] { handler(page); });
}

// The area of the tab control: the tabs along its top, a page frame below them.
class TTabControl::Widget_ : public QWidget {
public:
    explicit Widget_(AskingTabBar* bar) : bar_(bar)
    {
        // Becoming the parent gives this widget ownership of the bar, and lets the TTabControl
        // constructor find it with findChild.
        bar_->setParent(this);
        bar_->setDrawBase(false);
    }

    int TabsHeight() const { return bar_->sizeHint().height(); }

protected:
    // The bar is placed by hand, as no layout manages it: full width, at the height it asks for.
    void resizeEvent(QResizeEvent*) override { bar_->setGeometry(0, 0, width(), TabsHeight()); }
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        // The frame starts one pixel up, under the tabs' lower edge: with tabs 30 high it begins
        // at y 29.
        frame.rect = rect().adjusted(0, TabsHeight() - 1, 0, 0);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    }

private:
    AskingTabBar* bar_;
};

// Keeps no strings of its own: the texts and their count are read from the tab bar.
class TTabControl::Tabs_ : public TStrings {
public:
    explicit Tabs_(TTabControl& control) : control_(control) {}

    int Count() const override { return Bar().count(); }
    AnsiString Strings(int index) const override
    {
        if (index < 0 || index >= Count()) return {};
        return FromQString(Bar().tabText(index));
    }
    void SetString(int index, std::string_view text) override
    {
        if (index >= 0 && index < Count()) Bar().setTabText(index, ToQString(text));
    }
    int Add(std::string_view text) override
    {
        Insert(Count(), text);
        return Count() - 1;
    }
    void Insert(int index, std::string_view text) override
    {
        // QTabBar makes the first tab current and appends when the index is out of range. The new
        // tab can change the height the bar asks for, and no resize event follows from that, hence
        // Fit.
        Quiet([&] { Bar().insertTab(index, ToQString(text)); });
        Fit();
    }
    void Delete(int index) override
    {
        if (index >= 0 && index < Count()) Quiet([&] { Bar().removeTab(index); });
    }
    void Clear() override
    {
        Quiet([&] {
            while (Bar().count() > 0) Bar().removeTab(Bar().count() - 1);
        });
    }

private:
    AskingTabBar& Bar() const { return *control_.bar_; }
    // Tabs that the program adds or removes report no change.
    template <class F>
    void Quiet(F&& change)
    {
        // The earlier value is put back rather than false, so a quiet change inside another one
        // does not end the outer one's silence.
        const bool outer = control_.settingTab_;
        control_.settingTab_ = true;
        change();
        control_.settingTab_ = outer;
    }
    void Fit() { Bar().setGeometry(0, 0, control_.Width(), Bar().sizeHint().height()); }

    TTabControl& control_;
};

TTabControl::TTabControl(TWinControl* parent)
    : TWinControl(parent, new Widget_(new AskingTabBar([this] {
                      return MayChangeTab(this, bar_, OnChanging);
                  }))),
      bar_(Widget()->findChild<AskingTabBar*>()),
      tabs_(std::make_unique<Tabs_>(*this))
{
    QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this](int) {
        if (settingTab_ || !OnChange) return;
        TNotifyEvent handler = OnChange;
        GuardEvent([&] { handler(this); });
    });
}

// The bar is deleted with the widget in the base destructor, after OnChange and tabs_ are gone, so
// its signals are cut first.
TTabControl::~TTabControl() { bar_->disconnect(); }

int TTabControl::TabIndex() const { return bar_->currentIndex(); }

void TTabControl::SetTabIndex(int index)
{
    // -1 is let through, since it stands for no chosen tab.
    if (index < -1 || index >= bar_->count()) return;
    settingTab_ = true;
    bar_->setCurrentIndex(index);
    settingTab_ = false;
}

bool TTabControl::SelectTab(int index) { return bar_->RequestTab(index); }

TRect TTabControl::DisplayRect() const
{
    // Leaves a two pixel margin inside the frame: a control of 200 by 100 with tabs 30 high gives
    // {2, 32, 198, 98}. The max calls keep a very small control from getting a Right below Left or
    // a Bottom below Top.
    const int top = static_cast<Widget_*>(Widget())->TabsHeight();
    return TRect{2, top + 2, std::max(2, Width() - 2), std::max(top + 2, Height() - 2)};
}
