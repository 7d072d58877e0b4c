/*
 * Edits a fleet map in two parallel arrays: codes_ is the copy, shown_ is what the block lists
 * display. LoadFromSystem fills the copy and Show derives the lists from it; the Choose methods
 * then change them, Ok settles the preset text and codes, and StoreToSystem writes the result.
 * Show has to follow a load because only it refreshes the preset index, and Ok has to precede the
 * store because only it turns the chosen index into text. Until something is chosen, the loaded
 * texts are what gets stored, apart from blocks covered by a custom span.
 */
#include "editors/FleetMap.h"

#include <algorithm>
#include <charconv>

namespace {

// The highest size code that may start at each block. A span must start at a multiple of its own
// length: 12 (two blocks) at 0, 2, 4 and 6, 13 (four) at 0 and 4, 14 (eight) only at 0. Spans
// therefore nest and never partly overlap.
constexpr std::array<int, TFleetMapCopy::kBlocks> kMaxRealCode{14, 11, 12, 11, 13, 11, 12, 11};

constexpr std::array<std::array<int, TFleetMapCopy::kBlocks>, 16> kPresets{{
    {11, 11, 11, 11, 11, 11, 11, 11},
    {4, 4, 4, 4, 4, 4, 4, 4},
    {4, 4, 4, 4, 4, 4, 12, 12},
    {12, 12, 4, 4, 4, 4, 4, 4},
    {4, 4, 12, 12, 4, 4, 4, 4},
    {3, 10, 4, 4, 12, 12, 12, 12},
    {10, 10, 11, 4, 4, 4, 4, 4},
    {1, 1, 2, 2, 3, 3, 4, 4},
    {4, 4, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 4, 4},
    {4, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 4},
    {3, 3, 11, 4, 4, 0, 0, 0},
    {4, 3, 10, 4, 4, 4, 12, 12},
    {4, 4, 4, 11, 11, 0, 12, 12},
    {3, 10, 10, 11, 0, 0, 12, 12},
}};

// The whole trimmed text must be a number. On false, value may still have changed: "7x" leaves 7
// in it.
bool ReadInt(const AnsiString& text, int& value)
{
    const AnsiString trimmed = Trim(text);
    if (trimmed.empty()) return false;
    const char* end = trimmed.data() + trimmed.size();
    const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The code as its block's list can show it.
int ShownCode(int block, int code)
{
    // Too large a code drops to the block's highest one: 12 at block 1 becomes 11.
    if (code < 0) return 0;
    return TFleetMapCopy::IsRealItem(block, code) ? code : kMaxRealCode[static_cast<size_t>(block)];
}

}  // namespace

bool TFleetMapCopy::IsRealItem(int block, int code)
{
    return block >= 0 && block < kBlocks && code >= 0 && code <= kMaxRealCode[static_cast<size_t>(block)];
}

int TFleetMapCopy::Span(int code) { return code == 12 ? 2 : code == 13 ? 4 : code == 14 ? 8 : 1; }

const std::array<int, TFleetMapCopy::kBlocks>& TFleetMapCopy::Preset(int number)
{
    return kPresets[static_cast<size_t>(std::clamp(number, 1, 16) - 1)];
}

AnsiString TFleetMapCopy::ItemText(int block, int code)
{
    return IsRealItem(block, code) ? "SIZE CODE " + std::to_string(code) : AnsiString("------------");
}

void TFleetMapCopy::LoadFromSystem(const TKALD_system& system)
{
    edited_ = false;
    loadedPreset_ = system.FleetMapPreset;
    loadedBlocks_ = system.FleetMapBlock;
    presetText_ = system.FleetMapPreset;
    for (int b = 0; b < kBlocks; ++b) {
        int code = 0;
        codes_[static_cast<size_t>(b)] = ReadInt(system.FleetMapBlock[static_cast<size_t>(b)], code) ? ShownCode(b, code) : 0;
    }
    // Covered blocks hold 0 in codes_, so only the block where a span starts carries its code.
    for (int b = 0; b < kBlocks;) {
        const int span = Span(codes_[static_cast<size_t>(b)]);
        for (int j = b + 1; j < b + span && j < kBlocks; ++j) codes_[static_cast<size_t>(j)] = 0;
        b += span;
    }
}

void TFleetMapCopy::ShowCodes(const std::array<int, kBlocks>& codes)
{
    for (int b = 0; b < kBlocks;) {
        const int code = ShownCode(b, codes[static_cast<size_t>(b)]);
        const int span = Span(code);
        // Covered blocks repeat the span's code in the list. Stepping by the span also skips the
        // repeats already in a preset, which would otherwise be clamped: {12, 12} stays 12, 12 and
        // not 12, 11.
        for (int j = b; j < b + span && j < kBlocks; ++j) shown_[static_cast<size_t>(j)] = code;
        b += span;
    }
}

void TFleetMapCopy::Show()
{
    if (presetText_ == "Custom") {
        presetIndex_ = kCustom;
        ShowCodes(codes_);
        blocksEditable_ = true;
    } else {
        int n = -2;
        // The stored number counts from 0, the list index from 2: "0" gives index 2 and "15" index
        // 17, the last preset. Unreadable or negative text gives -2 and so index 0, "None".
        if (!ReadInt(presetText_, n) || n < 0) n = -2;
        presetIndex_ = std::min(n, 15) + 2;
        ShowPreset(presetIndex_);
    }
    lastPresetIndex_ = presetIndex_;
}

void TFleetMapCopy::ShowPreset(int index)
{
    if (index <= kNone) {
        shown_.fill(-1);
        blocksEditable_ = false;
    } else if (index == kCustom) {
        // Coming from "None" there are no codes to start from, so preset 1 is used; coming from a
        // preset, its shown codes stay as the starting point.
        if (lastPresetIndex_ < kCustom) ShowCodes(Preset(1));
        blocksEditable_ = true;
    } else {
        ShowCodes(Preset(index - 1));
        blocksEditable_ = false;
    }
}

// A covered block shows a code that cannot start there, such as 12 at block 1, and that is what
// disables it.
bool TFleetMapCopy::BlockEnabled(int block) const
{
    const int shown = BlockIndex(block);
    if (shown >= 0 && !IsRealItem(block, shown)) return false;
    return blocksEditable_;
}

void TFleetMapCopy::ChoosePreset(int index)
{
    if (index < 0 || index > 17) return;
    edited_ = true;
    // Must run before lastPresetIndex_ changes, since ShowPreset looks at the previous choice.
    ShowPreset(index);
    presetIndex_ = index;
    lastPresetIndex_ = index;
    codes_ = shown_;
}

void TFleetMapCopy::ChooseBlockSize(int block, int index)
{
    if (block < 0 || block >= kBlocks || index < 0 || index >= kCodes) return;
    edited_ = true;
    auto at = [](auto& array, int i) -> auto& { return array[static_cast<size_t>(i)]; };
    if (!IsRealItem(block, index)) {
        int real = 0;
        for (int code = index - 1; code >= 0; --code)
            if (IsRealItem(block, code)) {
                real = code;
                break;
            }
        at(shown_, block) = real;
        return;
    }
    const int old = at(codes_, block);
    // Frees the old span before the new one is written: going from 13 to 12 at block 0 resets
    // blocks 1 to 3, then block 1 shows 12.
    for (int j = block + 1; j < block + Span(old) && j < kBlocks; ++j) {
        at(shown_, j) = 0;
        at(codes_, j) = 0;
    }
    at(codes_, block) = index;
    at(shown_, block) = index;
    for (int j = block + 1; j < block + Span(index) && j < kBlocks; ++j) {
        at(shown_, j) = index;
        at(codes_, j) = 0;
    }
}

void TFleetMapCopy::Ok()
{
    if (!edited_) return;
    if (presetIndex_ == kNone) {
        presetText_.clear();
        codes_.fill(0);
    } else if (presetIndex_ == kCustom) {
        presetText_ = "Custom";
        codes_ = shown_;
    } else {
        presetText_ = std::to_string(presetIndex_ - 2);
        codes_.fill(0);
    }
}

void TFleetMapCopy::StoreToSystem(TKALD_system& system) const
{
    std::array<AnsiString, kBlocks> blocks;
    AnsiString preset = presetText_;
    if (!edited_) {
        preset = loadedPreset_;
        blocks = loadedBlocks_;
    } else {
        for (int b = 0; b < kBlocks; ++b) {
            const int code = codes_[static_cast<size_t>(b)];
            blocks[static_cast<size_t>(b)] = IsRealItem(b, code) ? std::to_string(code) : AnsiString();
        }
    }
    // A block that a custom map's span covers has no code of its own.
    if (preset == "Custom") {
        for (int b = 0; b < kBlocks;) {
            int code = 0;
            const int span = ReadInt(blocks[static_cast<size_t>(b)], code) ? Span(code) : 1;
            for (int j = b + 1; j < b + span && j < kBlocks; ++j) blocks[static_cast<size_t>(j)].clear();
            b += span;
        }
    }
    system.FleetMapPreset = preset;
    system.FleetMapBlock = blocks;
    // A map counts as absent when there is no preset, or when a custom map has only empty or "0"
    // blocks; this decides between the two type families. Other type texts stay as they are.
    bool absent = preset.empty();
    if (preset == "Custom") {
        absent = true;
        for (const AnsiString& block : blocks)
            if (!block.empty() && block != "0") absent = false;
    }
    AnsiString& type = system.Type;
    if (absent) {
        if (type == "M81S") type = "M82S";
        if (type == "M81P") type = "M82P";
    } else {
        if (type == "M82S") type = "M81S";
        if (type == "M82P") type = "M81P";
    }
}
