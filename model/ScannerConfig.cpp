/*
 * Manages the contents of a scanner configuration: the numbering of its records, the list of its
 * systems, emptying it and filling in defaults. TSystemNameList keeps names and systems in two
 * lists that belong together by index, so each change of length must reach both. Clear empties
 * every setting and sets up how the text lists sort and compare. ApplyDefaults builds a second
 * configuration, has FillDefaults write the default texts into it, and then walks both with
 * ForEachSetting to fill the gaps.
 */
#include "model/ScannerConfig.h"

#include <algorithm>

#include "model/ConfigValues.h"
#include "model/ModelTables.h"
#include "model/RadioSystem.h"
#include "model/ValueText.h"

// Adding 9 steps back by one modulo 10: index 1 gives slot 0 and index 0 gives slot 9. The second
// "+ 10) % 10" is for negative input, since the C++ remainder keeps the sign: -12 gives -3, then
// 7.
int SlotOfIndex(int index) { return ((index + 9) % 10 + 10) % 10; }

// The inverse of SlotOfIndex for 0 to 9: slot 0 gives 1 and slot 9 gives 0.
int IndexOfSlot(int slot) { return ((slot + 1) % 10 + 10) % 10; }

// The names must stay unsorted and accept duplicates. A sorted insert or a dropped duplicate would
// put names_ out of step with systems_, which is always extended at its end.
TSystemNameList::TSystemNameList()
{
    names_.SetSorted(false);
    names_.SetCaseSensitive(false);
    names_.SetDuplicates(TDuplicates::dupAccept);
}

// Defined here, where TKALD_system is a complete type; the header only declares it, and a
// unique_ptr cannot delete an incomplete type.
TSystemNameList::~TSystemNameList() { Clear(); }

TSystemNameList::TSystemNameList(TSystemNameList&&) noexcept = default;

TSystemNameList& TSystemNameList::operator=(TSystemNameList&& other) noexcept
{
    // Without this test a self-move would clear the very systems it is about to take over.
    if (this != &other) {
        Clear();
        names_ = std::move(other.names_);
        systems_ = std::move(other.systems_);
    }
    return *this;
}

// The pointer is only lent: it ends when the line is deleted, cleared or given another system.
TKALD_system* TSystemNameList::Objects(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return systems_[static_cast<size_t>(index)].get();
}

// Stores a null system with the name, so that both lists grow by one.
int TSystemNameList::Add(AnsiString name) { return AddObject(std::move(name), nullptr); }

int TSystemNameList::AddObject(AnsiString name, std::unique_ptr<TKALD_system> system)
{
    names_.Add(std::move(name));
    systems_.push_back(std::move(system));
    return Count() - 1;
}

void TSystemNameList::SetObject(int index, std::unique_ptr<TKALD_system> system)
{
    // When the index is out of range, the system passed in is freed on return, as this call
    // already owns it.
    if (index < 0 || index >= Count()) return;
    systems_[static_cast<size_t>(index)] = std::move(system);
}

void TSystemNameList::SetName(int index, AnsiString name)
{
    if (index < 0 || index >= Count()) return;
    names_.SetString(index, std::move(name));
}

// Frees the attached system too, and every later line moves down by one index.
void TSystemNameList::Delete(int index)
{
    if (index < 0 || index >= Count()) return;
    names_.Delete(index);
    systems_.erase(systems_.begin() + index);
}

// Systems are popped one by one because vector::clear does not promise an order of destruction.
void TSystemNameList::Clear()
{
    while (!systems_.empty()) systems_.pop_back();
    names_.Clear();
}

TKALD_config::TKALD_config() { Clear(); }

TKALD_config::~TKALD_config() { FreeLists(); }

void TKALD_config::SetIfEmpty(AnsiString& field, const AnsiString& value)
{
    if (field.empty()) field = value;
}

void TKALD_config::Clear()
{
    FormatVariant = ModelRecordVariant();
    for (TStringList* list : {&LockedOutFrequencies, &LockedOutTgids, &GroupQuickKeys}) {
        // Emptied before the compare and sort settings change, so that these never meet old
        // entries.
        list->Clear();
        list->SetCaseSensitive(true);
        list->SetDuplicates(TDuplicates::dupIgnore);
        list->SetSorted(true);
    }
    ScannerLockouts.Clear();
    ScannerLockouts.SetSorted(false);
    ScannerLockouts.SetCaseSensitive(false);
    Systems.Clear();
    // Empty every setting by visiting it against itself.
    ForEachSetting(*this, *this, [](AnsiString& field, AnsiString&) { field.clear(); });
}

void TKALD_config::FreeLists()
{
    Systems.Clear();
    LockedOutFrequencies.Clear();
    LockedOutTgids.Clear();
    ScannerLockouts.Clear();
    GroupQuickKeys.Clear();
}

namespace {

struct FrequencyPair {
    const char* lower;
    const char* upper;
};

// Row k belongs to slot k, not to index k: the last row is for the record with Index "0".
constexpr FrequencyPair kCustomSearchLimits[kCustomSearchCount] = {
    {"00250000", "00279950"}, {"00280000", "00296800"}, {"00297000", "00499900"},
    {"00500000", "00540000"}, {"01370000", "01439875"}, {"01440000", "01479950"},
    {"04060000", "04199875"}, {"04200000", "04499875"}, {"04500000", "04699875"},
    {"08060000", "09560000"},
};

// Values go by position in the struct, so a field inserted there needs its value at the same place
// here. The empty one is PagerScreen.
const GeneralSearchSettings kGeneralSearchDefaults = {
    "AUTO", "AUTO", "OFF", "2", "OFF", "OFF", "", "OFF", "100", "AUTO", "8",
};

const CloseCallSettings kCloseCallDefaults = {
    "OFF", "ON", "BEEP+LIGHT", "1", "AUTO", "3", {"ON", "ON", "ON", "ON", "ON", "ON", "ON", "ON"},
};

// Index, Name and the limits come per slot.
const CustomSearchRange kCustomSearchDefaults = {
    "", "", "", "", "AUTO", "AUTO", "OFF", "2", "OFF", "LOCKOUT", "2", "OFF", "AUTO", "8",
};

const WeatherSettings kWeatherDefaults = {"OFF", "2", "OFF"};

// Name comes from the service table.
const SvcSrch kServiceSearchDefaults = {"", "LOCKOUT", "2", "2", "OFF"};

// Index, Name and Frequency come per slot; the reserved fields have no default.
const ToneOut kToneOutDefaults = {
    "", "", "", "FM", "OFF", "2", "OFF", "AUTO", "1000.0", "", "2000.0", "", "",
};

// The defaults of every setting, as a configuration; the empty text means "no default".
void FillDefaults(TKALD_config& d)
{
    // Expects a freshly constructed configuration. Settings not named below, such as MemoryUsed
    // and P25Value, stay empty and so have no default.
    d.Model = "N/A";
    d.FirmwareVersion = "N/A";
    d.GeneralSearch = kGeneralSearchDefaults;
    d.BroadcastScreen1.fill("OFF");
    // Only the first entry depends on the model; the fill before it has set the others to "OFF".
    d.BroadcastScreen1[0] = ModelIndex() == 4 ? "OFF" : "ON";
    d.BroadcastScreen2.fill("OFF");
    for (int k = 0; k < kBroadcastBandCount; ++k) {
        BandDef& band = d.BroadcastBands[static_cast<size_t>(k)];
        band.Index = IntToStr(IndexOfSlot(k));
        band.LowerLimit = "00000000";
        band.UpperLimit = "00000000";
    }
    d.CloseCall = kCloseCallDefaults;
    d.CustomSearchStatus.fill("ON");
    for (int k = 0; k < kCustomSearchCount; ++k) {
        CustomSearchRange& range = d.CustomSearches[static_cast<size_t>(k)];
        // Copies the whole record, so the values of the slot must follow it. Slot 9 ends up with
        // Index "0", Name "Custom 10" and the limits "08060000" and "09560000".
        range = kCustomSearchDefaults;
        range.Index = IntToStr(IndexOfSlot(k));
        range.Name = "Custom " + IntToStr(k + 1);
        range.LowerLimit = kCustomSearchLimits[k].lower;
        range.UpperLimit = kCustomSearchLimits[k].upper;
    }
    d.Weather = kWeatherDefaults;
    for (int m = 0; m < kSameGroupCount; ++m) {
        SameGroup& group = d.SameGroups[static_cast<size_t>(m)];
        // These groups are numbered straight from 1 to 5 and do not use the slot pair.
        group.Index = IntToStr(m + 1);
        group.Name = "SAME " + IntToStr(m + 1);
        group.Fips.fill("---");
    }
    for (int i = 0; i < kServiceSearchCount; ++i) {
        SvcSrch& service = d.ServiceSearches[static_cast<size_t>(i)];
        service = kServiceSearchDefaults;
        service.Name = ServiceTypeName(i);
    }
    for (int c = 0; c < kToneOutCount; ++c) {
        ToneOut& tone = d.ToneOuts[static_cast<size_t>(c)];
        tone = kToneOutDefaults;
        tone.Index = IntToStr(IndexOfSlot(c));
        tone.Name = "Tone-Out " + IntToStr(c + 1);
        // Runs from "137.0000" in slot 0 to "146.0000" in slot 9, the slot with Index "0".
        tone.Frequency = IntToStr(137 + c) + ".0000";
    }
    for (int line = 0; line < kOpeningMessageLines; ++line)
        d.OpeningMessage[static_cast<size_t>(line)] = GetDefaultOpeningLine(line);
    d.PriorityMode = "OFF";
    d.KeyBeep = "AUTO";
    d.Contrast = "8";
    d.Backlight = "10";
    d.Agc = {"OFF", "OFF"};
    d.BatterySave = "ON";
    d.Volume = "8";
    d.Squelch = "4";
    d.BarAntenna = "ON";
    d.OnAirCloneFrequency = ConvFrequency('T', "151.82");
    d.OnAirCloneModulation = "AUTO";
    // One '1' for each key from 0 to the maximum, so a maximum of 99 gives 100 characters. The
    // clamp to 0 keeps a negative count from turning into a huge size_t.
    d.SystemQuickKeys = AnsiString(static_cast<size_t>(std::max(GetMaxQuickKey() + 1, 0)), '1');
}

}  // namespace

void TKALD_config::ApplyDefaults()
{
    TKALD_config defaults;
    FillDefaults(defaults);
    // Works field by field, so a half-filled record is completed: a custom search range with only
    // a lower limit receives the default upper limit of its slot. Where the default is empty too,
    // the field stays empty.
    ForEachSetting(*this, defaults, [](AnsiString& field, const AnsiString& value) {
        SetIfEmpty(field, value);
    });
}
