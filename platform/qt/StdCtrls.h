#pragma once
// Labels, buttons and combo boxes. Every text is plain text (never rich text): names come from
// files and from the scanner.

#include <memory>
#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Control.h"
#include "platform/qt/Keys.h"
#include "platform/qt/Strings.h"

class QComboBox;
class QLabel;
class QPushButton;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// OnClick runs on a left click on the label.
class TLabel : public TControl {
public:
    explicit TLabel(TWinControl* parent);

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    void SetAlignment(TAlignment alignment);
    void SetWordWrap(bool wordWrap);
    // Fits the label to its text.
    void SetAutoSize(bool autoSize);

private:
    QLabel* label_;
    bool autoSize_ = false;
};

class TButton : public TControl {
public:
    explicit TButton(TWinControl* parent);

    AnsiString Caption() const;
    void SetCaption(std::string_view caption);
    // Enter presses the focused button, or else the default button of the window.
    void SetDefault(bool isDefault);
    // Esc presses the cancel button of the window.
    void SetCancel(bool isCancel);
    // Presses the button as the user does (nothing when disabled or hidden).
    void Click();

private:
    QPushButton* button_;
    class QObject* defaultKey_ = nullptr;
    class QObject* cancelKey_ = nullptr;
};

enum class TComboBoxStyle { csDropDown, csDropDownList };

// Keys typed into the box (its edit field when it has one) reach OnKeyDown and OnKeyPress;
// OnEnter and OnExit follow the focus rule of Keys.h (opening the drop-down list leaves the box
// entered). A box that wants Tab is offered it also while its list is open, which would keep it.
class TComboBox : public TControl, public TInputEvents {
public:
    explicit TComboBox(TWinControl* parent);
    ~TComboBox() override;

    TStrings& Items() { return *items_; }
    const TStrings& Items() const { return *items_; }
    // -1: no item selected. While the open list has the keyboard it is the item the list
    // highlights, as the keys move it; setting it while the list is open highlights that item.
    int ItemIndex() const;
    void SetItemIndex(int index);
    AnsiString Text() const;
    void SetText(std::string_view text);
    void SetStyle(TComboBoxStyle style);
    // Whether the drop-down list is open; opening it shows it below the box.
    bool DroppedDown() const;
    void SetDroppedDown(bool droppedDown);

    // The user picked an item or edited the text (not when the program sets them).
    TNotifyEvent OnChange;

private:
    class KeyFilter;
    QComboBox* combo_;
    std::unique_ptr<TStrings> items_;
    KeyFilter* keyFilter_;
};

// Selects the item that equals the text byte for byte; none (-1) when no item does.
void SelectComboItem(TComboBox* comboBox, std::string_view text);
