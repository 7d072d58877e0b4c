#pragma once
// The program's settings as the main window keeps them, and how they are read from and
// rewritten to the settings file. The main window holds these fields (TFrm_KALD derives from
// KaldSettings), and the other windows read and write them through Frm_KALD.

#include <array>

#include "app/FormPlacement.h"
#include "platform/core/AnsiString.h"

class TMemIniFile;

struct KaldSettings {
    AnsiString WindowsFamily;
    AnsiString ProductTag;
    AnsiString VersionText;
    AnsiString ProgramFolder;   // ends with "/": the database default, the On-Air sounds
    AnsiString SettingsFolder;  // ends with "/": the settings file and the log
    AnsiString IniFileName;
    int BaudRate = 0;
    AnsiString PortName;
    AnsiString Simulation;
    bool AutoLoad = true;
    AnsiString SystemName;
    AnsiString ConfigFolder;  // empty, or ends with "/"
    AnsiString SystemFolder;  // empty, or ends with "/"
    bool WarnOverwrite = true;
    bool ReplyTimeout = true;
    bool LogEnabled = false;
    bool LogFrequent = false;
    bool DBTimeStamp = true;
    int StsTimer = 0;               // ms; 0 keeps the front panel's own poll interval
    int TransceiverSendTime = 3;    // minutes
    int TransceiverPauseTime = 5;   // seconds
    int TransceiverCutoffTime = 3;  // seconds
    int VoxSetupTime = 0;           // ms
    int PCVolume = 50;              // percent
    int Preamble1 = 150;            // bytes
    int Preamble2 = 20;             // bytes
};

using PlacementTexts = std::array<AnsiString, kFormTableSize>;

// Reads every setting in the file's order with its default and parse rule; the defaults of
// SystemName, ConfigFolder and SystemFolder are the fields' values on entry. A missing key (or
// file) gives the default.
void ReadSettings(const TMemIniFile& ini, KaldSettings& settings, PlacementTexts& placements);
// Clears the file in memory and writes what the rewrite keeps, in its order.
void WriteSettings(TMemIniFile& ini, const KaldSettings& settings, const PlacementTexts& placements);
