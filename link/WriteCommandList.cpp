// The two start operations: the command list of a serial or an On-Air write, the link opened in
// its mode, the progress display prepared and the first command sent.
#include "link/WriteSession.h"

#include "link/CommandLine.h"
#include "model/ConfigValues.h"
#include "model/RadioSystem.h"
#include "model/SystemEntries.h"

// Systems and config.Systems are matched by index, so row i of the one must describe entry i of
// the other. The after callback runs once per chosen system, behind its commands, and adds what
// differs between the two kinds of write.
void TWriteSession::AddChosenSystems(const TKALD_config& config, TStringList& list,
                                    const std::function<void(const AnsiString& systemName)>& after)
{
    if (!WriteSystems) return;
    for (size_t i = 0; i < Systems.size(); ++i) {
        if (!Systems[i].Checked || !Systems[i].Enabled) continue;
        TKALD_system* system = config.Systems.Objects(static_cast<int>(i));
        if (!system) continue;
        const AnsiString& name = config.Systems.Strings(static_cast<int>(i));
        // This changes the caller's configuration although config is const, because Objects gives
        // a pointer to the system.
        system->ScannerName = name;
        // The marker is an entry of the list like the commands, so it also counts towards the
        // progress maximum.
        list.Add("//sys=\"" + name + "\"");
        if (services_.BuildSystemCommands) services_.BuildSystemCommands(*system, list);
        after(name);
    }
}

void TWriteSession::AddLockedOutIds(const TKALD_config& config, const AnsiString& systemName,
                                    TStringList& list)
{
    // The IDs as read out of their entries: a quoted entry field never reaches the scanner.
    for (const AnsiString& id : SystemEntryValues(config.LockedOutTgids, systemName))
        list.Add("LOI," + CommandField("LOI", id.substr(0, 16), services_.AddLog));
}

// With the configuration and one system chosen, the order is MEM, configuration, MEM, the system's
// marker and commands, QGL, the LOI lines, MEM, QSL.
void TWriteSession::BuildSerialList(const TKALD_config& config, TStringList& list)
{
    const bool writeConfig = WriteConfiguration && ConfigurationWritable;
    list.Add("MEM");
    if (writeConfig) {
        if (services_.BuildConfigCommands) services_.BuildConfigCommands(config, list);
        list.Add("MEM");
    }
    AddChosenSystems(config, list, [&](const AnsiString& systemName) {
        if (writeConfig) {
            const std::vector<AnsiString> keys = SystemEntryValues(config.GroupQuickKeys, systemName);
            // Only the first entry for the system is used, cut to ten characters; without an entry
            // no "QGL" is sent.
            if (!keys.empty()) list.Add("QGL," + ConvGroupQuickKeys('C', keys.front().substr(0, 10)));
            AddLockedOutIds(config, systemName, list);
        }
        list.Add("MEM");
    });
    if (writeConfig) list.Add("QSL," + ConvSystemQuickKeys('C', config.SystemQuickKeys));
}

// Unlike the serial list, this one adds the locked-out IDs of each chosen system even when the
// configuration is not written, and it has no "MEM", "QGL" or "QSL".
void TWriteSession::BuildOnAirList(const TKALD_config& config, TStringList& list)
{
    if (WriteConfiguration && ConfigurationWritable && services_.BuildConfigCommands)
        services_.BuildConfigCommands(config, list);
    AddChosenSystems(config, list,
                     [&](const AnsiString& systemName) { AddLockedOutIds(config, systemName, list); });
}

// Resets the state of the previous write before opening the link. The caller may fill CommandList
// only after true; a failed open leaves it null.
bool TWriteSession::OpenWriteLink(bool onAir, const TReplyHandling& handling)
{
    writingOnAir_ = onAir;
    programming_ = false;
    failing_.reset();
    CancelRequested = false;
    CommandList = std::make_unique<TStringList>();
    Handling = handling;
    const int baud = services_.BaudRate ? services_.BaudRate() : 0;
    const AnsiString port = services_.PortName ? services_.PortName() : AnsiString();
    const bool opened = onAir ? onAir_.OpenOnAir(baud, port, Handling)
                              : serial_.OpenPort(baud, port, Handling);
    if (!opened) {
        CommandList.reset();
        return false;
    }
    activeTimeoutMs_ = Handling.TimeoutMs;
    return true;
}

// Needs the finished list, since its size sets the maximum. A failed open returns before this
// call, so Exit is not disabled then.
void TWriteSession::StartProgress(int progressMax)
{
    if (services_.SetExitEnabled) services_.SetExitEnabled(false);
    ProgressMax = progressMax;
    ProgressPosition = 0;
    Changed(events_.ProgressChanged);
    AttemptCount = 0;
}

bool TWriteSession::StartSerialWrite(const TKALD_config& config)
{
    if (!OpenWriteLink(false, SerialWriteHandling())) return false;
    BuildSerialList(config, *CommandList);
    // Set before StartProgress, which reports the progress change, so the display does not show an
    // old percentage.
    PercentText = "(0%)";
    // The extra step is for "MDL", which is sent ahead of the list: 20 entries give a maximum of
    // 21.
    StartProgress(CommandList->Count() + 1);
    Send("MDL", WsModel);
    Status("MDL");
    return true;
}

bool TWriteSession::StartOnAirWrite(const TKALD_config& config)
{
    if (!OpenWriteLink(true, OnAirWriteHandling())) return false;
    BuildOnAirList(config, *CommandList);
    // The opening "oam" frame is not counted, so the maximum is just the size of the list.
    StartProgress(CommandList->Count());
    SendFrame("oam", WsOnAirReady);
    return true;
}
