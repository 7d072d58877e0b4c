#pragma once
// The exit checks of the configuration editor's single-value fields. Each returns the empty
// text when the input is accepted (and may give the text to show instead), else the message.

#include <string_view>

#include "platform/core/AnsiString.h"

// "Maximum Auto Store": empty becomes "100"; 1 .. 256.
AnsiString CheckMaxAutoStore(std::string_view text, AnsiString& accepted);
// An opening-message line: a valid name.
AnsiString CheckOpeningLine(std::string_view text);
// The On-Air clone frequency: empty stays empty, else a conventional frequency on its step.
AnsiString CheckCloneFrequency(std::string_view text, AnsiString& accepted);
