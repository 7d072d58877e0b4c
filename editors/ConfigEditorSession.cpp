/*
 * Runs the life of one open configuration: Open or New creates it and loads the pages, the pages
 * hold the edits, and SavePages gathers them back before the host sees the result. Modified
 * travels through the page saves as a running mark of change and returns to 0 after a successful
 * save. Config is null before the first open and after a completed close, so most steps test it
 * first.
 */
#include "editors/ConfigEditorSession.h"

#include "editors/EditorHost.h"
#include "model/ConfigFile.h"
#include "model/ConfigReport.h"

TConfigEditorPages::TConfigEditorPages(const TConfigGrids& grids)
    : Broadcast(grids.BroadcastBands),
      Service(grids.Service),
      Custom(grids.Custom),
      Weather(grids.Weather),
      ToneOut(grids.ToneOut),
      QuickKeys(grids.SystemKeys, grids.GroupKeys)
{
}

void TConfigEditorPages::LoadAll(const TKALD_config& config, const TStringList& databaseSystems)
{
    General.Load(config);
    Broadcast.Load(config);
    Lockout.Load(config);
    CloseCall.Load(config);
    Service.Load(config);
    Custom.Load(config);
    Weather.Load(config);
    ToneOut.Load(config);
    Systems.Load(config, databaseSystems);
    Misc.Load(config);
    QuickKeys.Load(config);
}

// The lock-out, Systems and quick key pages are saved without the modified mark, so this call does
// not record changes made on them.
void TConfigEditorPages::SaveAll(TKALD_config& config, int& modified)
{
    General.Save(config, modified);
    Broadcast.Save(config, modified);
    Lockout.Save(config);
    CloseCall.Save(config, modified);
    Service.Save(config, modified);
    Custom.Save(config, modified);
    Weather.Save(config, modified);
    ToneOut.Save(config, modified);
    Systems.Save(config);
    Misc.Save(config, modified);
    QuickKeys.Save(config);
}

void CopyConfig(const TKALD_config& from, TKALD_config& to)
{
    // Covers the single settings only; the variant and the lists are not reached by this visit and
    // are copied one by one below. A new list in the configuration needs its own line here.
    ForEachSetting(to, from, [](AnsiString& field, const AnsiString& value) { field = value; });
    to.FormatVariant = from.FormatVariant;
    to.LockedOutFrequencies = from.LockedOutFrequencies;
    to.LockedOutTgids = from.LockedOutTgids;
    to.ScannerLockouts = from.ScannerLockouts;
    to.GroupQuickKeys = from.GroupQuickKeys;
    // Add appends, so the target is emptied first; otherwise names it already held would stay in
    // front of the copied ones.
    to.Systems.Clear();
    for (int i = 0; i < from.Systems.Count(); ++i) to.Systems.Add(from.Systems[i]);
}

TConfigEditorSession::TConfigEditorSession(const TConfigGrids& grids, TConfigEditorPrompts& prompts)
    : Pages(grids), prompts_(prompts)
{
}

void TConfigEditorSession::Start(const AnsiString& name)
{
    ConfigName = name;
    Config = std::make_unique<TKALD_config>();
}

void TConfigEditorSession::Open(const AnsiString& name, const TStringList* lines)
{
    Modified = 0;
    Start(name);
    // Records the reader does not know are skipped and bad values take their defaults.
    AnsiString error;
    // A null pointer skips the reading, and the configuration then consists of defaults alone.
    // ApplyDefaults runs after the reader and before the pages load, so the pages show the
    // completed values.
    if (lines) ReadConfigFile(*Config, *lines, error);
    Config->ApplyDefaults();
    Pages.LoadAll(*Config, DatabaseSystems());
}

void TConfigEditorSession::New(const AnsiString& name)
{
    // Starts at 1 so that Close reports even an untouched new configuration to the host as
    // modified.
    Modified = 1;
    Start(name);
    Config->ApplyDefaults();
    Pages.LoadAll(*Config, DatabaseSystems());
}

void TConfigEditorSession::SavePages()
{
    if (Config) Pages.SaveAll(*Config, Modified);
}

bool TConfigEditorSession::CheckCustomRanges()
{
    // The page supplies the test and the questions; the two callbacks let it bring itself to the
    // front and ask without knowing the window.
    return Pages.Custom.CheckRanges([this] { prompts_.ShowPage(kPageCustom); },
                                    [this](const AnsiString& text) { return prompts_.AskYesNoCancel(text); });
}

bool TConfigEditorSession::BeforePageChange(int leaving)
{
    if (leaving == kPageCustom && !CheckCustomRanges()) return false;
    // Stores the list of systems at once, so Config already holds it when another page is entered.
    if (leaving == kPageSystems && Config) Pages.Systems.Save(*Config);
    return true;
}

void TConfigEditorSession::PageEntered(int page)
{
    if (!Config) return;
    if (page != kPageSystems) RefreshSystemLists();
    if (page == kPageQuickKeys) Pages.QuickKeys.Reset(*Config);
    if (page == kPageLockouts) Pages.Lockout.Reset(*Config);
}

bool TConfigEditorSession::Save()
{
    TEditorHost* host = CurrentEditorHost();
    if (!Config || !host) return false;
    SavePages();
    // The pages are already in Config by now, so a refusal by the host leaves them there and only
    // keeps Modified as it was.
    if (!host->AskSaveConfig(ConfigName, Config.get())) return false;
    Modified = 0;
    return true;
}

void TConfigEditorSession::ReportLines(TStringList& lines)
{
    if (!Config) return;
    // The pages are saved into a copy so that a report does not alter Config. The session's own
    // Modified is still passed, so unsaved edits found on the way can be marked there.
    TKALD_config copy;
    CopyConfig(*Config, copy);
    Pages.SaveAll(copy, Modified);
    lines.Add("Configuration Name = " + ConfigName);
    lines.Add("");
    ConfigSectionIndexes sections{};
    BuildConfigReport(copy, lines, sections);
    lines.Add("");
    lines.Add("Systems");
    for (int i = 0; i < copy.Systems.Count(); ++i) lines.Add("\t" + copy.Systems[i]);
}

void TConfigEditorSession::Print()
{
    TEditorHost* host = CurrentEditorHost();
    if (!Config || !host) return;
    TStringList lines;
    ReportLines(lines);
    host->PrintLines(lines);
}

bool TConfigEditorSession::Close()
{
    // Both tests come before anything is stored, so a refused field or range leaves Config
    // untouched and the editor open.
    if (InputValid != 1 || !CheckCustomRanges()) return false;
    SavePages();
    TEditorHost* host = CurrentEditorHost();
    // The host receives the configuration while it still exists and may refuse, which keeps the
    // editor open. Only after that is it released, so a pointer from Config.get() must not be used
    // past this close. Without a host it is released without asking.
    if (Config && host && !host->CloseConfigEditor(ConfigName, Config.get(), Modified != 0)) return false;
    Config.reset();
    return true;
}

TStringList TConfigEditorSession::DatabaseSystems() const
{
    TStringList names;
    // Without a host the list stays empty.
    if (TEditorHost* host = CurrentEditorHost()) host->SystemDatabaseFolder().List(names);
    return names;
}

void TConfigEditorSession::RefreshSystemLists() { Pages.Systems.Refresh(DatabaseSystems()); }
