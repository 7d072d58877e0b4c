// Loading the configuration to write and checking each of its systems against the model.
#include "link/WriteSession.h"

#include <filesystem>

#include "model/ConfigFile.h"
#include "model/ModelTables.h"
#include "model/Names.h"
#include "model/RadioSystem.h"
#include "model/SystemFile.h"

// Ends in one of three ways. With a record missing, errorText is set and config_ is null; with
// settings not read whole, the configuration stays but WriteConfiguration is turned off; otherwise
// all is kept. In the last two, errorText is empty and each system is checked on its own.
void TWriteSession::LoadConfiguration(const TStringList& lines, AnsiString& errorText)
{
    config_ = std::make_unique<TKALD_config>();
    AnsiString readError;
    ReadConfigFile(*config_, lines, readError);
    errorText.clear();
    // A file cut short would put factory settings and fewer systems into an erased scanner.
    if (const AnsiString missing = MissingConfigRecord(lines, config_->FormatVariant); !missing.empty()) {
        config_.reset();
        Systems.clear();
        errorText = "Configuration file could not be read whole (no " + missing +
                    " record). Nothing is written to the scanner.";
        return;
    }
    // Otherwise the window is shown; what went wrong is listed in it.
    ConfigurationWritable = readError.empty();
    if (!ConfigurationWritable) {
        // Settings that were not read as stored are not sent: the scanner keeps its own.
        AddMessage("Error : Configuration file not read whole, its settings are not written. " +
                       readError,
                   MsgError);
        WriteConfiguration = false;
    }

    int errorCount = 0;
    Systems.clear();
    for (int i = 0; i < config_->Systems.Count(); ++i) {
        const AnsiString name = config_->Systems.Strings(i);
        // Added unchecked and disabled before CheckSystem, which reaches the entry by index and
        // returns early on many errors, leaving both flags false. Systems and config_->Systems
        // share the same index.
        Systems.push_back({name, false, false});
        CheckSystem(i, name, errorCount);
    }
    if (errorCount > 0)
        AddMessage(IntToStr(errorCount) +
                       " system(s) excluded from  configuration because of error.",
                   MsgWarning);
    if (!messages_.empty()) AddMessage("-------------------------", MsgWarning);
    // Taken after the separator, so the count covers it along with the messages of the load.
    loadMessageCount_ = messages_.size();
    Changed(events_.SystemsChanged);
}

// Leaves the entry enabled only when the file exists, reads whole, has a supported type and keeps
// within the model's limits. Each error is listed and counted, and the load goes on with the next
// system.
void TWriteSession::CheckSystem(int index, const AnsiString& name, int& errorCount)
{
    TSystemEntry& entry = Systems[static_cast<size_t>(index)];
    const std::string folder = services_.SystemFolder ? services_.SystemFolder() : std::string();
    const std::string path = DatabaseFilePath(folder, name, ".kls");

    std::error_code ec;
    // The form with an error code does not throw; a path that cannot be looked up is reported as
    // not found.
    if (!std::filesystem::exists(path, ec)) {
        AddMessage("Error : System file \"" + name + "\" not found in Data Base.", MsgError);
        ++errorCount;
        return;
    }
    TStringList lines;
    std::string loadError;
    if (!lines.LoadFromFile(path, &loadError)) {
        AddMessage("Error : System file \"" + name + "\" could not be read. " + loadError,
                   MsgError);
        ++errorCount;
        return;
    }

    auto system = std::make_unique<TKALD_system>();
    AnsiString readError;
    ReadSystemFile(*system, lines, readError);
    // The reference is taken before the move below, after which system no longer holds the object.
    // The configuration gets it before the checks, so even a refused system stays attached and
    // only its flags keep it out.
    TKALD_system& loadedSystem = *system;
    config_->Systems.SetObject(index, std::move(system));
    // Without its system record a file (an empty one, say) would go out as a default system.
    if (readError.empty() && loadedSystem.Type.empty()) readError = "It holds no system record.";
    if (!readError.empty()) {
        // Writing what was read would leave the scanner with a silently shortened system.
        AddMessage("Error : System file \"" + name + "\" could not be read whole. " + readError,
                   MsgError);
        ++errorCount;
        return;
    }

    if (!IsSystemTypeSupported(loadedSystem.Type)) {
        AddMessage("Error : System type not supported by Scanner. System file name=\"" + name +
                       "\" .",
                   MsgError);
        ++errorCount;
        return;
    }

    // The limit checks set this and do not return, so a system with too many groups and too many
    // talk-group IDs gets both messages in one load.
    bool excluded = false;
    const int groups =
        static_cast<int>(loadedSystem.ChannelGroups.size() + loadedSystem.TalkGroups.size());
    // A count equal to the limit passes: with a limit of 20, 20 groups are accepted and 21
    // refused. For "RACE" the groups are measured against the car limit instead.
    if (loadedSystem.Type != "RACE" && groups > MaxGroupsPerSystem()) {
        AddMessage("Error : Too many groups (" + IntToStr(groups) + ") in system \"" +
                       loadedSystem.Name + "\". ",
                   MsgError);
        ++errorCount;
        excluded = true;
    } else if (loadedSystem.Type == "RACE" && groups > MaxCars()) {
        AddMessage("Error : Too many cars (" + IntToStr(groups) + ") in system \"" +
                       loadedSystem.Name + "\". ",
                   MsgError);
        ++errorCount;
        excluded = true;
    }
    // Summed over all talk groups of this one system, as the limit is tested per system and not
    // per group.
    int tgids = 0;
    for (const auto& group : loadedSystem.TalkGroups)
        if (group) tgids += static_cast<int>(group->Tgids.size());
    if (tgids > MaxTgids()) {
        AddMessage("Error : Too many TGID (" + IntToStr(tgids) + ") in system \"" +
                       loadedSystem.Name + "\". ",
                   MsgError);
        ++errorCount;
        excluded = true;
    }
    entry.Checked = !excluded;
    entry.Enabled = !excluded;
}
