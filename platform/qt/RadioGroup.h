#pragma once
// The class library's radio group: a framed caption over one radio button per item, laid out
// in columns; ItemIndex is the checked item (-1: none). OnClick runs when the user picks an
// item, not when the program sets ItemIndex.

#include <memory>
#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Control.h"
#include "platform/qt/Strings.h"

class QButtonGroup;
class QGroupBox;

class TRadioGroup : public TControl {
public:
    explicit TRadioGroup(TWinControl* parent);
    ~TRadioGroup() override;

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    TStrings& Items();
    const TStrings& Items() const;
    int ItemIndex() const;
    // An index out of range checks none.
    void SetItemIndex(int index);
    // Picks the item as the user does: OnClick follows (nothing when disabled or out of range).
    void ClickItem(int index);

private:
    class Items_;
    friend class Items_;
    void Rebuild();

    QGroupBox* box_;
    QButtonGroup* buttons_;
    std::unique_ptr<Items_> items_;
    int columns_ = 1;
};
