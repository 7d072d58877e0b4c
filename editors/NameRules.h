#pragma once
// The rules of names typed in the system editor: the 16-character rule while typing, and the
// checks when a name or a talk-group ID is left.
//
// A name that begins with "{" is a caption the scanner gave an unnamed item: it may be up to 18
// characters long and passes unchecked. Every other name must pass ValidateName. The files hold
// 8-bit text, but ValidateName would fold a byte above 127 into another letter, so such bytes,
// and characters that 8-bit text cannot hold at all, are refused rather than changed.

#include <string_view>

#include "platform/core/AnsiString.h"

constexpr int kNameLength = 16;

// True for the scanner's captions of unnamed items.
bool IsCaptionName(std::string_view text);

// The text after a change made by typing: a text that is no caption and longer than 16
// characters goes back to `previous`, or, when `previous` is a caption, is cut to 16.
AnsiString LimitTypedName(const AnsiString& text, const AnsiString& previous);

// "Invalid character in name. ..." as ValidateName gives it.
const AnsiString& InvalidNameMessage();

// The check of a typed name; `fitsText` is false when the typed text held characters that
// 8-bit text cannot hold. The error is empty when the name is taken; the result is then the
// name to store. A caption is taken as typed.
AnsiString CheckTypedName(std::string_view text, bool fitsText, AnsiString& error);

// A talk-group ID: the name check without the caption exception, and no blank, since the ID
// goes into files and scanner commands as one field.
AnsiString CheckTypedTgid(std::string_view text, bool fitsText, AnsiString& error);
