/*
 * Turns a stored configuration into the command lines that program a scanner's global settings.
 * BuildConfigCommands makes a short-lived ConfigLines, whose Build runs one section after another;
 * a section converts its values in mode 'C' where they need it, joins them in a CommandLine and
 * appends the text to the caller's list. One model test, taken at construction, decides which
 * commands go out and how many fields some of them have. Numbered entries that are not filled in
 * are skipped, while the switch fields keep their full width.
 */
#include "link/ConfigCommands.h"

#include "model/ConfigValues.h"
#include "model/ModelTables.h"
#include "model/SystemValues.h"
#include "model/ValueText.h"

namespace {

// One digit of a fixed-width switch field: "0" or "1", the default for a switch not set.
AnsiString SwitchDigit(const AnsiString& value, const char* defaultValue)
{
    // The default is put in before the conversion, so an empty member goes through the converter
    // as "ON" or "OFF" and still takes up its place in the field.
    return ConvOnOff('C', value.empty() ? AnsiString(defaultValue) : value);
}

// Keeps references to the configuration, the list and the log, so an object must not outlive the
// call that supplied them. It reads the configuration and changes nothing but the list.
class ConfigLines {
public:
    ConfigLines(const TKALD_config& config, TStringList& commands, const CommandLog& log)
        : c_(config), commands_(commands), log_(log), extended_(ModelHasFeature("582series"))
    {
    }

    // The order of the calls is the order of the lines in the list. The two kinds of model share
    // this sequence; a block under extended_ adds lines without moving the shared ones relative to
    // each other.
    void Build()
    {
        GeneralSearch();
        if (extended_) BroadcastBands();
        CloseCall();
        CustomSearches();
        SearchGroupStatus();
        SameGroups();
        WeatherPriority();
        if (extended_) {
            ServiceSearches();
            ToneOuts();
        }
        OpeningMessage();
        Single("PRI", ConvPriorityMode('C', c_.PriorityMode));
        Single("BLT", c_.Backlight);
        // The key beep has two value forms. The reply parser picks its converter by the same model
        // feature, so a change here needs the same change there.
        Single("KBP", extended_ ? ConvKeyBeep('C', c_.KeyBeep) : ConvOnOffValue('C', c_.KeyBeep));
        if (extended_) {
            Single("CNT", c_.Contrast);
            Add(Line("AGV").Add(ConvOnOff('C', c_.Agc.Analog)).Add(ConvOnOff('C', c_.Agc.Digital)));
        }
        Single("BSV", ConvOnOff('C', c_.BatterySave));
        if (extended_) {
            Single("VOL", ConvVolume('C', c_.Volume));
            Single("SQL", ConvSquelch('C', c_.Squelch));
        }
        if (ModelIndex() == kQM740CModelIndex) Single("BAR", ConvOnOff('C', c_.BarAntenna));
        if (extended_)
            Add(Line("AIR")
                    .Add(ConvFrequency('C', c_.OnAirCloneFrequency))
                    .Add(ConvModulationAFN('C', c_.OnAirCloneModulation)));
        // One line per frequency, and none for an empty list.
        for (const AnsiString& frequency : c_.LockedOutFrequencies)
            Single("LOF", ConvFrequency('C', frequency));
    }

private:
    CommandLine Line(const char* command) const { return CommandLine(command, log_); }
    void Add(const CommandLine& line) { commands_.Add(line.Text()); }
    // Shorthand for the commands that carry a single value.
    void Single(const char* command, const AnsiString& value) { Add(Line(command).Add(value)); }

    // Six preset bands then ten custom bands; the first preset (the pager screen) is on by
    // default except on the model of index 4.
    AnsiString BroadcastScreenField() const
    {
        // The position of a digit names its band, so none may be left out. With nothing set, on a
        // model whose index is not 4, the result is "1000000000000000": the first preset on, then
        // five presets and ten custom bands off.
        AnsiString digits;
        for (size_t k = 0; k < std::size(c_.BroadcastScreen1); ++k)
            digits += SwitchDigit(c_.BroadcastScreen1[k], k == 0 && ModelIndex() != 4 ? "ON" : "OFF");
        for (const AnsiString& custom : c_.BroadcastScreen2) digits += SwitchDigit(custom, "OFF");
        return digits;
    }

    void GeneralSearch()
    {
        // The order of the Add calls is the layout of the command. The screen digits form field 7
        // and the repeater switch field 8, the places where ParseGeneralSearch looks for them.
        const auto& g = c_.GeneralSearch;
        Add(Line("SCO")
                .Add(ConvStep('C', g.Step))
                .Add(ConvModulation('C', g.Modulation))
                .Add(ConvOnOff('C', g.Attenuator))
                .Add(ConvDelayTime('C', g.DelayTime))
                .Add(ConvOnOff('C', g.DataSkip))
                .Add(ConvOnOff('C', g.CtcssDcsSearch))
                .Add(BroadcastScreenField())
                .Add(ConvOnOff('C', g.RepeaterFind))
                .Add(ConvP25Mode('C', g.P25ThresholdMode))
                .Add(ConvLevel20('C', g.P25ThresholdLevel))
                .Add(g.MaxAutoStore));
    }

    void BroadcastBands()
    {
        for (const auto& band : c_.BroadcastBands) {
            // An empty Index marks an unused band. The number sent is the stored Index, not the
            // position in the array, so gaps do not renumber the bands that follow.
            if (band.Index.empty()) continue;
            Add(Line("BBS")
                    .Add(band.Index)
                    .Add(ConvFrequency('C', band.LowerLimit))
                    .Add(ConvFrequency('C', band.UpperLimit)));
        }
    }

    // The scanner has one VHF LOW and one VHF HIGH band where the program keeps two halves of
    // each; such a band is off only when both halves are. Every close-call band is on by default.
    AnsiString CloseCallBandField() const
    {
        // Seven digits: a constant "0", then one for each band of the scanner. With b[0] and b[1]
        // "OFF" and the rest unset the result is "0011111"; with only b[0] "OFF" the pair still
        // counts as on and gives "0111111".
        const auto& b = c_.CloseCall.Bands;
        const auto both = [&](int first) {
            // An unset half differs from "OFF" and so counts as on, which agrees with the "ON"
            // default given to the single bands.
            return b[first] == "OFF" && b[first + 1] == "OFF" ? "0" : "1";
        };
        return AnsiString("0") + both(0) + SwitchDigit(b[2], "ON") + both(3) +
               SwitchDigit(b[5], "ON") + SwitchDigit(b[6], "ON") + SwitchDigit(b[7], "ON");
    }

    void CloseCall()
    {
        const auto& cc = c_.CloseCall;
        Add(Line("CLC")
                .Add(ConvOnOff('C', cc.Enabled))
                .Add(ConvOnOff('C', cc.Override))
                .Add(ConvAlertOverride('C', cc.AlertMode))
                .Add(ConvLevel9Off('C', cc.BeepPattern))
                .Add(ConvLevel15Auto('C', cc.BeepLevel))
                .Add(ConvPause('C', cc.Pause))
                .Add(CloseCallBandField()));
    }

    void CustomSearches()
    {
        for (const auto& range : c_.CustomSearches) {
            if (range.Index.empty()) continue;
            // The line is kept in a variable because its length depends on the model: nine fields
            // for all, then five more that are appended at the end and leave the places of the
            // first nine alone.
            CommandLine line = Line("CSP");
            line.Add(range.Index)
                .Add(range.Name)
                .Add(ConvFrequency('C', range.LowerLimit))
                .Add(ConvFrequency('C', range.UpperLimit))
                .Add(ConvStep('C', range.Step))
                .Add(ConvModulation('C', range.Modulation))
                .Add(ConvOnOff('C', range.Attenuator))
                .Add(ConvDelayTime('C', range.DelayTime))
                .Add(ConvOnOff('C', range.DataSkip));
            if (extended_)
                line.Add(ConvSeconds255('C', range.HoldTime))
                    .Add(ConvLockout('C', range.SearchWithScan))
                    .Add(ConvOnOff('C', range.CChannelOnly))
                    .Add(ConvP25Mode('C', range.P25ThresholdMode))
                    .Add(ConvLevel20('C', range.P25ThresholdLevel));
            Add(line);
        }
    }

    void SearchGroupStatus()
    {
        // One digit per range in array order, with the sense reversed: a range that is on gives
        // "0". The range numbers are not sent, so the digits must stay in step with the array.
        AnsiString digits;
        for (const AnsiString& status : c_.CustomSearchStatus)
            digits += ConvOnOffInverted('C', status);
        Single("CSG", digits);
    }

    void SameGroups()
    {
        for (const auto& group : c_.SameGroups) {
            if (group.Index.empty()) continue;
            CommandLine line = Line("SGP");
            line.Add(group.Index).Add(group.Name);
            // Empty codes are added too, so each code keeps its place behind the name.
            for (const AnsiString& fips : group.Fips) line.Add(fips);
            Add(line);
        }
    }

    void WeatherPriority()
    {
        // Extended models take all three weather values in one "WXS" line, set or not. The others
        // have just the priority switch, and an unset one sends no line at all.
        const auto& w = c_.Weather;
        if (extended_)
            Add(Line("WXS")
                    .Add(ConvDelayTime('C', w.DelayTime))
                    .Add(ConvOnOff('C', w.Attenuator))
                    .Add(ConvOnOff('C', w.Priority)));
        else if (!w.Priority.empty())
            Single("WPR", ConvOnOff('C', w.Priority));
    }

    void ServiceSearches()
    {
        // The thirteen rows give the order of sending, and the model's table turns a row into a
        // slot of the array. Rows that this model lacks, or that point outside the array, are
        // passed over.
        for (int row = 0; row <= 12; ++row) {
            const int slot = ServiceSlotForModel(row);
            if (slot < 0 || slot >= static_cast<int>(std::size(c_.ServiceSearches))) continue;
            const auto& search = c_.ServiceSearches[slot];
            // ParseServiceSearch fills in the name when it stores a search, so an empty name means
            // there is nothing to send for this slot.
            if (search.Name.empty()) continue;
            Add(Line("SSP")
                    .Add(ServiceNumberText(slot))
                    .Add(ConvDelayTime('C', search.DelayTime))
                    .Add(ConvOnOff('C', search.Attenuator))
                    .Add(ConvHoldTime('C', search.HoldTime))
                    .Add(ConvLockout('C', search.Lockout)));
        }
    }

    // The three reserved places go out empty.
    void ToneOuts()
    {
        for (const auto& tone : c_.ToneOuts) {
            // The frequency decides whether an entry is in use; an entry with just a name or tones
            // sends nothing. The empty places between and after the tones put tone A in field 9
            // and tone B in field 11, as ParseToneOut expects.
            if (tone.Frequency.empty()) continue;
            Add(Line("TON")
                    .Add(tone.Index)
                    .Add(tone.Name)
                    .Add(ConvFrequency('C', tone.Frequency))
                    .Add(ConvModulationAFN('C', tone.Modulation))
                    .Add(ConvOnOff('C', tone.Attenuator))
                    .Add(ConvDelayInfinite('C', tone.DelayTime))
                    .Add(ConvAlertPattern('C', tone.BeepPattern))
                    .Add(ConvAlertLevel('C', tone.BeepLevel))
                    .Add(ConvToneOutFrequency('C', tone.ToneA, ""))
                    .Add("")
                    .Add(ConvToneOutFrequency('C', tone.ToneB, ""))
                    .Add("")
                    .Add(""));
        }
    }

    void OpeningMessage()
    {
        CommandLine line = Line("OMS");
        // Empty message lines are sent as empty fields, so the command has four or two fields
        // whatever the text.
        const int lines = extended_ ? 4 : 2;
        for (int k = 0; k < lines; ++k) line.Add(c_.OpeningMessage[k]);
        Add(line);
    }

    const TKALD_config& c_;
    TStringList& commands_;
    const CommandLog& log_;
    // Read once, so all lines of one run follow the same layout.
    const bool extended_;
};

}  // namespace

void BuildConfigCommands(const TKALD_config& config, TStringList& commands, const CommandLog& log)
{
    // The temporary object lives until the end of this statement, long enough for its references
    // to stay valid throughout Build.
    ConfigLines(config, commands, log).Build();
}
