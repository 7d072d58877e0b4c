#pragma once
// The scanner's display as the last "STS" reply described it: which lines it shows in which
// size, the characters of every line and a mark per character (inverted, underlined).
//
// An "STS" reply is "STS," and the body: the form (one digit per line, "0" small, "1" large;
// 4 to 8 digits), ",", then per line its 16 characters, ",", its 16 attribute marks or nothing,
// ",". A body whose first "," is not after 4 to 8 form characters stands for four blank large
// lines.

#include <array>

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

constexpr int kLcdColumns = 16;
constexpr int kMaxDisplayLines = 8;

// Cuts the reply into lines: entry 0 the form, then per line its text and its attribute (16
// blanks where the attribute was empty). statusChar gets the reply's status character. True
// when the form is not empty.
bool SplitStatus(const AnsiString& reply, TStringList& lines, AnsiString& statusChar);

class TDisplayState {
public:
    // Replaces the display by the reply's; lines beyond the new form keep their old texts.
    void ParseStatus(const AnsiString& reply);

    // Lines count from 1. The form digit of a line: 1 large, anything else small.
    bool IsLargeLine(int line) const;
    // 12 for "0", 24 for "1", 0 for another digit; a character that is no digit counts as "0".
    int LineHeight(int line) const;
    // The line's top pixel row on the LCD: 5 plus the heights of the lines above.
    int LineTop(int line) const;

    const AnsiString& Text(int line) const { return DisplayText[static_cast<size_t>(line - 1)]; }
    const AnsiString& Attr(int line) const { return DisplayAttr[static_cast<size_t>(line - 1)]; }

    std::array<AnsiString, kMaxDisplayLines> DisplayText;
    std::array<AnsiString, kMaxDisplayLines> DisplayAttr;
    int LineCount = 0;
    AnsiString DisplayForm;
    TStringList StatusLines;
    AnsiString StatusChar = "0";
};
