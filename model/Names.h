#pragma once
// Object names and file names: the rule of a valid name, the maps between a name and its file
// name, the recognisers of the captions the scanner gives unnamed items, the FIPS county code
// check and the short-form tone test. FormatRight lives with the text core
// (platform/core/AnsiString.h).
//
// The character maps have 128 entries and look a byte of 128 or more up by its low seven bits
// (byte 233, "é", is taken as "i"). So a cleaned name and every file name the program makes are
// 7-bit text, and listing a file and saving it again reach the same file.

#include <string_view>

#include "platform/core/AnsiString.h"

// At most 16 characters from the blank, "!#$%&()*-./", digits, "<>?@" and letters. A longer name
// gives "Too long name : " and the name, and the empty result; otherwise invalid characters are
// dropped with the invalid-character message. The error is empty when the name is valid.
AnsiString ValidateName(std::string_view name, AnsiString& error);

// The file name part (no folder, no extension) of a name: "*" "/" "<" ">" "?" become
// "~" "_" "[" "]" "="; characters a file name should not hold ("\", control bytes, ...) are
// dropped. At most 255 characters.
AnsiString NameToFileName(std::string_view name);
// The inverse replacement, for the names of listed files.
AnsiString FileNameToName(std::string_view fileName);
// folder + NameToFileName(name) + extension; the folder text ends with "/".
AnsiString DatabaseFilePath(std::string_view folder, std::string_view name,
                            std::string_view extension);

// Captions of unnamed items as the scanner reports them.
bool IsSystemCaption(std::string_view text);     // "System " n, blanks, type letter at 16
bool IsGroupCaption(std::string_view text);      // "Group " n
bool IsFrequencyCaption(std::string_view text);  // "851.0125MHz"
bool IsIdCaption(std::string_view text);         // "ID:..."

// True for the short form of a CTCSS ("C...") or DCS ("D...") tone.
bool IsToneCodeText(std::string_view text);

// Six digits, or "---" for none (also for the empty text and a run of "-"). Anything else gives
// "Invalid FIPS code : " and the trimmed text as error, and the input back unchanged.
AnsiString ValidateFips(std::string_view text, AnsiString& error);
