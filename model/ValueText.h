#pragma once
// Value text and the converters of the basic kinds of value.
//
// Every setting is held as byte text in its stored form. A converter takes a mode letter that
// names the form it must return and a text in any form it knows:
//   'T' stored text   'D' file text   'C' scanner command field   'E' editor text
//   'S' short editor text   'V' report text   'P' the same as 'V'
// A letter a converter does not name falls into its branch for all other modes. Converters never
// fail: input they do not know gives the value's default in the asked form.
//
// Companions: an Index companion gives the value index of a text in any form; a Text or Code
// companion gives one form of a value index; a List companion gives the value texts joined by
// single commas, in table order, for a combo box's comma text.

#include <span>
#include <string_view>

#include "platform/core/AnsiString.h"

using ConvMode = char;

// 'P' asks for what 'V' gives; converters fold it before choosing their branch.
constexpr ConvMode CanonicalMode(ConvMode mode) { return mode == 'P' ? 'V' : mode; }
// The two forms a person reads: editor text and report text.
constexpr bool IsEditorOrReport(ConvMode mode) { return mode == 'E' || mode == 'V'; }

// Switches: "OFF"/"ON", command "0"/"1". Empty input with 'C' gives the empty text.
AnsiString ConvOnOff(ConvMode mode, std::string_view text);
// A switch read from a number (clamped to 0..1) or from "ON"/"AUTO".
AnsiString ConvOnOffValue(ConvMode mode, std::string_view text);
// A switch whose command field is "0" for on (the custom search ranges).
AnsiString ConvOnOffInverted(ConvMode mode, std::string_view text);
// The command digits of the first `count` switches, an empty item adding nothing.
AnsiString OnOffBits(std::span<const AnsiString> items, int count);
AnsiString ConvEnabledDisabled(ConvMode mode, std::string_view text);
// "UNLOCKED"/"LOCKOUT", command "0"/"1", short "---"/"L/O".
AnsiString ConvLockout(ConvMode mode, std::string_view text);
// Names and alpha tags: 'D' drops trailing blanks, 'E' gives exactly 16 characters.
AnsiString ConvAlphaTag(ConvMode mode, std::string_view text);

// Frequencies: stored, file and command form are 8 digits IIIIFFFF in units of 100 Hz; the
// other forms are the MHz right-justified in 4 characters, ".", and 4 fraction digits.
AnsiString ConvFrequency(ConvMode mode, std::string_view text);
// A typed whole number is meant as MHz (or Hz for tones): give it a point.
AnsiString EnsureDecimalPoint(std::string_view text);
// A frequency as shown or typed (a whole number is MHz) in its stored form.
AnsiString StoredFrequency(std::string_view shown);

// System types: names for 'E' and 'V', codes ("CNV", "M82S", ...) for every other mode.
constexpr int kSystemTypeCount = 14;
AnsiString ConvSystemType(ConvMode mode, std::string_view text);
int SystemTypeIndex(std::string_view text);
// The empty text for an index outside 0..13.
AnsiString SystemTypeCode(int index);

// Channel and search modulation: "AUTO", "AM", "FM", "NFM", "WFM" in every form.
AnsiString ConvModulation(ConvMode mode, std::string_view text);
int ModulationIndex(std::string_view text);
// The empty text for an index outside 0..4.
AnsiString ModulationText(int index);
AnsiString ModulationList();

// Modulation of trunked systems, tone-out and On-Air clone: "AUTO", "FM", "NFM".
AnsiString ConvModulationAFN(ConvMode mode, std::string_view text);
int ModulationAFNIndex(std::string_view text);
AnsiString ModulationAFNList();

// Channel and search step: texts "AUTO", "5k" ... "100k"; codes in units of 10 Hz, "0" for
// automatic ('C' sends "AUTO" for it).
AnsiString ConvStep(ConvMode mode, std::string_view text);
int StepIndex(std::string_view text);
// The empty text for a negative index; otherwise the code of the index modulo 13.
AnsiString StepCode(int index);
AnsiString StepList();
