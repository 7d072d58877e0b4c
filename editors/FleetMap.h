#pragma once
// The copy of a Motorola fleet map that the fleet map dialog edits: none, one of 16 presets or
// a custom map of eight blocks with size codes 0 to 14 (12, 13 and 14 span 2, 4 and 8 blocks),
// what its nine lists show, and the store into the system with the switch between Type 1
// ("M81S", "M81P") and Type 2 ("M82S", "M82P").
//
// A stored map that the lists cannot show (a code that may not start at its block, a span past
// the last block, a preset number outside 1 to 16) is shown clamped; the stored texts are kept
// until the user changes the map.

#include <array>

#include "model/RadioSystem.h"
#include "platform/core/AnsiString.h"

class TFleetMapCopy {
public:
    static constexpr int kBlocks = 8;
    static constexpr int kCodes = 15;
    static constexpr int kNone = 0;    // preset list item "None"
    static constexpr int kCustom = 1;  // preset list item "Custom"; "Preset n" is n + 1

    // Whether size code `code` may start at block `block` (else its item reads "------------").
    static bool IsRealItem(int block, int code);
    // The blocks a code covers, itself included.
    static int Span(int code);
    // Preset 1 to 16.
    static const std::array<int, kBlocks>& Preset(int number);
    static AnsiString ItemText(int block, int code);

    void LoadFromSystem(const TKALD_system& system);
    // What the lists show for the copy.
    void Show();

    int PresetIndex() const { return presetIndex_; }
    int BlockIndex(int block) const { return shown_[static_cast<size_t>(block)]; }
    bool BlockEnabled(int block) const;

    // The preset list got the focus / changed.
    void EnterPresetList() { lastPresetIndex_ = presetIndex_; }
    void ChoosePreset(int index);
    // A size chosen in a block's list.
    void ChooseBlockSize(int block, int index);
    // The dialog's OK: the lists into the copy.
    void Ok();

    AnsiString PresetText() const { return presetText_; }
    void StoreToSystem(TKALD_system& system) const;

private:
    void ShowPreset(int index);
    void ShowCodes(const std::array<int, kBlocks>& codes);

    AnsiString presetText_;
    std::array<int, kBlocks> codes_{};
    int lastPresetIndex_ = 0;
    int presetIndex_ = 0;
    std::array<int, kBlocks> shown_{};
    bool blocksEditable_ = false;
    // The texts of the system, kept while the user has not changed the map.
    bool edited_ = false;
    AnsiString loadedPreset_;
    std::array<AnsiString, kBlocks> loadedBlocks_;
};
