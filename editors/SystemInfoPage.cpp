/*
 * Turns the stored texts of a system into control values and back. LoadSystemInfoValues maps texts
 * to item indexes and flags and works out from the type which controls are shown;
 * StoreSystemInfoValues converts them back and reports whether a text changed. An index of -1
 * means no item matched, and the store then leaves that text alone.
 */
#include "editors/SystemInfoPage.h"

#include "model/ModelTables.h"
#include "model/SystemValues.h"

namespace {

TStringList SecondsItems(int last)
{
    TStringList items;
    // The list starts at 0 and includes last, so an item's index is its number of seconds.
    for (int i = 0; i <= last; ++i) items.Add(IntToStr(i) + " sec");
    return items;
}

// The item of a stored number of seconds, -1 when it is outside the list; a text that is no
// number selects the first item.
int SecondsItem(std::string_view stored, int last)
{
    int value = 0;
    if (!TryStrToInt(Trim(stored), value)) return 0;
    // With last 255, "30" gives item 30 and "300" gives -1, so the store keeps "300".
    return value >= 0 && value <= last ? value : -1;
}

}  // namespace

bool StoreIfChanged(AnsiString& field, std::string_view text)
{
    if (field == text) return false;
    field = AnsiString(text);
    return true;
}

TStringList HoldTimeItems() { return SecondsItems(255); }
TStringList DelayTimeItems() { return SecondsItems(5); }

TStringList P25ModeItems()
{
    TStringList items;
    for (const char* item : {"Auto", "Manual", "Default"}) items.Add(item);
    return items;
}

TSystemInfoValues LoadSystemInfoValues(const TKALD_system& system)
{
    TSystemInfoValues values;
    values.Name = system.Name;
    if (system.Type == "RACE") {
        values.QuickKeyItems.Add("None");
        values.QuickKey = 0;
        values.QuickKeyEnabled = false;
    } else {
        FillQuickKeyChoices(values.QuickKeyItems);
        values.QuickKey = values.QuickKeyItems.IndexOf(ConvSystemQuickKey('E', system.QuickKey));
    }
    values.Lockout = system.Lockout == "LOCKOUT";
    values.HoldTime = SecondsItem(system.HoldTime, 255);
    values.DelayTime = SecondsItem(system.DelayTime, 5);
    values.DataSkipShown = !system.IsTrunked();
    // Any text but "OFF" counts as on here, while the lockout above needs exactly "LOCKOUT".
    values.DataSkip = system.DataSkip != "OFF";
    values.IdSearchShown = system.IsTrunked() && system.Type != "EDS";
    values.IdScan = system.IdSearch == "SCAN";
    values.P25Shown = ModelHasFeature("P25") && !system.IsEdacs() && system.Type != "LTR" && system.Type != "RACE";
    const TStringList modes = P25ModeItems();
    const AnsiString mode = ConvP25Mode('E', system.P25Mode);
    values.P25Mode = -1;
    for (int i = 0; i < modes.Count(); ++i)
        if (SameText(modes[i], mode)) values.P25Mode = i;
    values.P25Level = Level20Value(system.P25Level);
    return values;
}

bool StoreSystemInfoValues(const TSystemInfoValues& values, TKALD_system& system)
{
    // The |= below evaluates its right side even when changed is already true; a short-circuiting
    // || would skip the later stores.
    bool changed = StoreIfChanged(system.Name, values.Name);
    if (system.Type == "RACE")
        changed |= StoreIfChanged(system.QuickKey, ".");
    else if (values.QuickKey >= 0 && values.QuickKey < values.QuickKeyItems.Count())
        changed |= StoreIfChanged(system.QuickKey, ConvSystemQuickKey('T', values.QuickKeyItems[values.QuickKey]));
    changed |= StoreIfChanged(system.Lockout, values.Lockout ? "LOCKOUT" : "UNLOCKED");
    if (values.HoldTime >= 0) changed |= StoreIfChanged(system.HoldTime, IntToStr(values.HoldTime));
    if (values.DelayTime >= 0) changed |= StoreIfChanged(system.DelayTime, IntToStr(values.DelayTime));
    if (system.IsMotorola()) {
        const TStringList modes = P25ModeItems();
        if (values.P25Mode >= 0 && values.P25Mode < modes.Count())
            changed |= StoreIfChanged(system.P25Mode, ConvP25Mode('T', modes[values.P25Mode]));
        // The level has no empty state, so it is written for these types whatever the mode box
        // shows.
        changed |= StoreIfChanged(system.P25Level, IntToStr(values.P25Level));
    }
    // The setting that does not fit the type gets a fixed text, so an untrunked system read with
    // "SCAN" as its ID search counts as changed on the first store, even with nothing edited.
    if (!system.IsTrunked()) {
        changed |= StoreIfChanged(system.DataSkip, values.DataSkip ? "ON" : "OFF");
        changed |= StoreIfChanged(system.IdSearch, "");
    } else {
        changed |= StoreIfChanged(system.DataSkip, "OFF");
        if (system.Type != "EDS") changed |= StoreIfChanged(system.IdSearch, values.IdScan ? "SCAN" : "SEARCH");
    }
    return changed;
}
