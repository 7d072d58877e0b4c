#pragma once
// The class library's check list box: a list box whose items each carry a tick box and can be
// disabled one by one (a disabled item cannot be ticked or unticked by the user). A header item
// has no tick box, cannot be picked and is drawn in the header colours (the tooltip colours of
// the desktop). OnClickCheck runs when the user changes a tick.

#include <memory>

#include "platform/qt/Control.h"
#include "platform/qt/Keys.h"
#include "platform/qt/Strings.h"

class QListWidget;

class TCheckListBox : public TControl, public TInputEvents {
public:
    explicit TCheckListBox(TWinControl* parent);
    ~TCheckListBox() override;

    TStrings& Items() { return *items_; }
    const TStrings& Items() const { return *items_; }

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    bool Header(int index) const;
    void SetHeader(int index, bool header);

    int ItemIndex() const;
    void SetItemIndex(int index);
    int TopIndex() const;
    void SetTopIndex(int index);
    int ItemHeight() const;

    TNotifyEvent OnClickCheck;

private:
    class Widget_;
    class Items_;
    friend class Items_;
    friend class Widget_;

    QListWidget* list_;
    std::unique_ptr<TStrings> items_;
    bool settingCheck_ = false;
};
