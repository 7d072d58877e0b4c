/*
 * Turns the text lines of a configuration file into a TKALD_config and back, in a base and an
 * extended layout. Reading splits a line into fields, looks its keyword up in a table and lets the
 * matching reader convert the fields with mode 'T'; writing runs through the records in a fixed
 * order and mostly converts with mode 'D'. The layout is not stored as such: the readers notice
 * records or fields that belong to the extended one, and ReadConfigFile sets FormatVariant to 1
 * from that, which Writer later uses to choose what to emit. A field added or moved must therefore
 * change in its reader and its writer together, or saved files no longer read back.
 */
#include "model/ConfigFile.h"

#include <algorithm>

#include <string_view>
#include <vector>

#include "model/ConfigValues.h"
#include "model/ModelTables.h"
#include "model/Names.h"
#include "model/RecordText.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"
#include "platform/core/CommaText.h"

namespace {

// ---- Reading ---------------------------------------------------------------------------------

// One line of the configuration file, split into its fields.
class Record : public RecordFields {
public:
    explicit Record(std::string_view line) : RecordFields(SplitCommaText(line)) {}

    // Both ends are included, and a field of blanks alone counts as empty. Readers call this on
    // the fields that only the extended layout fills.
    bool AnyNotEmpty(size_t first, size_t last) const
    {
        for (size_t i = first; i <= last; ++i)
            if (!Trimmed(i).empty()) return true;
        return false;
    }
};

// A number 0..9 (or first..last) in a trimmed field; false when the field is no such number.
bool ReadNumber(const Record& r, size_t field, int first, int last, int& number)
{
    // The comparisons run only after a successful conversion. A number out of range may still have
    // been stored in the output, so callers use it only when the result is true.
    return TryStrToInt(r.Trimmed(field), number) && number >= first && number <= last;
}

// What the readers share during one ReadConfigFile call. It refers to the caller's config and
// error text and must not outlive them. The extended flag is only ever raised, so one extended
// record or field decides the layout for the whole file, wherever it stands.
struct ReadState {
    TKALD_config& config;
    AnsiString& errorText;
    bool extended = false;
};

using RecordReader = void (*)(ReadState&, const Record&);

void ReadModel(ReadState& s, const Record& r) { s.config.Model = r.Trimmed(1); }

void ReadVersion(ReadState& s, const Record& r) { s.config.FirmwareVersion = r.Trimmed(1); }

// Fields 1 to 9 belong to both layouts; 10 and 11 are extended, and text in either one raises the
// flag.
void ReadGeneralSearch(ReadState& s, const Record& r)
{
    GeneralSearchSettings& g = s.config.GeneralSearch;
    g.Step = ConvStep('T', r.Trimmed(1));
    g.Modulation = ConvModulation('T', r.Trimmed(2));
    g.Attenuator = ConvOnOff('T', r.Trimmed(3));
    g.DelayTime = ConvDelayTime('T', r.Trimmed(4));
    g.DataSkip = ConvOnOff('T', r.Trimmed(5));
    g.CtcssDcsSearch = ConvOnOff('T', r.Trimmed(6));
    g.PagerScreen = ConvOnOff('T', r.Trimmed(7));
    // The pager screen setting lives in two places. Copying it here gives the first broadcast
    // screen a value even when the file has no BROADCASTSCREEN1 record. Because this overwrites
    // the entry, such a record counts only if it comes later, as it does in written files.
    s.config.BroadcastScreen1[0] = g.PagerScreen;
    g.RepeaterFind = ConvOnOff('T', r.Trimmed(8));
    // Going through an integer normalises the text: "07" becomes "7", and an empty or unreadable
    // field becomes "0".
    g.MaxAutoStore = IntToStr(StrToIntDef(r.Trimmed(9), 0));
    g.P25ThresholdMode = ConvP25Mode('T', r.Trimmed(10));
    g.P25ThresholdLevel = ConvLevel20('T', r.Trimmed(11));
    if (r.AnyNotEmpty(10, 11)) s.extended = true;
}

void ReadBroadcastScreen1(ReadState& s, const Record& r)
{
    for (size_t i = 0; i < s.config.BroadcastScreen1.size(); ++i) {
        const AnsiString field = r.Trimmed(i + 1);
        // An empty field leaves the entry alone, so the value ReadGeneralSearch put into entry 0
        // survives a record that does not state it.
        if (!field.empty()) s.config.BroadcastScreen1[i] = ConvOnOff('T', field);
    }
    // Copies entry 0 back so that both places agree; the base layout later writes PagerScreen, the
    // extended one writes this entry.
    if (!s.config.BroadcastScreen1[0].empty())
        s.config.GeneralSearch.PagerScreen = s.config.BroadcastScreen1[0];
}

void ReadBroadcastScreen2(ReadState& s, const Record& r)
{
    for (size_t i = 0; i < s.config.BroadcastScreen2.size(); ++i)
        s.config.BroadcastScreen2[i] = ConvOnOff('T', r.Trimmed(i + 1));
}

void ReadBroadcastBand(ReadState& s, const Record& r)
{
    int n = 0;
    // Without a usable number there is no slot to fill, so the line is dropped and the band keeps
    // what it had.
    if (!ReadNumber(r, 1, 0, 9, n)) return;
    BandDef& band = s.config.BroadcastBands[static_cast<size_t>(SlotOfIndex(n))];
    band.Index = IntToStr(n);
    band.LowerLimit = ConvFrequency('T', r.Trimmed(2));
    band.UpperLimit = ConvFrequency('T', r.Trimmed(3));
}

// Fields 4 to 8, then the extended 9, 10 and 14, as the bands they carry.
constexpr size_t kCloseCallBandField[kCloseCallBandCount] = {4, 9, 5, 6, 10, 7, 14, 8};

// The bands are not in order in the file, because the extended ones were placed behind the base
// fields. The field numbers here must match the order in which Writer::CloseCall emits them.
void ReadCloseCall(ReadState& s, const Record& r)
{
    CloseCallSettings& c = s.config.CloseCall;
    c.Enabled = ConvOnOff('T', r.Trimmed(1));
    c.Override = ConvOnOff('T', r.Trimmed(2));
    c.AlertMode = r.Trimmed(3);
    // The table is indexed by band and yields the field: band 1 is read from field 9, band 2 from
    // field 5 and band 6 from field 14.
    for (size_t band = 0; band < c.Bands.size(); ++band)
        c.Bands[band] = ConvOnOff('T', r.Trimmed(kCloseCallBandField[band]));
    c.Pause = ConvPause('T', r.Trimmed(11));
    c.BeepPattern = ConvLevel9Off('T', r.Trimmed(12));
    c.BeepLevel = ConvLevel15Auto('T', r.Trimmed(13));
    // Fields 9 to 14 are exactly those the base layout does not write, so text in one of them
    // marks the file as extended.
    if (r.AnyNotEmpty(9, 14)) s.extended = true;
}

void ReadCustomSearchStatus(ReadState& s, const Record& r)
{
    for (size_t k = 0; k < s.config.CustomSearchStatus.size(); ++k)
        s.config.CustomSearchStatus[k] = ConvOnOffInverted('T', r[k + 1]);
}

// Fields 1 to 9 are common to both layouts and 10 to 14 are extended. The record's number picks
// the slot through SlotOfIndex, so the order of the lines does not matter, and a repeated number
// overwrites the earlier range.
void ReadCustomSearch(ReadState& s, const Record& r)
{
    int n = 0;
    if (!ReadNumber(r, 1, 0, 9, n)) return;
    CustomSearchRange& c = s.config.CustomSearches[static_cast<size_t>(SlotOfIndex(n))];
    c.Index = IntToStr(n);
    c.Name = ConvAlphaTag('T', r[2]);
    c.LowerLimit = ConvFrequency('T', r[3]);
    c.UpperLimit = ConvFrequency('T', r[4]);
    c.Step = ConvStep('T', r[5]);
    c.Modulation = ConvModulation('T', r[6]);
    c.Attenuator = ConvOnOff('T', r[7]);
    c.DelayTime = ConvDelayTime('T', r[8]);
    c.DataSkip = ConvOnOff('T', r[9]);
    c.SearchWithScan = ConvLockout('T', r.Trimmed(10));
    c.HoldTime = ConvSeconds255('T', r.Trimmed(11));
    c.CChannelOnly = ConvOnOff('T', r.Trimmed(12));
    c.P25ThresholdMode = ConvP25Mode('T', r.Trimmed(13));
    c.P25ThresholdLevel = ConvLevel20('T', r.Trimmed(14));
    if (r.AnyNotEmpty(10, 14)) s.extended = true;
}

void ReadWeatherPriority(ReadState& s, const Record& r)
{
    WeatherSettings& w = s.config.Weather;
    w.Priority = ConvOnOff('T', r[1]);
    w.DelayTime = ConvDelayTime('T', r.Trimmed(2));
    w.Attenuator = ConvOnOff('T', r.Trimmed(3));
    if (r.AnyNotEmpty(2, 3)) s.extended = true;
}

void ReadWeatherSearch(ReadState& s, const Record& r)
{
    int n = 0;
    // Groups are numbered from 1 in the file and from 0 in the array, so number 1 fills element 0.
    // A number 0 or one above kSameGroupCount drops the line.
    if (!ReadNumber(r, 1, 1, kSameGroupCount, n)) return;
    SameGroup& g = s.config.SameGroups[static_cast<size_t>(n - 1)];
    g.Index = IntToStr(n);
    g.Name = ConvAlphaTag('T', r[2]);
    for (size_t f = 0; f < g.Fips.size(); ++f) {
        AnsiString error;
        // The codes start at field 3, after the number and the name. An error does not stop the
        // reading: the returned text is stored and the rest of the file is still read.
        g.Fips[f] = ValidateFips(r[f + 3], error);
        // A later valid code must not hide an earlier invalid one.
        if (s.errorText.empty()) s.errorText = error;
    }
}

void ReadServiceSearch(ReadState& s, const Record& r)
{
    // The slot follows from the service's name rather than from a number in the file. An unknown
    // name, or one whose value lies beyond the array, drops the line.
    const int slot = ServiceTypeValue(r[1]);
    if (slot < 0 || slot >= kServiceSearchCount) return;
    SvcSrch& v = s.config.ServiceSearches[static_cast<size_t>(slot)];
    // The name is set from the slot, not copied from the file. It also marks the slot as filled,
    // since the writer skips slots with an empty name.
    v.Name = ServiceTypeName(slot);
    v.Lockout = ConvLockout('T', r[2]);
    v.HoldTime = ConvSeconds255('T', r[3]);
    v.DelayTime = ConvDelayTime('T', r[4]);
    v.Attenuator = ConvOnOff('T', r[5]);
}

void ReadToneOut(ReadState& s, const Record& r)
{
    // A line without a channel number 0..9 is dropped rather than landing on channel 0.
    int n = 0;
    if (!ReadNumber(r, 1, 0, 9, n)) return;
    ToneOut& t = s.config.ToneOuts[static_cast<size_t>(SlotOfIndex(n))];
    t.Index = IntToStr(n);
    t.Name = ConvAlphaTag('T', r[2]);
    t.Frequency = ConvFrequency('T', r[3]);
    t.Modulation = ConvModulationAFN('T', r[4]);
    t.Attenuator = ConvOnOff('T', r[5]);
    t.DelayTime = ConvDelayInfinite('T', r[6]);
    t.BeepPattern = ConvLevel9Off('T', r[7]);
    t.BeepLevel = ConvLevel15Auto('T', r[8]);
    t.ToneA = ConvToneOutFrequency('T', r[9], "10000");
    // The reserved fields are kept as they were read and written back unconverted, so their
    // content survives loading and saving.
    t.Reserved1 = r[10];
    t.ToneB = ConvToneOutFrequency('T', r[11], "20000");
    t.Reserved2 = r[12];
    t.Reserved3 = r[13];
}

void ReadOpeningMessage(ReadState& s, const Record& r)
{
    for (size_t line = 0; line < s.config.OpeningMessage.size(); ++line)
        s.config.OpeningMessage[line] = ConvAlphaTag('T', r[line + 1]);
    // The base layout has two message lines, fields 1 and 2; text in the third or fourth can only
    // come from the extended one.
    if (!r[3].empty() || !r[4].empty()) s.extended = true;
}

void ReadPriorityMode(ReadState& s, const Record& r) { s.config.PriorityMode = ConvPriorityMode('T', r[1]); }
void ReadBacklight(ReadState& s, const Record& r) { s.config.Backlight = ConvBacklight('T', r[1]); }
void ReadKeyBeep(ReadState& s, const Record& r) { s.config.KeyBeep = ConvKeyBeep('T', r[1]); }
void ReadContrast(ReadState& s, const Record& r) { s.config.Contrast = ClampIntText('T', r[1], 1, 15, 8); }
void ReadBatterySave(ReadState& s, const Record& r) { s.config.BatterySave = ConvOnOff('T', r[1]); }
void ReadVolume(ReadState& s, const Record& r) { s.config.Volume = ConvVolume('T', r[1]); }
void ReadSquelch(ReadState& s, const Record& r) { s.config.Squelch = ConvSquelch('T', r[1]); }
void ReadBarAntenna(ReadState& s, const Record& r) { s.config.BarAntenna = ConvOnOff('T', r[1]); }

void ReadAgc(ReadState& s, const Record& r)
{
    s.config.Agc.Analog = ConvOnOff('T', r[1]);
    s.config.Agc.Digital = ConvOnOff('T', r[2]);
}

void ReadOnAirClone(ReadState& s, const Record& r)
{
    s.config.OnAirCloneFrequency = ConvFrequency('T', r[1]);
    s.config.OnAirCloneModulation = ConvModulationAFN('T', r[2]);
}

void ReadLockedOutFrequency(ReadState& s, const Record& r)
{
    // An empty frequency is no lock-out.
    AnsiString frequency = ConvFrequency('T', r[1]);
    if (!frequency.empty()) s.config.LockedOutFrequencies.Add(std::move(frequency));
}

void ReadLockedOutTgid(ReadState& s, const Record& r)
{
    // Stored as one line of comma text holding two items. The writer emits it through Literal, so
    // it has to be joined here already.
    s.config.LockedOutTgids.Add(JoinCommaText({ConvAlphaTag('T', r[1]), ConvAlphaTag('T', r[2])}));
}

void ReadSystemQuickKeys(ReadState& s, const Record& r)
{
    // The fields are strung together into one text in which a key's position is its identity.
    // Writer::Lists cuts the text into tens again, so the order of joining must stay as it is.
    AnsiString keys = ConvGroupQuickKeys('T', r[1]);
    for (size_t field = 2; field <= 10; ++field) keys += ConvGroupQuickKeys('T', r[field]);
    s.config.SystemQuickKeys = std::move(keys);
    for (size_t field = 2; field <= 10; ++field)
        if (!r[field].empty()) s.extended = true;
}

void ReadGroupQuickKeys(ReadState& s, const Record& r)
{
    // The first item is the name of the system the keys belong to, converted the same way as in
    // ReadSystem. Writer::Lists compares the two, so a different conversion here would make the
    // lines vanish on saving.
    s.config.GroupQuickKeys.Add(JoinCommaText({ConvAlphaTag('T', r[1]), ConvGroupQuickKeys('T', r[2])}));
}

void ReadSystem(ReadState& s, const Record& r) { s.config.Systems.Add(ConvAlphaTag('T', r[1])); }

// Ties a keyword to its reader. Records present in both layouts have extendedOnly false, and their
// readers look for extended fields themselves where there are some.
struct RecordKind {
    std::string_view keyword;  // upper case
    RecordReader read;
    bool extendedOnly;  // a record that only the extended layout writes
};

// Keywords are compared whole, so SYSTEM and SYSTEMQUICKKEYS do not get in each other's way and
// the order of the entries is free. A new record needs a line here, and one in MissingConfigRecord
// if both layouts are to require it.
constexpr RecordKind kRecordKinds[] = {
    {"MDL", ReadModel, false},
    {"VER", ReadVersion, false},
    {"GENERALSEARCH", ReadGeneralSearch, false},
    {"BROADCASTSCREEN1", ReadBroadcastScreen1, false},
    {"BROADCASTSCREEN2", ReadBroadcastScreen2, true},
    {"BROADCASTBAND", ReadBroadcastBand, true},
    {"CLOSECALL", ReadCloseCall, false},
    {"CUSTOMSEARCHGROUPSTATUS", ReadCustomSearchStatus, false},
    {"CUSTOMSEARCH", ReadCustomSearch, false},
    {"WEATHERPRIORITY", ReadWeatherPriority, false},
    {"WEATHERSEARCH", ReadWeatherSearch, false},
    {"SERVICESEARCH", ReadServiceSearch, true},
    {"TONEOUT", ReadToneOut, true},
    {"OPENINGMESSAGE", ReadOpeningMessage, false},
    {"PRIORITYMODE", ReadPriorityMode, false},
    {"BACKLIGHT", ReadBacklight, false},
    {"KEYBEEP", ReadKeyBeep, false},
    {"CONTRAST", ReadContrast, true},
    {"AGC", ReadAgc, true},
    {"BATTERYSAVE", ReadBatterySave, false},
    {"VOLUMELEVEL", ReadVolume, true},
    {"SQUELCHLEVEL", ReadSquelch, true},
    {"ON-AIRCLONE", ReadOnAirClone, true},
    {"LOFREQ", ReadLockedOutFrequency, false},
    {"LOTGID", ReadLockedOutTgid, false},
    {"SYSTEMQUICKKEYS", ReadSystemQuickKeys, false},
    {"GROUPQUICKKEYS", ReadGroupQuickKeys, false},
    {"SYSTEM", ReadSystem, false},
    {"BARANTENNA", ReadBarAntenna, true},
};

// Expects the keyword trimmed and in upper case, and returns nullptr for an unknown one.
const RecordKind* FindRecordKind(std::string_view keyword)
{
    // The loop variable has to be a reference: the returned pointer then points into the table and
    // stays valid, not at a copy that ends with the loop.
    for (const RecordKind& kind : kRecordKinds)
        if (kind.keyword == keyword) return &kind;
    return nullptr;
}

bool IsComment(std::string_view line)
{
    const AnsiString rest = TrimLeft(line);
    // The length is tested first so that an empty line or a single slash is not read past its end.
    // Blanks before the slashes are allowed.
    return rest.size() >= 2 && rest[0] == '/' && rest[1] == '/';
}

// ---- Writing ---------------------------------------------------------------------------------

// A list record: keyword and fields rendered as comma text.
class Listed {
public:
    explicit Listed(std::string_view keyword) { fields_.emplace_back(keyword); }
    Listed& operator<<(std::string_view field)
    {
        fields_.emplace_back(field);
        return *this;
    }
    // Joining happens only here, over all the fields at once, so the keyword and the fields follow
    // the same quoting rules.
    AnsiString Text() const { return JoinCommaText(fields_); }

private:
    std::vector<AnsiString> fields_;
};

// Shortens the calls that render a stored value for the file, the counterpart of mode 'T' in the
// readers. It takes only converters with these two parameters, which is why ConvToneOutFrequency
// is called directly.
AnsiString D(AnsiString (*conv)(ConvMode, std::string_view), std::string_view text)
{
    return conv('D', text);
}

// The file number of a record numbered 0 to 9; a text that is no number gets its slot's own
// number, so that two records never share one.
AnsiString SlotNumberText(std::string_view index, int slot)
{
    int n = 0;
    if (!TryStrToInt(Trim(index), n)) return IntToStr(IndexOfSlot(slot));
    // Brings a number into 0 to 9, negative ones included: 12 gives 2, 10 gives 0, and -3 gives -3
    // + 10 = 7. The inner addition is needed because % keeps the sign in C++.
    return IntToStr((n % 10 + 10) % 10);
}

// Splits the line properly instead of cutting at the first comma, so a quoted name that contains a
// comma comes back whole.
AnsiString FirstCommaItem(std::string_view line)
{
    const std::vector<AnsiString> items = SplitCommaText(line);
    return items.empty() ? AnsiString() : items[0];
}

// The close call bands of the base layout: VHF LOW1, AIR BAND, VHF HIGH1, UHF1, 800MHz+.
constexpr size_t kBaseLayoutBands[] = {0, 2, 3, 5, 7};

// Renders one config into one list of lines. It keeps references to both, so they must outlive it,
// and it settles the layout once on construction: FormatVariant 1 is extended, other values give
// the base layout.
class Writer {
public:
    Writer(const TKALD_config& config, TStringList& lines)
        : c_(config), lines_(lines), ext_(config.FormatVariant == 1)
    {
    }

    // The order of these calls is the order of records in the file. MissingConfigRecord lists its
    // keywords in the same order, so a record moved here should be moved there too.
    void Write()
    {
        lines_.Add((JoinedRecord("MDL") << ModelName()).Text());
        lines_.Add((JoinedRecord("VER") << c_.FirmwareVersion).Text());
        GeneralSearch();
        BroadcastScreens();
        CloseCall();
        CustomSearches();
        Weather();
        if (ext_) ServiceSearches();
        if (ext_) ToneOuts();
        OpeningMessage();
        Settings();
        Lists();
        // Closes the extended layout. MissingConfigRecord asks for this record when the variant is
        // 1, so an extended file cut off at the end is noticed.
        if (ext_) lines_.Add((JoinedRecord("BarAntenna") << D(ConvOnOff, c_.BarAntenna)).Text());
    }

private:
    void GeneralSearch()
    {
        const GeneralSearchSettings& g = c_.GeneralSearch;
        JoinedRecord r("GeneralSearch");
        // The seventh value comes from BroadcastScreen1 in the extended layout and from
        // PagerScreen in the base one, so the extended file states the same setting in both of its
        // records.
        r << D(ConvStep, g.Step) << D(ConvModulation, g.Modulation) << D(ConvOnOff, g.Attenuator)
          << D(ConvDelayTime, g.DelayTime) << D(ConvOnOff, g.DataSkip)
          << D(ConvOnOff, g.CtcssDcsSearch)
          << D(ConvOnOff, ext_ ? c_.BroadcastScreen1[0] : g.PagerScreen)
          << D(ConvOnOff, g.RepeaterFind) << g.MaxAutoStore;
        if (ext_) r << D(ConvP25Mode, g.P25ThresholdMode) << D(ConvLevel20, g.P25ThresholdLevel);
        lines_.Add(r.Text());
    }

    void BroadcastScreens()
    {
        // The base layout gets this record only when its third entry is ON. The keyword is not
        // marked extendedOnly, so reading it back leaves the file in the base layout.
        if (ext_ || D(ConvOnOff, c_.BroadcastScreen1[2]) == "ON") {
            Listed r("BroadcastScreen1");
            for (const AnsiString& on : c_.BroadcastScreen1) r << D(ConvOnOff, on);
            lines_.Add(r.Text());
        }
        if (!ext_) return;
        Listed r("BroadcastScreen2");
        for (const AnsiString& on : c_.BroadcastScreen2) r << D(ConvOnOff, on);
        lines_.Add(r.Text());
        for (int k = 0; k < kBroadcastBandCount; ++k) {
            const BandDef& band = c_.BroadcastBands[static_cast<size_t>(k)];
            lines_.Add((JoinedRecord("BroadcastBand") << IntToStr(IndexOfSlot(k))
                        << D(ConvFrequency, band.LowerLimit) << D(ConvFrequency, band.UpperLimit))
                           .Text());
        }
    }

    void CloseCall()
    {
        const CloseCallSettings& c = c_.CloseCall;
        JoinedRecord r("CloseCall");
        r << D(ConvOnOff, c.Enabled) << D(ConvOnOff, c.Override) << c.AlertMode;
        // Bands 0, 2, 3, 5 and 7 go to fields 4 to 8, the fields from which kCloseCallBandField
        // reads them.
        for (size_t band : kBaseLayoutBands) r << D(ConvOnOff, c.Bands[band]);
        // Continues with band 1 in field 9, band 4 in field 10, the pause and beep values in 11 to
        // 13, and band 6 in field 14. Band 6 stands behind the beep values, not next to band 4.
        if (ext_)
            r << D(ConvOnOff, c.Bands[1]) << D(ConvOnOff, c.Bands[4]) << D(ConvPause, c.Pause)
              << D(ConvLevel9Off, c.BeepPattern) << D(ConvLevel15Auto, c.BeepLevel)
              << D(ConvOnOff, c.Bands[6]);
        lines_.Add(r.Text());
    }

    void CustomSearches()
    {
        Listed status("CustomSearchGroupStatus");
        for (const AnsiString& on : c_.CustomSearchStatus) status << on;
        lines_.Add(status.Text());
        for (const CustomSearchRange& c : c_.CustomSearches) {
            Listed r("CustomSearch");
            r << c.Index << D(ConvAlphaTag, c.Name) << D(ConvFrequency, c.LowerLimit)
              << D(ConvFrequency, c.UpperLimit) << D(ConvStep, c.Step)
              << D(ConvModulation, c.Modulation) << D(ConvOnOff, c.Attenuator)
              << D(ConvDelayTime, c.DelayTime) << D(ConvOnOff, c.DataSkip);
            // These five values become fields 10 to 14, the range ReadCustomSearch tests for the
            // extended layout.
            if (ext_)
                r << D(ConvLockout, c.SearchWithScan) << D(ConvSeconds255, c.HoldTime)
                  << D(ConvOnOff, c.CChannelOnly) << D(ConvP25Mode, c.P25ThresholdMode)
                  << D(ConvLevel20, c.P25ThresholdLevel);
            lines_.Add(r.Text());
        }
    }

    void Weather()
    {
        JoinedRecord priority("WeatherPriority");
        priority << D(ConvOnOff, c_.Weather.Priority);
        if (ext_) priority << D(ConvDelayTime, c_.Weather.DelayTime) << D(ConvOnOff, c_.Weather.Attenuator);
        lines_.Add(priority.Text());
        for (const SameGroup& g : c_.SameGroups) {
            Listed r("WeatherSearch");
            r << g.Index << D(ConvAlphaTag, g.Name);
            for (const AnsiString& code : g.Fips) r << code;
            lines_.Add(r.Text());
        }
    }

    void ServiceSearches()
    {
        for (const SvcSrch& v : c_.ServiceSearches) {
            // A slot without a name was not filled by the reader, and without the name the line
            // could not be assigned to a slot when read.
            if (v.Name.empty()) continue;
            lines_.Add((Listed("ServiceSearch") << v.Name << D(ConvLockout, v.Lockout)
                        << D(ConvSeconds255, v.HoldTime) << D(ConvDelayTime, v.DelayTime)
                        << D(ConvOnOff, v.Attenuator))
                           .Text());
        }
    }

    void ToneOuts()
    {
        // Slots 1 to 9, then slot 0.
        for (int i = 1; i <= kToneOutCount; ++i) {
            // The remainder turns only the last round into slot 0; with a count of 10, i runs from
            // 1 to 10 and gives slots 1 to 9, then 0.
            const int slot = i % kToneOutCount;
            const ToneOut& t = c_.ToneOuts[static_cast<size_t>(slot)];
            lines_.Add((Listed("ToneOut") << SlotNumberText(t.Index, slot) << D(ConvAlphaTag, t.Name)
                        << D(ConvFrequency, t.Frequency) << D(ConvModulationAFN, t.Modulation)
                        << D(ConvOnOff, t.Attenuator) << D(ConvDelayInfinite, t.DelayTime)
                        << D(ConvLevel9Off, t.BeepPattern) << D(ConvLevel15Auto, t.BeepLevel)
                        << ConvToneOutFrequency('D', t.ToneA, "") << t.Reserved1
                        << ConvToneOutFrequency('D', t.ToneB, "") << t.Reserved2 << t.Reserved3)
                           .Text());
        }
    }

    void OpeningMessage()
    {
        Listed r("OpeningMessage");
        // In the base layout further message lines are left out even if the config holds them,
        // since ReadOpeningMessage would take text there as extended.
        const size_t count = ext_ ? c_.OpeningMessage.size() : 2;
        for (size_t line = 0; line < count; ++line) r << D(ConvAlphaTag, c_.OpeningMessage[line]);
        lines_.Add(r.Text());
    }

    void Settings()
    {
        // The file form of the priority mode carries its own double quotes.
        lines_.Add(JoinedRecord("PriorityMode").Literal(D(ConvPriorityMode, c_.PriorityMode)).Text());
        // The layouts render the same stored value with different converters, so a key beep
        // setting may look different in the two files.
        lines_.Add((JoinedRecord("KeyBeep")
                    << (ext_ ? D(ConvKeyBeep, c_.KeyBeep) : D(ConvOnOffValue, c_.KeyBeep)))
                       .Text());
        if (ext_) lines_.Add((JoinedRecord("Contrast") << c_.Contrast).Text());
        lines_.Add((JoinedRecord("Backlight") << D(ConvBacklight, c_.Backlight)).Text());
        if (ext_)
            lines_.Add((JoinedRecord("AGC") << D(ConvOnOff, c_.Agc.Analog) << D(ConvOnOff, c_.Agc.Digital))
                           .Text());
        lines_.Add((JoinedRecord("BatterySave") << D(ConvOnOff, c_.BatterySave)).Text());
        if (!ext_) return;
        lines_.Add((JoinedRecord("VolumeLevel") << D(ConvVolume, c_.Volume)).Text());
        lines_.Add((JoinedRecord("SquelchLevel") << D(ConvSquelch, c_.Squelch)).Text());
        lines_.Add((JoinedRecord("ON-AirClone") << D(ConvFrequency, c_.OnAirCloneFrequency)
                    << D(ConvModulationAFN, c_.OnAirCloneModulation))
                       .Text());
    }

    void Lists()
    {
        for (const AnsiString& frequency : c_.LockedOutFrequencies)
            lines_.Add(
                JoinedRecord("LOFreq").Literal(JoinCommaText({D(ConvFrequency, frequency)})).Text());
        for (const AnsiString& line : c_.LockedOutTgids)
            lines_.Add(JoinedRecord("LOTGID").Literal(line).Text());

        Listed keys("SystemQuickKeys");
        const AnsiString& all = c_.SystemQuickKeys;
        // Writes one field per ten keys. With a maximum of 25, start would be 1, 11 and 21, taking
        // the text from positions 0, 10 and 20. Where the text is too short an empty field is
        // written, so the number of fields does not depend on its length, and the test keeps
        // substr from throwing.
        for (int start = 1; start <= GetMaxQuickKey(); start += 10) {
            const size_t from = static_cast<size_t>(start - 1);
            keys << (from < all.size() ? std::string_view(all).substr(from, 10) : std::string_view());
        }
        lines_.Add(keys.Text());

        // Lines whose system is no longer in the list are left out. The check belongs here,
        // because in the file these lines come before the System records and the reader does not
        // know the systems yet.
        for (const AnsiString& line : c_.GroupQuickKeys)
            if (c_.Systems.IndexOf(FirstCommaItem(line)) >= 0)
                lines_.Add(JoinedRecord("GroupQuickKeys").Literal(line).Text());
        for (int i = 0; i < c_.Systems.Count(); ++i)
            lines_.Add(JoinedRecord("System").Literal(JoinCommaText({c_.Systems[i]})).Text());
    }

    const TKALD_config& c_;
    TStringList& lines_;
    const bool ext_;
};

}  // namespace

// Fills the config from the lines, leaving alone what they do not mention. Lock-outs, group quick
// keys and systems are added to the lists already there, so a caller who wants only the file's
// entries must pass a config with empty lists. A FIPS error is reported in errorText while the
// rest is still loaded.
void ReadConfigFile(TKALD_config& config, const TStringList& lines, AnsiString& errorText)
{
    config.FormatVariant = 0;
    errorText.clear();
    ReadState state{config, errorText};
    for (const AnsiString& line : lines) {
        if (IsComment(line)) continue;
        const Record record(line);
        // The table holds upper case keywords and the writer emits mixed case such as
        // "GeneralSearch", so the name is converted before the search.
        const RecordKind* kind = FindRecordKind(UpperCase(Trim(record[0])));
        if (!kind) continue;
        // Set before the reader runs, so even a line the reader then drops, such as a ToneOut
        // without a valid number, marks the file as extended.
        if (kind->extendedOnly) state.extended = true;
        kind->read(state, record);
    }
    // Decided only after the loop, since the one line that shows the extended layout may be the
    // last.
    if (state.extended) config.FormatVariant = 1;
    // Covers lines without a GENERALSEARCH record, where entry 0 may still be empty while the
    // config already had a pager setting.
    if (config.BroadcastScreen1[0].empty()) config.BroadcastScreen1[0] = config.GeneralSearch.PagerScreen;
}

// Returns the first required keyword that no line carries, in upper case, or an empty text when
// none is missing. Only presence is tested: a record with empty or invalid fields counts as there.
AnsiString MissingConfigRecord(const TStringList& lines, int formatVariant)
{
    // In the order the writer puts them; the files of both layouts hold these.
    static constexpr std::string_view kAlways[] = {
        "MDL",           "VER",         "GENERALSEARCH",   "CLOSECALL",
        "CUSTOMSEARCHGROUPSTATUS",      "CUSTOMSEARCH",    "WEATHERPRIORITY",
        "WEATHERSEARCH", "OPENINGMESSAGE", "PRIORITYMODE", "KEYBEEP",
        "BACKLIGHT",     "BATTERYSAVE", "SYSTEMQUICKKEYS"};
    std::vector<AnsiString> present;
    for (const AnsiString& line : lines) {
        if (IsComment(line)) continue;
        // Uses the same split, trim and upper case as ReadConfigFile, so that both recognise the
        // same lines.
        present.push_back(UpperCase(Trim(Record(line)[0])));
    }
    const auto holds = [&present](std::string_view keyword) {
        return std::find(present.begin(), present.end(), keyword) != present.end();
    };
    for (std::string_view keyword : kAlways)
        if (!holds(keyword)) return AnsiString(keyword);
    if (formatVariant == 1 && !holds("BARANTENNA")) return "BARANTENNA";
    return {};
}

// Replaces the content of the list with the stamp line followed by the records. The config is not
// changed, and errorText is left empty.
void WriteConfigFile(const TKALD_config& config, TStringList& lines, AnsiString& errorText,
                     const TFileStamp& stamp)
{
    errorText.clear();
    lines.Clear();
    // Must come before the first Add: a sorted list would place the lines alphabetically and
    // destroy the order of the records.
    lines.SetSorted(false);
    lines.Add(FileStampLine(stamp));
    Writer(config, lines).Write();
}
