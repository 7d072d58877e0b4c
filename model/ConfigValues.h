#pragma once
// Converters of the values that only a scanner configuration carries, and the tables of its
// service searches and broadcast bands.
//
// Every converter takes the mode letter of the wanted output form ('T' stored, 'D' file, 'C'
// scanner command, 'E' editor, 'S' short editor, 'V' and 'P' report) and a text in any known
// form; it never fails, and input it does not know gives the value's default.

#include <string_view>

#include "model/ValueText.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

// Quick-key states: "1" active, "0" and "2" (the scanner's form) inactive.
AnsiString ConvQuickKeyState(ConvMode mode, std::string_view text);
// Ten states; missing positions become "0", and mode 'C' turns a "0" of the input into "2".
AnsiString ConvGroupQuickKeys(ConvMode mode, std::string_view text);
// The 100 states as ten groups of ten separated by commas (109 characters).
AnsiString ConvSystemQuickKeys(ConvMode mode, std::string_view text);

AnsiString ConvPriorityMode(ConvMode mode, std::string_view text);
int PriorityModeIndex(std::string_view text);

AnsiString ConvBacklight(ConvMode mode, std::string_view text);
int BacklightIndex(std::string_view text);
AnsiString BacklightCode(int index);

// The close-call alert.
AnsiString ConvAlertOverride(ConvMode mode, std::string_view text);
int AlertOverrideIndex(std::string_view text);
AnsiString AlertOverrideText(int index);

// A delay of 0 to 5 seconds or infinite (6), default 2.
int DelayInfiniteValue(std::string_view text);
AnsiString ConvDelayInfinite(ConvMode mode, std::string_view text);
AnsiString DelayInfinitePickList(ConvMode mode);

// The close-call pause.
AnsiString ConvPause(ConvMode mode, std::string_view text);
void FillPauseList(TStringList& list);

AnsiString ConvSeconds255(ConvMode mode, std::string_view text);
AnsiString ConvLevel9Off(ConvMode mode, std::string_view text);
AnsiString ConvLevel15Auto(ConvMode mode, std::string_view text);
AnsiString ConvKeyBeep(ConvMode mode, std::string_view text);
AnsiString ConvSquelch(ConvMode mode, std::string_view text);
AnsiString ConvVolume(ConvMode mode, std::string_view text);
// The mode is not used; the trimmed text within minimum..maximum, else the default.
AnsiString ClampIntText(ConvMode mode, std::string_view text, int minimum, int maximum,
                        int defaultValue);

// Tone-out frequencies: 0, or 250 to 3500 Hz with one decimal. The stored form counts tenths of
// a hertz in five digits. errorText is empty on success, else the reason and the result is empty.
AnsiString ToneOutFrequency(ConvMode mode, std::string_view text, AnsiString& errorText);
AnsiString ConvToneOutFrequency(ConvMode mode, std::string_view text, std::string_view fallback);

// Service searches. A configuration keeps 14 slots; slot 0 is "Public Safety" (or "Police").
int ServiceTypeValue(std::string_view name);
AnsiString ServiceTypeName(int slot);
AnsiString ServiceNumberText(int slot);
int ServiceIndexForModel(int index);
int ServiceSlotForModel(int row);

// Broadcast bands of the configuration report.
AnsiString BroadcastBandName(int index);
AnsiString BandCaption(int index);
