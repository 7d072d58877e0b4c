#pragma once
// A page control with its tab sheets, and a tab control (tabs over one area).
//
// A change that the user makes (a click on a tab, the arrow keys on the tabs, Ctrl+Tab,
// SelectPage or SelectTab) first runs the exit check of the window's focused control and stops
// when it refuses (TForm::CommitFocusedControl), then asks OnChanging, which may refuse; the
// tabs then take the focus, the page changes and OnChange runs. Setting the active page or tab
// from the program asks nothing and runs no OnChange. A sheet's OnShow runs whenever it becomes
// the shown page.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/qt/Control.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/Strings.h"

class AskingTabBar;
class QTabWidget;
class TPageControl;

// allowChange starts true; setting it false refuses the change.
using TTabChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TPageControl* pageControl);

    AnsiString Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    int PageIndex() const;
    TPageControl* PageControl() const { return pageControl_; }
    // A sheet whose tab is hidden stays in the page control but cannot be picked.
    bool TabVisible() const;
    void SetTabVisible(bool visible);

    TNotifyEvent OnShow;

private:
    TPageControl* pageControl_;
    AnsiString caption_;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TWinControl* parent);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // Picks a page as the user does (see above); false when refused or already shown.
    bool SelectPage(int index);
    // Tabs that do not fit the width go on into further rows (the class library's MultiLine);
    // the row of the active page's tab is the one nearest the pages.
    bool MultiLine() const;
    void SetMultiLine(bool multiLine);
    // The tab of a page as drawn, in the control's own coordinates; empty for a hidden one.
    TRect TabRect(int index) const;

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

private:
    friend class TTabSheet;
    class Widget_;
    void AddPage(TTabSheet* page);
    void PageShown(int index);

    QTabWidget* tabs_;
    AskingTabBar* bar_;
    std::vector<TTabSheet*> pages_;
    bool settingPage_ = false;
};

// The class library's tab control: a row of tabs over one area that holds the controls, which
// the program fills for the chosen tab. Children are placed in the control's own coordinates;
// DisplayRect is the area below the tabs.
class TTabControl : public TWinControl {
public:
    explicit TTabControl(TWinControl* parent);
    ~TTabControl() override;

    TStrings& Tabs() { return *tabs_; }
    const TStrings& Tabs() const { return *tabs_; }
    // -1: no tab.
    int TabIndex() const;
    void SetTabIndex(int index);
    // Picks a tab as the user does (see above); false when refused or already chosen.
    bool SelectTab(int index);
    TRect DisplayRect() const;

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

private:
    class Widget_;
    class Tabs_;
    friend class Tabs_;

    AskingTabBar* bar_;
    std::unique_ptr<TStrings> tabs_;
    bool settingTab_ = false;
};

// Platform internal: the exit check of the window's focused control, then OnChanging; true when
// the change may go ahead. The focus goes to focusTarget.
bool MayChangeTab(TControl* control, QWidget* focusTarget, const TTabChangingEvent& onChanging);
