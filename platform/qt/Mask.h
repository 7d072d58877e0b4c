#pragma once
// The class library's masked edit box: an edit box whose EditMask says which character may
// stand at each place ("999;0; ": three places for a digit or nothing, literals not kept in
// Text, blank shown for an empty place). Mask characters: 0 digit, 9 digit or blank, L letter,
// l letter or blank, A letter or digit, a letter or digit or blank, C any character, c any or
// blank; \ takes the next character as a literal; any other character is a literal. After the
// first ";" a 0 drops the literals from Text; after the second ";" comes the blank character.
// Text holds one character per place of the mask, the blank character where nothing is typed.

#include <string_view>

#include "platform/qt/Edit.h"

class TMaskEdit : public TEdit {
public:
    explicit TMaskEdit(TWinControl* parent);

    const AnsiString& EditMask() const { return mask_; }
    void SetEditMask(std::string_view mask);
    AnsiString Text() const;

private:
    AnsiString mask_;
    bool keepLiterals_ = true;
    AnsiString literalPlaces_;  // 'L' where the shown text holds a literal
};
