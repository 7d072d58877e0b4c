/*
 * Turns the keys of the in-memory settings file into KaldSettings fields and back. ReadSettings
 * gives a missing key its default, and WriteSettings clears the file and leaves out several
 * switches that stand at their default, so the two must agree on what a missing key means. Window
 * placements travel beside the settings as plain texts, matched to FormTable by row.
 */
#include "app/Settings.h"

#include "model/ModelTables.h"
#include "platform/core/IniFile.h"

namespace {

int IntOr(const AnsiString& text, int fallback) { return StrToIntDef(text, fallback); }

// Ignores letter case, so "no" and "No" both switch an option off, and other text, even empty,
// leaves it on.
bool IsNo(const AnsiString& text) { return UpperCase(text) == "NO"; }

// A folder read from the file ends with the separator, as the code that appends names expects.
AnsiString AsFolder(AnsiString folder)
{
    // "/data" becomes "/data/". An empty folder stays empty, since adding the separator would turn
    // it into the root folder.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

void ReadSettings(const TMemIniFile& ini, KaldSettings& s, PlacementTexts& placements)
{
    s.PortName = ini.ReadString("COM", "port", "COM1");
    s.BaudRate = IntOr(ini.ReadString("COM", "speed", "0"), 0);
    // A missing speed, a 0 and a text that is no number arrive here as 0. WriteSettings then
    // stores the rate chosen here, not the 0.
    if (s.BaudRate == 0) s.BaudRate = GetMaxBaudRate();
    s.Simulation = ini.ReadString("COM", "simulation", "");
    s.ReplyTimeout = !IsNo(ini.ReadString("COM", "timeout", "Yes"));

    s.AutoLoad = ini.ReadString("DataBase", "AutoLoad", "YES") != "NO";
    s.SystemName = ini.ReadString("DataBase", "SystemName", s.SystemName);
    s.ConfigFolder = AsFolder(ini.ReadString("DataBase", "klc_Path", s.ConfigFolder));
    s.SystemFolder = AsFolder(ini.ReadString("DataBase", "kls_Path", s.SystemFolder));
    // The key's presence counts, not its wording: text under it turns the warning off.
    // WriteSettings writes the key only when the warning is off.
    s.WarnOverwrite = ini.ReadString("DataBase", "warn_overwrite", "").empty();

    s.DBTimeStamp = !IsNo(ini.ReadString("Misc", "DBTimeStamp", "Yes"));
    // One key sets two flags: "Frequent" sets both this one and LogFrequent, while "Yes" sets only
    // this one.
    s.LogEnabled = !ini.ReadString("Misc", "log", "").empty();
    s.LogFrequent = UpperCase(ini.ReadString("Misc", "log", "")) == "FREQUENT";
    // The two defaults differ: a missing key gives 130, a text that is no number gives 0.
    s.StsTimer = IntOr(ini.ReadString("Misc", "STS_timer", "130"), 0);

    s.TransceiverSendTime = IntOr(ini.ReadString("OaP", "TransceiverSendTime", "3"), 3);
    s.TransceiverPauseTime = IntOr(ini.ReadString("OaP", "TransceiverPauseTime", "5"), 5);
    s.TransceiverCutoffTime = IntOr(ini.ReadString("OaP", "TransceiverCutoffTime", "3"), 3);
    // Not read from the file: the field is set to 0 on each read, whatever it held before.
    s.VoxSetupTime = 0;
    s.Preamble1 = IntOr(ini.ReadString("OaP", "Preamble1", "150"), 150);
    s.Preamble2 = IntOr(ini.ReadString("OaP", "Preamble2", "20"), 20);
    s.PCVolume = IntOr(ini.ReadString("OaP", "PCVolume", "50"), 80);

    // Row n of placements belongs to row n of FormTable, here and in WriteSettings, so both must
    // keep the same order and length.
    for (size_t row = 0; row < FormTable.size(); ++row)
        placements[row] = ini.ReadString("Screen", FormTable[row].ScreenKey, "");
}

void WriteSettings(TMemIniFile& ini, const KaldSettings& s, const PlacementTexts& placements)
{
    // Keys that are not written again below are gone after this.
    ini.Clear();
    ini.WriteString("COM", "port", s.PortName);
    ini.WriteString("COM", "speed", IntToStr(s.BaudRate));
    if (!s.ConfigFolder.empty()) ini.WriteString("DataBase", "klc_Path", s.ConfigFolder);
    if (!s.SystemFolder.empty()) ini.WriteString("DataBase", "kls_Path", s.SystemFolder);
    if (!s.WarnOverwrite) ini.WriteString("DataBase", "warn_overwrite", "No");
    if (!s.Simulation.empty()) ini.WriteString("COM", "simulation", s.Simulation);
    if (!s.ReplyTimeout) ini.WriteString("COM", "timeout", "No");
    if (!s.DBTimeStamp) ini.WriteString("Misc", "DBTimeStamp", "No");
    if (s.LogEnabled) ini.WriteString("Misc", "log", s.LogFrequent ? "Frequent" : "Yes");
    if (s.StsTimer != 0) ini.WriteString("Misc", "STS_timer", IntToStr(s.StsTimer));
    // Without on-air programming the OaP section is left out, and the next ReadSettings falls back
    // to its defaults.
    if (HasOnAirProgramming()) {
        ini.WriteString("OaP", "TransceiverSendTime", IntToStr(s.TransceiverSendTime));
        ini.WriteString("OaP", "TransceiverPauseTime", IntToStr(s.TransceiverPauseTime));
        ini.WriteString("OaP", "TransceiverCutoffTime", IntToStr(s.TransceiverCutoffTime));
        ini.WriteString("OaP", "Preamble1", IntToStr(s.Preamble1));
        ini.WriteString("OaP", "Preamble2", IntToStr(s.Preamble2));
        ini.WriteString("OaP", "PCVolume", IntToStr(s.PCVolume));
    }
    for (size_t row = 0; row < FormTable.size(); ++row)
        ini.WriteString("Screen", FormTable[row].ScreenKey, placements[row]);
}
