#include "model/ValueText.h"

#include <algorithm>

#include "model/ValueTable.h"

namespace {

constexpr const char* kOnOffEntries[] = {"OFF", "ON", "0", "1"};
const ValueTable kOnOff{kOnOffEntries, 2};

// Index 0 is on.
constexpr const char* kOnOffInvertedEntries[] = {"ON", "OFF", "0", "1"};
const ValueTable kOnOffInverted{kOnOffInvertedEntries, 2};

constexpr const char* kEnabledDisabledEntries[] = {"Disabled", "Enabled", "0", "1"};
const ValueTable kEnabledDisabled{kEnabledDisabledEntries, 2};

constexpr const char* kLockoutEntries[] = {"UNLOCKED", "LOCKOUT", "0", "1", "---", "L/O"};
const ValueTable kLockout{kLockoutEntries, 2};

constexpr const char* kSystemTypeEntries[] = {
    "Conventional",
    "Motorola Type2 800MHz Standard",
    "Motorola Type2 800MHz Splinter",
    "Motorola Type2 900MHz",
    "Motorola Type2 VHF",
    "Motorola Type2 UHF",
    "Motorola Type1 800MHz Standard",
    "Motorola Type1 800MHz Splinter",
    "Motorola P25",
    "EDACS Narrow",
    "EDACS Wide",
    "EDACS S.C.A.T.",
    "LTR",
    "Racing",
    "CNV", "M82S", "M82P", "M92", "MV2", "MU2", "M81S", "M81P", "MP25", "EDN", "EDW", "EDS",
    "LTR", "RACE",
};
const ValueTable kSystemType{kSystemTypeEntries, kSystemTypeCount};

constexpr const char* kModulationEntries[] = {"AUTO", "AM", "FM", "NFM", "WFM"};
const ValueTable kModulation{kModulationEntries, 5};

// An editor block and a block for every other mode, with the same texts.
constexpr const char* kModulationAFNEntries[] = {"AUTO", "FM", "NFM", "AUTO", "FM", "NFM"};
const ValueTable kModulationAFN{kModulationAFNEntries, 3};

constexpr const char* kStepEntries[] = {
    "AUTO", "5k",  "6.25k", "7.5k", "8.33k", "9k",   "10k",  "12.5k", "15k",  "20k",
    "25k",  "50k", "100k",  "0",    "500",   "625",  "750",  "833",   "900",  "1000",
    "1250", "1500", "2000", "2500", "5000",  "10000",
};
const ValueTable kStep{kStepEntries, 13};

// Blocks of a text table followed by a code table.
constexpr int kTextBlock = 0;
constexpr int kCodeBlock = 1;
constexpr int kShortBlock = 2;

int TwoStateIndexOrInteger(const ValueTable& table, std::string_view text)
{
    const int index = table.IndexOf(text, -1);
    if (index >= 0) return index;
    const auto value = ParseStrictInt(text);
    return value && *value != 0 ? 1 : 0;
}

}  // namespace

AnsiString ConvOnOff(ConvMode mode, std::string_view text)
{
    if (text.empty() && mode == 'C') return {};
    return kOnOff.Entry(mode == 'C' ? kCodeBlock : kTextBlock, kOnOff.IndexOf(text));
}

AnsiString ConvOnOffValue(ConvMode mode, std::string_view text)
{
    if (text.empty() && mode == 'C') return {};
    int value = 0;
    if (const auto number = ParseStrictInt(text))
        value = std::clamp<int>(*number, 0, 1);
    else
        value = (text == "ON" || text == "AUTO") ? 1 : 0;
    if (mode == 'C') return value ? "1" : "0";
    return value ? "ON" : "OFF";
}

AnsiString ConvOnOffInverted(ConvMode mode, std::string_view text)
{
    return kOnOffInverted.Entry(mode == 'C' ? kCodeBlock : kTextBlock, kOnOffInverted.IndexOf(text));
}

AnsiString OnOffBits(std::span<const AnsiString> items, int count)
{
    const size_t n = std::min(items.size(), static_cast<size_t>(std::max(count, 0)));
    AnsiString bits;
    for (size_t i = 0; i < n; ++i) bits += ConvOnOff('C', items[i]);
    return bits;
}

AnsiString ConvEnabledDisabled(ConvMode mode, std::string_view text)
{
    return kEnabledDisabled.Entry(mode == 'C' ? kCodeBlock : kTextBlock,
                                  TwoStateIndexOrInteger(kEnabledDisabled, text));
}

AnsiString ConvLockout(ConvMode mode, std::string_view text)
{
    const int block = mode == 'C' ? kCodeBlock : mode == 'S' ? kShortBlock : kTextBlock;
    return kLockout.Entry(block, kLockout.IndexOf(text));
}

AnsiString ConvAlphaTag(ConvMode mode, std::string_view text)
{
    if (mode == 'D') {
        AnsiString trimmed = TrimRight(text);
        // A text of blanks only stays as it is.
        return trimmed.empty() ? AnsiString(text) : trimmed;
    }
    if (mode == 'E') {
        AnsiString padded(text);
        padded.append(16, ' ');
        padded.resize(16);
        return padded;
    }
    return AnsiString(text);
}

AnsiString ConvFrequency(ConvMode mode, std::string_view text)
{
    if (text.empty()) return {};
    AnsiString digits = Trim(text);
    if (const size_t point = digits.find('.'); point != AnsiString::npos) {
        const AnsiString fraction = (digits.substr(point + 1) + "0000").substr(0, 4);
        digits = digits.substr(0, point) + fraction;
    }
    // Right-align in 8 characters, zero-filled; anything before the last 8 is dropped.
    const AnsiString padded = "0000" + digits;
    const size_t n = padded.size();
    const AnsiString fraction = padded.substr(n - 4);
    const AnsiString whole = n >= 8 ? padded.substr(n - 8, 4) : padded.substr(0, 4);

    if (mode == 'C' || mode == 'D' || mode == 'T') return whole + fraction;
    AnsiString mhz = std::to_string(ParseStrictInt(whole).value_or(0));
    if (mhz.size() < 4) mhz.insert(0, 4 - mhz.size(), ' ');
    return mhz + "." + fraction;
}

AnsiString EnsureDecimalPoint(std::string_view text)
{
    AnsiString result(text);
    if (result.find('.') == AnsiString::npos) result += '.';
    return result;
}

AnsiString StoredFrequency(std::string_view shown) { return ConvFrequency('T', EnsureDecimalPoint(shown)); }

AnsiString ConvSystemType(ConvMode mode, std::string_view text)
{
    mode = CanonicalMode(mode);
    const bool name = mode == 'E' || mode == 'V';
    return kSystemType.Entry(name ? kTextBlock : kCodeBlock, kSystemType.IndexOf(text));
}

int SystemTypeIndex(std::string_view text) { return kSystemType.IndexOf(text); }

AnsiString SystemTypeCode(int index)
{
    if (index < 0 || index >= kSystemTypeCount) return {};
    return kSystemType.Entry(kCodeBlock, index);
}

AnsiString ConvModulation(ConvMode, std::string_view text)
{
    if (text.empty()) return {};
    return ModulationText(ModulationIndex(text));
}

int ModulationIndex(std::string_view text) { return kModulation.IndexOf(text); }

AnsiString ModulationText(int index)
{
    if (index < 0 || index >= kModulation.valueCount) return {};
    return kModulation.Entry(0, index);
}

AnsiString ModulationList() { return kModulation.BlockList(0); }

AnsiString ConvModulationAFN(ConvMode mode, std::string_view text)
{
    if (text.empty()) return {};
    return kModulationAFN.Entry(mode == 'E' ? 0 : 1, kModulationAFN.IndexOf(text));
}

int ModulationAFNIndex(std::string_view text) { return kModulationAFN.IndexOf(text); }

AnsiString ModulationAFNList() { return kModulationAFN.BlockList(0); }

AnsiString ConvStep(ConvMode mode, std::string_view text)
{
    if (text.empty()) return {};
    mode = CanonicalMode(mode);
    const int index = kStep.IndexOf(text);
    if (mode == 'E' || mode == 'V') return kStep.Entry(kTextBlock, index);
    if (mode == 'C' && index == 0) return "AUTO";
    return kStep.Entry(kCodeBlock, index);
}

int StepIndex(std::string_view text) { return kStep.IndexOf(text); }

AnsiString StepCode(int index)
{
    if (index < 0) return {};
    return kStep.Entry(kCodeBlock, index);
}

AnsiString StepList() { return kStep.BlockList(kTextBlock); }
