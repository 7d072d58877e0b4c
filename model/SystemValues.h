#pragma once
// Converters of the values that a radio system, its groups, channels and talk-group IDs carry
// (several also serve the searches and alerts of a configuration).
//
// Every converter takes the mode letter of the wanted output form ('T' stored, 'D' file, 'C'
// scanner command, 'E' editor, 'S' short editor, 'V' and 'P' report) and a text in any known
// form; it never fails, and input it does not know gives the value's default.

#include <string_view>

#include "model/ValueTable.h"
#include "model/ValueText.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

// Quick keys. A system quick key outside the model's range, and a group quick key that is not
// 0 to 9, means no key: "None" in editor and report texts, "." elsewhere.
AnsiString ConvSystemQuickKey(ConvMode mode, std::string_view text);
AnsiString ConvGroupQuickKey(ConvMode mode, std::string_view text);

// Hold time, 0 to 255 seconds, default 5.
int HoldTimeValue(std::string_view text);
AnsiString ConvHoldTime(ConvMode mode, std::string_view text);
// Comma text of the 256 quoted values, beginning with a comma.
AnsiString HoldTimePickList(ConvMode mode);

// Delay time, 0 to 5 seconds, default 2.
int DelayTimeValue(std::string_view text);
AnsiString ConvDelayTime(ConvMode mode, std::string_view text);
AnsiString DelayTimePickList(ConvMode mode);

// Emergency alert pattern 0 to 9 (0 off) and level 1 to 15 (0 automatic).
AnsiString ConvEmergencyAlertMode(ConvMode mode, std::string_view text);
AnsiString ConvEmergencyAlertLevel(ConvMode mode, std::string_view text);

// APCO P25 threshold: a mode and a level 0 to 20 (default 8).
AnsiString ConvP25Mode(ConvMode mode, std::string_view text);
AnsiString ConvLevel20(ConvMode mode, std::string_view text);
int Level20Value(std::string_view text);

// The threshold pick list: "AUTO", "DEFAULT", "0" ... "20"; item index 0 automatic, 1 default,
// level + 2 for a manual level.
void FillP25LevelList(TStringList& list);
AnsiString P25LevelList();
int P25LevelIndex(std::string_view modeText, std::string_view levelText);
AnsiString P25LevelText(std::string_view modeText, std::string_view levelText);
int P25LevelIndexOfText(std::string_view itemText);
// The mode text is always written; the level text only for a manual level.
void P25LevelFromIndex(ConvMode mode, int index, AnsiString& modeText, AnsiString& levelText);
void SplitP25Level(ConvMode mode, std::string_view itemText, AnsiString& modeText,
                   AnsiString& levelText);

// Trunking options.
AnsiString ConvIdScanSearch(ConvMode mode, std::string_view text);
AnsiString ConvTalkGroupFormat(ConvMode mode, std::string_view text);
AnsiString ConvICall(ConvMode mode, std::string_view text);
AnsiString ConvDefaultMode(ConvMode mode, std::string_view text);

// Motorola fleet map: the preset and the size code of a block.
AnsiString ConvFleetMapPreset(ConvMode mode, std::string_view text);
AnsiString ConvSizeCode(ConvMode mode, std::string_view text);

// Motorola band plan step. The system type is taken by every caller and changes nothing.
AnsiString ConvBandPlanStep(ConvMode mode, std::string_view text, std::string_view systemType);
int BandPlanStepIndex(std::string_view text);
AnsiString BandPlanStepText(int index);

// CTCSS and DCS tones.
AnsiString ConvTone(ConvMode mode, std::string_view text);
// The tone table, built once from the CTCSS and DCS lists: short texts, command codes, editor
// texts.
const ValueTable& ToneTable();
// "CTCSS" gives the tones as "67.0Hz", ...; "DCS" the codes "023", ...; other kinds nothing.
AnsiString TonePickList(std::string_view kind);

// Alert pattern 0 to 9 (0 off) and level 0 to 15 (0 automatic) of channels and talk-group IDs.
AnsiString ConvAlertPattern(ConvMode mode, std::string_view text);
AnsiString ConvAlertLevel(ConvMode mode, std::string_view text);
AnsiString AlertPatternList();
AnsiString AlertLevelList();
