/*
 * Reads one scanner reply and puts its values into the configuration. ParseConfigReply splits the
 * reply, deals with the plain acknowledgements and errors, and then uses the keyword to pick a
 * parser or a single converter. The parsers address fields by number, counted from 1 after the
 * keyword, and pass a converter to ReplyFields::Store for each member. Where a reply does not say
 * which element it belongs to, the caller's counters do, so these must match the query that was
 * just sent.
 */
#include "link/ConfigReply.h"

#include <iterator>

#include "link/ReplyFields.h"
#include "model/ConfigValues.h"
#include "model/ModelTables.h"
#include "model/Names.h"
#include "model/SystemEntries.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"
#include "platform/core/CommaText.h"

namespace {

using Converter = ReplyFields::Converter;

// Stored as the scanner sent it.
AnsiString Kept(char, std::string_view text) { return AnsiString(text); }

// The sign is tested as well as the size, because the slot calculations can give a negative
// number: a counter of 0 less one is -1.
template <typename Array>
bool InArray(const Array& array, int slot)
{
    return slot >= 0 && slot < static_cast<int>(std::size(array));
}

// The first six values and the last four are stored unconverted, while the other parsers mostly
// convert to the program's own text.
void ParseGeneralSearch(TKALD_config& c, const ReplyFields& r)
{
    auto& g = c.GeneralSearch;
    r.Store(g.Step, 1, Kept);
    r.Store(g.Modulation, 2, Kept);
    r.Store(g.Attenuator, 3, Kept);
    r.Store(g.DelayTime, 4, Kept);
    r.Store(g.DataSkip, 5, Kept);
    r.Store(g.CtcssDcsSearch, 6, Kept);
    // The broadcast screen switches stay in the scanner's digits, which the converters read.
    std::string_view digit;
    // Character positions count from 1. Characters 1 to 6 of field 7 fill the presets and 7 to 16
    // the custom bands; a missing character leaves its switch as it was.
    for (size_t k = 0; k < std::size(c.BroadcastScreen1); ++k)
        if (r.Character(7, k + 1, digit)) c.BroadcastScreen1[k] = ConvOnOff('C', digit);
    for (size_t k = 0; k < std::size(c.BroadcastScreen2); ++k)
        if (r.Character(7, k + 7, digit)) c.BroadcastScreen2[k] = ConvOnOff('C', digit);
    // The pager screen is kept twice, here and as the first broadcast switch. It is copied after
    // the loop so that it takes the new value, and just when the reply had the field.
    if (r.Has(7)) g.PagerScreen = c.BroadcastScreen1[0];
    r.Store(g.RepeaterFind, 8, Kept);
    r.Store(g.P25ThresholdMode, 9, Kept);
    r.Store(g.P25ThresholdLevel, 10, Kept);
    r.Store(g.MaxAutoStore, 11, Kept);
}

void ParseBroadcastBand(TKALD_config& c, const ReplyFields& r, int counter)
{
    if (counter < 0 || counter > 9) return;
    // Numbers 1 to 9 go to slots 0 to 8 and number 0 to the last slot: (1 + 9) % 10 is 0, (0 + 9)
    // % 10 is 9.
    const int slot = (counter + 9) % 10;
    auto& band = c.BroadcastBands[slot];
    band.Index = IntToStr(counter);
    r.Store(band.LowerLimit, 1, ConvFrequency);
    r.Store(band.UpperLimit, 2, ConvFrequency);
}

// The scanner has one VHF LOW and one VHF HIGH band; each fills both halves the program keeps.
void ParseCloseCall(TKALD_config& c, const ReplyFields& r)
{
    auto& cc = c.CloseCall;
    r.Store(cc.Enabled, 1, ConvOnOff);
    r.Store(cc.Override, 2, ConvOnOff);
    r.Store(cc.AlertMode, 3, ConvAlertOverride);
    r.Store(cc.BeepPattern, 4, ConvAlertPattern);
    r.Store(cc.BeepLevel, 5, ConvAlertLevel);
    r.Store(cc.Pause, 6, ConvPause);
    // Row n lists the slots that character n + 2 sets. Character 1 is passed over, as
    // CloseCallBandField sends a constant there. A single band is listed twice, so the loop can
    // store both columns without a special case.
    static constexpr int kBandsOfDigit[6][2] = {{0, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 6}, {7, 7}};
    std::string_view digit;
    for (size_t position = 2; position <= 7; ++position) {
        // Characters come in order, so once one is missing the later ones are too, and the
        // remaining bands keep their values.
        if (!r.Character(7, position, digit)) break;
        const auto& bands = kBandsOfDigit[position - 2];
        cc.Bands[bands[0]] = ConvOnOff('T', digit);
        cc.Bands[bands[1]] = ConvOnOff('T', digit);
    }
}

void ParseCustomSearch(TKALD_config& c, const ReplyFields& r, int counter)
{
    if (counter < 0 || counter > 9) return;
    // Range 0 is the tenth one and sits in slot 9; range 1 sits in slot 0. The Index stored below
    // is what makes CustomSearches send the range.
    const int slot = counter < 1 ? 9 : counter - 1;
    auto& range = c.CustomSearches[slot];
    range.Index = IntToStr(counter);
    // Each field is one place lower than in the "CSP" command, because the reply leaves out the
    // number. Fields 9 to 13 belong to the extended models; a reply without them leaves those
    // members alone.
    r.Store(range.Name, 1, ConvAlphaTag);
    r.Store(range.LowerLimit, 2, ConvFrequency);
    r.Store(range.UpperLimit, 3, ConvFrequency);
    r.Store(range.Step, 4, ConvStep);
    r.Store(range.Modulation, 5, ConvModulation);
    r.Store(range.Attenuator, 6, ConvOnOff);
    r.Store(range.DelayTime, 7, ConvDelayTime);
    r.Store(range.DataSkip, 8, ConvOnOff);
    r.Store(range.HoldTime, 9, Kept);
    r.Store(range.SearchWithScan, 10, ConvLockout);
    r.Store(range.CChannelOnly, 11, ConvOnOff);
    r.Store(range.P25ThresholdMode, 12, ConvP25Mode);
    r.Store(range.P25ThresholdLevel, 13, ConvLevel20);
}

// Ten digits, "0" for a range that is on; a missing or unknown digit counts as on.
void ParseSearchGroupStatus(TKALD_config& c, std::string_view body)
{
    // Unlike the field-by-field parsers, this one rewrites the whole array, so a short body turns
    // the remaining ranges on. The bounds test also keeps substr from being called beyond the end
    // of the body, where it would throw.
    for (size_t k = 0; k < std::size(c.CustomSearchStatus); ++k)
        c.CustomSearchStatus[k] =
            ConvOnOffInverted('T', k < body.size() ? body.substr(k, 1) : std::string_view());
}

// Gives ValidateFips the signature of a Converter. The error text is dropped; whatever the check
// returns is stored.
AnsiString CheckedFips(char, std::string_view text)
{
    AnsiString error;
    return ValidateFips(text, error);
}

void ParseSameGroup(TKALD_config& c, const ReplyFields& r, int counter)
{
    // The counters start with 0 for this query, which gives slot -1 and stores nothing until the
    // reading sets a group number.
    const int slot = counter - 1;
    if (!InArray(c.SameGroups, slot)) return;
    auto& group = c.SameGroups[slot];
    group.Index = IntToStr(counter);
    r.Store(group.Name, 1, Kept);
    // The name is field 1, so code k is field k + 2. The loop follows the size of the array and
    // not the length of the reply.
    for (size_t k = 0; k < std::size(group.Fips); ++k)
        r.Store(group.Fips[k], static_cast<int>(k) + 2, CheckedFips);
}

void ParseWeather(TKALD_config& c, const ReplyFields& r)
{
    r.Store(c.Weather.DelayTime, 1, ConvDelayTime);
    r.Store(c.Weather.Attenuator, 2, ConvOnOff);
    r.Store(c.Weather.Priority, 3, ConvOnOff);
}

// A number that is not a number names no element.
bool ElementNumber(const ReplyFields& r, int& number)
{
    // Has comes first, so the field is not read from a reply that lacks it.
    return r.Has(1) && TryStrToInt(r[1], number);
}

void ParseServiceSearch(TKALD_config& c, const ReplyFields& r)
{
    int number = 0;
    if (!ElementNumber(r, number) || number < 1) return;
    // The reply counts services from 1 and the model's table from 0. The table turns the position
    // into a slot, which may lie outside the array, hence the test that follows.
    const int slot = ServiceIndexForModel(number - 1);
    if (!InArray(c.ServiceSearches, slot)) return;
    auto& search = c.ServiceSearches[slot];
    // The name comes from the slot and not from the reply. It also marks the search as present,
    // since ServiceSearches leaves out unnamed ones.
    search.Name = ServiceTypeName(slot);
    r.Store(search.DelayTime, 2, ConvDelayTime);
    r.Store(search.Attenuator, 3, ConvOnOff);
    r.Store(search.HoldTime, 4, Kept);
    r.Store(search.Lockout, 5, ConvLockout);
}

// Supplies the third argument of ConvToneOutFrequency, which Store cannot pass.
AnsiString ToneFrequency(char mode, std::string_view text)
{
    return ConvToneOutFrequency(mode, text, "");
}

void ParseToneOut(TKALD_config& c, const ReplyFields& r)
{
    int number = 0;
    if (!ElementNumber(r, number) || number < 0 || number > 9) return;
    // The number is limited to 0 to 9 before it is turned into a slot. As this reply does contain
    // its number, the values start at field 2.
    const int slot = SlotOfIndex(number);
    if (!InArray(c.ToneOuts, slot)) return;
    auto& tone = c.ToneOuts[slot];
    tone.Index = IntToStr(number);
    r.Store(tone.Name, 2, Kept);
    r.Store(tone.Frequency, 3, ConvFrequency);
    r.Store(tone.Modulation, 4, ConvModulationAFN);
    r.Store(tone.Attenuator, 5, ConvOnOff);
    r.Store(tone.DelayTime, 6, ConvDelayInfinite);
    r.Store(tone.BeepPattern, 7, ConvLevel9Off);
    r.Store(tone.BeepLevel, 8, ConvLevel15Auto);
    r.Store(tone.ToneA, 9, ToneFrequency);
    // Field 10 is one of the reserved places, so tone B is read from field 11.
    r.Store(tone.ToneB, 11, ToneFrequency);
}

void ParseOpeningMessage(TKALD_config& c, const ReplyFields& r)
{
    for (size_t k = 0; k < std::size(c.OpeningMessage); ++k)
        r.Store(c.OpeningMessage[k], static_cast<int>(k) + 1, Kept);
}

// Ten groups of ten states; a group the reply lacks keeps what the configuration held.
void ParseSystemQuickKeys(TKALD_config& c, const ReplyFields& r)
{
    // The highest key number is one less than the number of keys: a maximum of 99 gives ten
    // groups.
    const int groups = (GetMaxQuickKey() + 1) / 10;
    AnsiString keys;
    for (int g = 0; g < groups; ++g) {
        const size_t start = static_cast<size_t>(g) * 10;
        // The test keeps substr inside the stored text; when it holds fewer groups, the old part
        // is an empty view.
        const std::string_view old = start < c.SystemQuickKeys.size()
                                         ? std::string_view(c.SystemQuickKeys).substr(start, 10)
                                         : std::string_view();
        keys += ConvGroupQuickKeys('T', r.Has(g + 1) ? r[g + 1] : old);
    }
    // Assigned after the loop, because the old parts are views into this very string and an
    // earlier assignment would change what they show.
    c.SystemQuickKeys = keys;
}

void ParseLockedOutId(TKALD_config& c, std::string_view body, const AnsiString& systemName)
{
    // At most the first 16 characters of the body count, and the blanks around them are removed.
    // The entry is added to the list without a search for one already there, so reading the same
    // reply twice gives two entries.
    c.LockedOutTgids.Add(SystemEntry(systemName, Trim(body.substr(0, 16))));
}

void ParseGroupQuickKeys(TKALD_config& c, std::string_view body, const AnsiString& systemName)
{
    c.GroupQuickKeys.Add(SystemEntry(systemName, ConvGroupQuickKeys('T', body.substr(0, 16))));
}

// For replies that are a single value. It assigns in every case, so an empty body replaces the
// member by whatever the converter makes of empty text.
void Whole(AnsiString& member, std::string_view body, Converter convert)
{
    member = convert('T', body);
}

}  // namespace

void ParseConfigReply(TKALD_config& config, const TStringList& lines, AnsiString& errorText,
                      const ReadCounters& counters)
{
    // The list must hold at least one line; there is no test for an empty one.
    const AnsiString& reply = lines[0];
    const ReplyFields fields(reply);
    const std::string_view body = fields.Body();
    // The answers without data are handled ahead of the keyword, so the parsers need not expect
    // them as values.
    if (body == "OK") return;
    if (body == "ERR" || body == "NG") {
        errorText = reply;
        return;
    }
    const ReplyFields& r = fields;
    // Keywords of the query differ from those of the command in places: locked-out frequencies are
    // sent as "LOF" but read back as "GLF". "GLI" and "SLI" feed the same list. For "WPR" just a
    // leading '0' means off, and an empty body counts as on.
    const std::string_view key = fields.Prefix();
    TKALD_config& c = config;

    if (key == "SCO")
        ParseGeneralSearch(c, r);
    else if (key == "BBS")
        ParseBroadcastBand(c, r, counters.BroadcastBandIndex);
    else if (key == "CLC")
        ParseCloseCall(c, r);
    else if (key == "CSP")
        ParseCustomSearch(c, r, counters.CustomSearchIndex);
    else if (key == "CSG")
        ParseSearchGroupStatus(c, body);
    else if (key == "SGP")
        ParseSameGroup(c, r, counters.SearchGroupIndex);
    else if (key == "WPR")
        c.Weather.Priority = !body.empty() && body[0] == '0' ? "OFF" : "ON";
    else if (key == "WXS")
        ParseWeather(c, r);
    else if (key == "SSP")
        ParseServiceSearch(c, r);
    else if (key == "TON")
        ParseToneOut(c, r);
    else if (key == "OMS")
        ParseOpeningMessage(c, r);
    else if (key == "PRI")
        Whole(c.PriorityMode, body, ConvPriorityMode);
    else if (key == "BLT")
        Whole(c.Backlight, body, ConvBacklight);
    else if (key == "KBP")
        Whole(c.KeyBeep, body, ModelHasFeature("582series") ? ConvKeyBeep : ConvOnOffValue);
    else if (key == "CNT")
        c.Contrast = ClampIntText('T', body, 1, 15, 8);
    else if (key == "AGV") {
        // Two values share the body here, so it is read by fields and not converted as a whole.
        r.Store(c.Agc.Analog, 1, ConvOnOff);
        r.Store(c.Agc.Digital, 2, ConvOnOff);
    } else if (key == "BSV")
        Whole(c.BatterySave, body, ConvOnOff);
    else if (key == "VOL")
        Whole(c.Volume, body, ConvVolume);
    else if (key == "SQL")
        Whole(c.Squelch, body, ConvSquelch);
    else if (key == "BAR")
        Whole(c.BarAntenna, body, ConvOnOff);
    else if (key == "AIR") {
        r.Store(c.OnAirCloneFrequency, 1, ConvFrequency);
        r.Store(c.OnAirCloneModulation, 2, ConvModulationAFN);
    } else if (key == "GLF") {
        // An empty frequency is no locked-out frequency.
        if (const AnsiString frequency = ConvFrequency('T', body); !frequency.empty())
            c.LockedOutFrequencies.Add(frequency);
    } else if (key == "GLI" || key == "SLI")
        ParseLockedOutId(c, body, counters.CurrentSystemName);
    else if (key == "QSL")
        ParseSystemQuickKeys(c, r);
    else if (key == "QGL")
        ParseGroupQuickKeys(c, body, counters.CurrentSystemName);
}
