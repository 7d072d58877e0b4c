#pragma once
// The class library's one-line edit box. Text is plain bytes (Latin-1 at the Qt boundary).
// OnChange runs whenever the text changes, also when the program sets it.

#include <string_view>

#include "platform/core/AnsiString.h"
#include "platform/qt/Control.h"
#include "platform/qt/Keys.h"

class QLineEdit;

enum class TBorderStyle { bsNone, bsSingle };

class TEdit : public TControl, public TInputEvents {
public:
    explicit TEdit(TWinControl* parent);
    ~TEdit() override;

    AnsiString Text() const;
    void SetText(std::string_view text);
    // 0: no limit of its own.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);
    void SetBorderStyle(TBorderStyle style);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    void SelectAll();
    // The selection: its first character counting from 0, and its length (the cursor moves to
    // its end).
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int start);
    void SetSelLength(int length);

    TNotifyEvent OnChange;

private:
    class Widget_;
    QLineEdit* edit_;
    int maxLength_ = 0;
};
