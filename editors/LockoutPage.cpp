/*
 * Keeps two check lists, the frequencies and one system's TGIDs, and turns a button press into a
 * TLockoutStep that tells the window what to show next. Load comes first, since it fills the
 * frequencies and ends in Reset. Frequencies stay in the page until Save, while TGID changes go
 * through StoreTgids into the configuration at once. An empty list gets a header item as
 * placeholder, which the searching and storing code passes over.
 */
#include "editors/LockoutPage.h"

#include <algorithm>

#include "editors/NameRules.h"
#include "model/FrequencyCheck.h"
#include "model/SystemEntries.h"
#include "model/ValueText.h"

namespace {

constexpr const char* kNone = "None";
constexpr const char* kNoSystem = "System not selected";

TLockoutStep FocusTo(TLockoutFocus focus, AnsiString message = {})
{
    TLockoutStep step;
    step.Focus = focus;
    step.Message = std::move(message);
    return step;
}

// Headers never match, so a typed text equal to a placeholder is not refused as a duplicate.
int IndexOfEntry(const TCheckListField& list, const AnsiString& text)
{
    for (size_t i = 0; i < list.Items.size(); ++i)
        if (!list.Items[i].Header && list.Items[i].Text == text) return static_cast<int>(i);
    return -1;
}

// An entry that is there already: selected and scrolled to the top, and refused.
TLockoutStep Existing(TCheckListField& list, int index, const char* message, TLockoutFocus focus)
{
    list.ItemIndex = index;
    TLockoutStep step = FocusTo(focus, message);
    step.TopIndex = index;
    return step;
}

// A new entry replaces a header in first place, goes last and becomes the last visible row.
TLockoutStep Append(TCheckListField& list, const AnsiString& text, int visibleRows, TLockoutFocus focus)
{
    if (!list.Items.empty() && list.Items.front().Header) list.Items.erase(list.Items.begin());
    list.Add(text);
    const int index = static_cast<int>(list.Items.size()) - 1;
    list.ItemIndex = index;
    TLockoutStep step = FocusTo(focus);
    // With 10 visible rows and the new entry at index 14 the top becomes 14 - 10 + 1 = 5, so rows
    // 5 to 14 show. A list that fits stays at 0, and a row count below 1 counts as 1.
    step.TopIndex = std::max(0, index - std::max(visibleRows, 1) + 1);
    return step;
}

void DeleteTicked(TCheckListField& list, int& modified)
{
    // Runs from the end because an erase shifts only the items behind it, which have been looked
    // at already.
    for (size_t i = list.Items.size(); i-- > 0;) {
        if (!list.Items[i].Checked) continue;
        list.Items.erase(list.Items.begin() + static_cast<std::ptrdiff_t>(i));
        modified = 1;
    }
    if (list.Items.empty()) list.Add(kNone, true);
    if (list.ItemIndex >= static_cast<int>(list.Items.size())) list.ItemIndex = -1;
}

}  // namespace

void TLockoutPage::Load(const TKALD_config& config)
{
    Frequencies.Clear();
    for (const AnsiString& entry : config.LockedOutFrequencies) Frequencies.Add(ConvFrequency('E', entry));
    if (Frequencies.Items.empty()) Frequencies.Add(kNone, true);
    Reset(config);
}

void TLockoutPage::Reset(const TKALD_config& config)
{
    FrequencyText.clear();
    TgidText.clear();
    System.Items.Clear();
    // The empty entry at index 0 stands for no system, so system i of the configuration sits at i
    // + 1 and ChosenSystem takes index 0 as none.
    System.Items.Add("");
    for (int i = 0; i < config.Systems.Count(); ++i) System.Items.Add(config.Systems[i]);
    System.ItemIndex = 0;
    Tgids.Clear();
    Tgids.Add(kNoSystem, true);
}

void TLockoutPage::Save(TKALD_config& config) const
{
    TStringList& list = config.LockedOutFrequencies;
    TStringList saved = list;
    saved.Clear();
    for (const TCheckListItem& item : Frequencies.Items) {
        if (item.Header || Trim(item.Text).empty()) continue;
        saved.Add(StoredFrequency(item.Text));
    }
    // Assigned only on a difference, so an unchanged page leaves the stored list alone.
    if (!(saved == list)) list = saved;
}

bool TLockoutPage::ChosenSystem(AnsiString& name) const
{
    if (System.ItemIndex <= 0 || System.ItemIndex >= System.Items.Count()) return false;
    name = System.Items[System.ItemIndex];
    return true;
}

TLockoutStep TLockoutPage::AddFrequency(int& modified, int visibleRows)
{
    // Blank text only returns the focus, without a message. The duplicate search below uses the
    // checked text, not the typed one, and modified is set only once both tests have passed.
    if (Trim(FrequencyText).empty()) return FocusTo(TLockoutFocus::FrequencyEdit);
    AnsiString error;
    const AnsiString frequency = CheckFrequencyStep("CNV", FrequencyText, error, -2);
    if (!error.empty()) return FocusTo(TLockoutFocus::FrequencyEdit, error);
    if (const int existing = IndexOfEntry(Frequencies, frequency); existing >= 0)
        return Existing(Frequencies, existing, "Frequency already exists", TLockoutFocus::FrequencyEdit);
    modified = 1;
    return Append(Frequencies, frequency, visibleRows, TLockoutFocus::FrequencyEdit);
}

TLockoutStep TLockoutPage::AddTgid(TKALD_config& config, int& modified, int visibleRows, bool fitsText)
{
    AnsiString system;
    if (!ChosenSystem(system)) return FocusTo(TLockoutFocus::SystemList);
    const AnsiString typed = Trim(TgidText);
    if (typed.empty()) return FocusTo(TLockoutFocus::TgidEdit);
    // The ID goes into the file and the "LOI" command as one field: no blank, comma or quote.
    AnsiString error;
    const AnsiString tgid = CheckTypedTgid(typed, fitsText, error);
    if (!error.empty()) return FocusTo(TLockoutFocus::TgidEdit, error);
    if (const int existing = IndexOfEntry(Tgids, tgid); existing >= 0)
        return Existing(Tgids, existing, "TGID already exists", TLockoutFocus::TgidEdit);
    modified = 1;
    // Append must come first, as StoreTgids writes out what Tgids lists.
    const TLockoutStep step = Append(Tgids, tgid, visibleRows, TLockoutFocus::TgidEdit);
    StoreTgids(config);
    return step;
}

void TLockoutPage::ChooseSystem(const TKALD_config& config)
{
    Tgids.Clear();
    AnsiString system;
    if (!ChosenSystem(system)) {
        Tgids.Add(kNoSystem, true);
        return;
    }
    for (const AnsiString& tgid : SystemEntryValues(config.LockedOutTgids, system)) Tgids.Add(tgid);
    if (Tgids.Items.empty()) Tgids.Add(kNone, true);
}

void TLockoutPage::StoreTgids(TKALD_config& config) const
{
    AnsiString system;
    if (!ChosenSystem(system)) return;
    // Old entries go first, so a TGID taken off the list disappears and the kept ones are not
    // doubled. With only a header listed the system ends up with no entries.
    DeleteSystemEntries(config.LockedOutTgids, system);
    for (const TCheckListItem& item : Tgids.Items) {
        const AnsiString tgid = Trim(item.Text);
        if (!item.Header && !tgid.empty()) config.LockedOutTgids.Add(SystemEntry(system, tgid));
    }
}

void TLockoutPage::DeleteTickedFrequencies(int& modified) { DeleteTicked(Frequencies, modified); }

TLockoutStep TLockoutPage::DeleteTickedTgids(TKALD_config& config, int& modified)
{
    // Index 0 passes this test, but StoreTgids then finds no chosen system and writes nothing.
    if (System.ItemIndex < 0) return FocusTo(TLockoutFocus::SystemList);
    DeleteTicked(Tgids, modified);
    StoreTgids(config);
    return {};
}
