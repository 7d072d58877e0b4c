#pragma once
// One scanner configuration: the scanner's global settings as value texts, the lock-out lists,
// the quick keys and the ordered systems that belong to it.
//
// Every setting is held in one of the forms its converter accepts; the empty text means "not
// set". The configuration owns its lists and every TKALD_system attached to Systems.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

class TKALD_system;

struct GeneralSearchSettings {
    AnsiString Step;
    AnsiString Modulation;
    AnsiString Attenuator;
    AnsiString DelayTime;
    AnsiString DataSkip;
    AnsiString CtcssDcsSearch;
    AnsiString PagerScreen;  // second copy of BroadcastScreen1[0]; no default of its own
    AnsiString RepeaterFind;
    AnsiString MaxAutoStore;
    AnsiString P25ThresholdMode;
    AnsiString P25ThresholdLevel;
    bool operator==(const GeneralSearchSettings&) const = default;
};

struct BandDef {
    AnsiString Index;
    AnsiString LowerLimit;
    AnsiString UpperLimit;
    bool operator==(const BandDef&) const = default;
};

constexpr int kCloseCallBandCount = 8;  // VHF LOW1, VHF LOW2, AIR, VHF HIGH1, VHF HIGH2, UHF1, UHF2, 800+

struct CloseCallSettings {
    AnsiString Enabled;
    AnsiString Override;
    AnsiString AlertMode;  // "NONE", "BEEP", "LIGHT" or "BEEP+LIGHT"
    AnsiString BeepPattern;
    AnsiString BeepLevel;
    AnsiString Pause;
    std::array<AnsiString, kCloseCallBandCount> Bands;
    bool operator==(const CloseCallSettings&) const = default;
};

struct CustomSearchRange {
    AnsiString Index;
    AnsiString Name;
    AnsiString LowerLimit;
    AnsiString UpperLimit;
    AnsiString Step;
    AnsiString Modulation;
    AnsiString Attenuator;
    AnsiString DelayTime;
    AnsiString DataSkip;
    AnsiString SearchWithScan;  // "LOCKOUT" keeps the range out of search with scan
    AnsiString HoldTime;
    AnsiString CChannelOnly;
    AnsiString P25ThresholdMode;
    AnsiString P25ThresholdLevel;
    bool operator==(const CustomSearchRange&) const = default;
};

struct WeatherSettings {
    AnsiString Priority;
    AnsiString DelayTime;
    AnsiString Attenuator;
    bool operator==(const WeatherSettings&) const = default;
};

constexpr int kFipsPerGroup = 8;

struct SameGroup {
    AnsiString Index;
    AnsiString Name;
    std::array<AnsiString, kFipsPerGroup> Fips;  // six digits, or "---" for none
    bool operator==(const SameGroup&) const = default;
};

struct SvcSrch {
    AnsiString Name;
    AnsiString Lockout;
    AnsiString HoldTime;
    AnsiString DelayTime;
    AnsiString Attenuator;
    bool operator==(const SvcSrch&) const = default;
};

struct ToneOut {
    AnsiString Index;
    AnsiString Name;
    AnsiString Frequency;
    AnsiString Modulation;
    AnsiString Attenuator;
    AnsiString DelayTime;
    AnsiString BeepPattern;
    AnsiString BeepLevel;
    AnsiString ToneA;
    AnsiString Reserved1;  // the reserved fields only travel through the file unchanged
    AnsiString ToneB;
    AnsiString Reserved2;
    AnsiString Reserved3;
    bool operator==(const ToneOut&) const = default;
};

struct AgcSettings {
    AnsiString Analog;
    AnsiString Digital;
    bool operator==(const AgcSettings&) const = default;
};

constexpr int kBroadcastScreen1Count = 6;  // Pager, FM, UHF TV, VHF TV, NOAA WX, AM
constexpr int kBroadcastScreen2Count = 10;
constexpr int kBroadcastBandCount = 10;
constexpr int kCustomSearchCount = 10;
constexpr int kSameGroupCount = 5;
constexpr int kServiceSearchCount = 14;
constexpr int kToneOutCount = 10;
constexpr int kOpeningMessageLines = 4;

// Slots of the records numbered 0 to 9 (tone-out channels, custom search ranges, broadcast
// bands): the record whose Index is n lies in slot (n + 9) mod 10, so slot 9 holds number 0.
// Every reader, writer and editor places and numbers these records through this pair.
int SlotOfIndex(int index);
int IndexOfSlot(int slot);

// The names of a configuration's systems in programming order, each with the TKALD_system
// loaded for it or none. Names compare without regard to case; duplicates are kept. The list
// owns the attached systems and frees them from the last line to the first.
class TSystemNameList {
public:
    TSystemNameList();
    ~TSystemNameList();
    TSystemNameList(TSystemNameList&&) noexcept;
    TSystemNameList& operator=(TSystemNameList&&) noexcept;
    TSystemNameList(const TSystemNameList&) = delete;
    TSystemNameList& operator=(const TSystemNameList&) = delete;

    int Count() const { return names_.Count(); }
    bool Empty() const { return names_.Empty(); }
    const AnsiString& Strings(int index) const { return names_.Strings(index); }
    const AnsiString& operator[](int index) const { return names_.Strings(index); }
    // The system attached to a line, or null (also for an index out of range).
    TKALD_system* Objects(int index) const;

    int Add(AnsiString name);
    int AddObject(AnsiString name, std::unique_ptr<TKALD_system> system);
    // Attaches a system to a line; the one attached before is freed.
    void SetObject(int index, std::unique_ptr<TKALD_system> system);
    // Gives a line a new name; its system stays attached.
    void SetName(int index, AnsiString name);
    void Delete(int index);
    void Clear();
    int IndexOf(std::string_view name) const { return names_.IndexOf(name); }

    const TStringList& Names() const { return names_; }

private:
    TStringList names_;
    std::vector<std::unique_ptr<TKALD_system>> systems_;
};

class TKALD_config {
public:
    TKALD_config();
    ~TKALD_config();
    TKALD_config(const TKALD_config&) = delete;
    TKALD_config& operator=(const TKALD_config&) = delete;

    // Gives every empty setting its default; a field that holds any text is left alone, and
    // FormatVariant and the lists are not touched.
    void ApplyDefaults();
    static void SetIfEmpty(AnsiString& field, const AnsiString& value);

    // Construction and destruction steps.
    void Clear();
    void FreeLists();

    int FormatVariant = 0;  // 0 base record layout, 1 extended layout
    AnsiString Model;
    AnsiString FirmwareVersion;
    AnsiString MemoryUsed;          // from the scanner; not in files
    AnsiString UnusedMemoryBlocks;  // from the scanner; not in files
    GeneralSearchSettings GeneralSearch;
    std::array<AnsiString, kBroadcastScreen1Count> BroadcastScreen1;
    std::array<AnsiString, kBroadcastScreen2Count> BroadcastScreen2;
    std::array<BandDef, kBroadcastBandCount> BroadcastBands;
    CloseCallSettings CloseCall;
    std::array<AnsiString, kCustomSearchCount> CustomSearchStatus;
    std::array<CustomSearchRange, kCustomSearchCount> CustomSearches;
    WeatherSettings Weather;
    std::array<SameGroup, kSameGroupCount> SameGroups;
    std::array<SvcSrch, kServiceSearchCount> ServiceSearches;
    std::array<ToneOut, kToneOutCount> ToneOuts;
    std::array<AnsiString, kOpeningMessageLines> OpeningMessage;
    AnsiString PriorityMode;
    AnsiString KeyBeep;
    AnsiString Contrast;
    AnsiString Backlight;
    AgcSettings Agc;
    AnsiString BatterySave;
    AnsiString Volume;
    AnsiString Squelch;
    AnsiString BarAntenna;
    AnsiString P25Value;  // from the scanner's "P25" reply; not in files
    AnsiString OnAirCloneFrequency;
    AnsiString OnAirCloneModulation;
    TStringList LockedOutFrequencies;  // sorted, case-sensitive, duplicates ignored
    TStringList LockedOutTgids;        // comma text "system,TGID"; sorted, case-sensitive
    TStringList ScannerLockouts;       // scanner index "," rest of the reply; unsorted
    AnsiString SystemQuickKeys;        // groups of ten: keys 10g+1 .. 10g+9, then 10g
    TStringList GroupQuickKeys;        // comma text "system,10 digits"; sorted, case-sensitive
    TSystemNameList Systems;           // programming order, duplicates kept
};

// Calls visit(field of a, field of b) for every setting text of two configurations (the lists
// are not settings). Used to apply defaults and to compare.
template <class A, class B, class Visit>
void ForEachSetting(A& a, B& b, Visit visit)
{
    visit(a.Model, b.Model);
    visit(a.FirmwareVersion, b.FirmwareVersion);
    visit(a.MemoryUsed, b.MemoryUsed);
    visit(a.UnusedMemoryBlocks, b.UnusedMemoryBlocks);
    auto& ga = a.GeneralSearch;
    auto& gb = b.GeneralSearch;
    visit(ga.Step, gb.Step);
    visit(ga.Modulation, gb.Modulation);
    visit(ga.Attenuator, gb.Attenuator);
    visit(ga.DelayTime, gb.DelayTime);
    visit(ga.DataSkip, gb.DataSkip);
    visit(ga.CtcssDcsSearch, gb.CtcssDcsSearch);
    visit(ga.PagerScreen, gb.PagerScreen);
    visit(ga.RepeaterFind, gb.RepeaterFind);
    visit(ga.MaxAutoStore, gb.MaxAutoStore);
    visit(ga.P25ThresholdMode, gb.P25ThresholdMode);
    visit(ga.P25ThresholdLevel, gb.P25ThresholdLevel);
    for (size_t i = 0; i < a.BroadcastScreen1.size(); ++i) visit(a.BroadcastScreen1[i], b.BroadcastScreen1[i]);
    for (size_t i = 0; i < a.BroadcastScreen2.size(); ++i) visit(a.BroadcastScreen2[i], b.BroadcastScreen2[i]);
    for (size_t i = 0; i < a.BroadcastBands.size(); ++i) {
        visit(a.BroadcastBands[i].Index, b.BroadcastBands[i].Index);
        visit(a.BroadcastBands[i].LowerLimit, b.BroadcastBands[i].LowerLimit);
        visit(a.BroadcastBands[i].UpperLimit, b.BroadcastBands[i].UpperLimit);
    }
    auto& ca = a.CloseCall;
    auto& cb = b.CloseCall;
    visit(ca.Enabled, cb.Enabled);
    visit(ca.Override, cb.Override);
    visit(ca.AlertMode, cb.AlertMode);
    visit(ca.BeepPattern, cb.BeepPattern);
    visit(ca.BeepLevel, cb.BeepLevel);
    visit(ca.Pause, cb.Pause);
    for (size_t i = 0; i < ca.Bands.size(); ++i) visit(ca.Bands[i], cb.Bands[i]);
    for (size_t i = 0; i < a.CustomSearchStatus.size(); ++i) visit(a.CustomSearchStatus[i], b.CustomSearchStatus[i]);
    for (size_t i = 0; i < a.CustomSearches.size(); ++i) {
        auto& ra = a.CustomSearches[i];
        auto& rb = b.CustomSearches[i];
        visit(ra.Index, rb.Index);
        visit(ra.Name, rb.Name);
        visit(ra.LowerLimit, rb.LowerLimit);
        visit(ra.UpperLimit, rb.UpperLimit);
        visit(ra.Step, rb.Step);
        visit(ra.Modulation, rb.Modulation);
        visit(ra.Attenuator, rb.Attenuator);
        visit(ra.DelayTime, rb.DelayTime);
        visit(ra.DataSkip, rb.DataSkip);
        visit(ra.SearchWithScan, rb.SearchWithScan);
        visit(ra.HoldTime, rb.HoldTime);
        visit(ra.CChannelOnly, rb.CChannelOnly);
        visit(ra.P25ThresholdMode, rb.P25ThresholdMode);
        visit(ra.P25ThresholdLevel, rb.P25ThresholdLevel);
    }
    visit(a.Weather.Priority, b.Weather.Priority);
    visit(a.Weather.DelayTime, b.Weather.DelayTime);
    visit(a.Weather.Attenuator, b.Weather.Attenuator);
    for (size_t i = 0; i < a.SameGroups.size(); ++i) {
        visit(a.SameGroups[i].Index, b.SameGroups[i].Index);
        visit(a.SameGroups[i].Name, b.SameGroups[i].Name);
        for (size_t f = 0; f < a.SameGroups[i].Fips.size(); ++f)
            visit(a.SameGroups[i].Fips[f], b.SameGroups[i].Fips[f]);
    }
    for (size_t i = 0; i < a.ServiceSearches.size(); ++i) {
        auto& sa = a.ServiceSearches[i];
        auto& sb = b.ServiceSearches[i];
        visit(sa.Name, sb.Name);
        visit(sa.Lockout, sb.Lockout);
        visit(sa.HoldTime, sb.HoldTime);
        visit(sa.DelayTime, sb.DelayTime);
        visit(sa.Attenuator, sb.Attenuator);
    }
    for (size_t i = 0; i < a.ToneOuts.size(); ++i) {
        auto& ta = a.ToneOuts[i];
        auto& tb = b.ToneOuts[i];
        visit(ta.Index, tb.Index);
        visit(ta.Name, tb.Name);
        visit(ta.Frequency, tb.Frequency);
        visit(ta.Modulation, tb.Modulation);
        visit(ta.Attenuator, tb.Attenuator);
        visit(ta.DelayTime, tb.DelayTime);
        visit(ta.BeepPattern, tb.BeepPattern);
        visit(ta.BeepLevel, tb.BeepLevel);
        visit(ta.ToneA, tb.ToneA);
        visit(ta.Reserved1, tb.Reserved1);
        visit(ta.ToneB, tb.ToneB);
        visit(ta.Reserved2, tb.Reserved2);
        visit(ta.Reserved3, tb.Reserved3);
    }
    for (size_t i = 0; i < a.OpeningMessage.size(); ++i) visit(a.OpeningMessage[i], b.OpeningMessage[i]);
    visit(a.PriorityMode, b.PriorityMode);
    visit(a.KeyBeep, b.KeyBeep);
    visit(a.Contrast, b.Contrast);
    visit(a.Backlight, b.Backlight);
    visit(a.Agc.Analog, b.Agc.Analog);
    visit(a.Agc.Digital, b.Agc.Digital);
    visit(a.BatterySave, b.BatterySave);
    visit(a.Volume, b.Volume);
    visit(a.Squelch, b.Squelch);
    visit(a.BarAntenna, b.BarAntenna);
    visit(a.P25Value, b.P25Value);
    visit(a.OnAirCloneFrequency, b.OnAirCloneFrequency);
    visit(a.OnAirCloneModulation, b.OnAirCloneModulation);
    visit(a.SystemQuickKeys, b.SystemQuickKeys);
}
