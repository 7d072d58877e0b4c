#include "platform/qt/ComCtrls.h"

#include <QTabWidget>
#include <QWidget>

#include "platform/qt/Application.h"
#include "platform/qt/QtText.h"

TTabSheet::TTabSheet(TPageControl* pageControl)
    : TWinControl(pageControl, new QWidget()), pageControl_(pageControl)
{
    pageControl->AddPage(this);
}

void TTabSheet::SetCaption(std::string_view caption)
{
    caption_ = AnsiString(caption);
    pageControl_->tabs_->setTabText(PageIndex(), ToQString(caption));
}

int TTabSheet::PageIndex() const { return pageControl_->tabs_->indexOf(Widget()); }

TPageControl::TPageControl(TWinControl* parent)
    : TWinControl(parent, new QTabWidget()), tabs_(static_cast<QTabWidget*>(Widget()))
{
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int index) {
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
    pages_.push_back(page);
    settingPage_ = true;
    tabs_->addTab(page->Widget(), QString());
    settingPage_ = false;
}

TTabSheet* TPageControl::Pages(int index) const
{
    if (index < 0 || index >= PageCount()) return nullptr;
    return pages_[static_cast<size_t>(index)];
}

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
    tabs_->setCurrentIndex(index);
    settingPage_ = false;
}

void TPageControl::SelectPage(int index)
{
    if (index >= 0 && index < PageCount()) tabs_->setCurrentIndex(index);
}

void TPageControl::PageShown(int index)
{
    TTabSheet* page = Pages(index);
    if (!page || !page->OnShow) return;
    TNotifyEvent handler = page->OnShow;
    GuardEvent([&] { handler(page); });
}
