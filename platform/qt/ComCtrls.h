#pragma once
// A page control with its tab sheets. OnChange of the page control runs when the user picks a
// page, not when the program sets the active page; a sheet's OnShow runs whenever it becomes
// the shown page.

#include <string_view>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/qt/Control.h"

class QTabWidget;
class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TPageControl* pageControl);

    AnsiString Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    int PageIndex() const;
    TPageControl* PageControl() const { return pageControl_; }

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
    // Picks a page as the user does: OnChange follows.
    void SelectPage(int index);

    TNotifyEvent OnChange;

private:
    friend class TTabSheet;
    void AddPage(TTabSheet* page);
    void PageShown(int index);

    QTabWidget* tabs_;
    std::vector<TTabSheet*> pages_;
    bool settingPage_ = false;
};
