#pragma once
// Every rule that differs between the scanner models the program knows.
//
// The program serves one model, the QM740C (model index 3), and the current model starts out as
// that one with its limits loaded. The other rows stay in the tables so that they keep their
// shape; tests switch the model with SetCurrentModel or ScopedCurrentModel. Only the window
// thread writes the current model, once at start-up.

#include <array>
#include <string_view>

#include "platform/core/AnsiString.h"

class TStringList;

constexpr int kModelCount = 5;  // rows of every per-model table
constexpr int kQM740CModelIndex = 3;

// The ten known model codes; only the first five are searched by ModelIndexOf.
extern const std::array<const char*, 10> ModelCodes;

// The current model: its code and its index into the per-model tables.
const AnsiString& ModelName();
int ModelIndex();
// Sets the code, the index ModelIndexOf(code) and the limits of that model (LoadModelLimits).
void SetCurrentModel(std::string_view code);

// Switches the current model for a scope and restores the one before.
class ScopedCurrentModel {
public:
    explicit ScopedCurrentModel(std::string_view code);
    ~ScopedCurrentModel();
    ScopedCurrentModel(const ScopedCurrentModel&) = delete;
    ScopedCurrentModel& operator=(const ScopedCurrentModel&) = delete;

private:
    AnsiString previous_;
};

// Limits of the current model, as LoadModelLimits copied them.
int MaxSystemsPerConfig();
int MaxGroupsPerSystem();  // channel and talk groups of a system that is not a racing system
int MaxTgids();
int MaxCars();            // cars of a racing system
int CarTableSize();       // car-number slots checked when picking a free car number: 1110
int MaxChannelEntries();  // channels, talk-group IDs and system frequencies together
int ModelRecordVariant();  // 0 base record layout, 1 extended layout of the "582series" models
// Copies the ModelIndex row into the limits above.
void LoadModelLimits();

// Position 0..4 of the first searched code equal to `code` (case counts); 0 when none is.
int ModelIndexOf(std::string_view code);

int GetMinQuickKey();
int GetMaxQuickKey();
// "123456789." for the RV615, "1234567890." otherwise.
AnsiString QuickKeyDigits();
// Clears `items` and adds the system quick-key choices of the model ("None" for no key).
void FillQuickKeyChoices(TStringList& items);

// Line 0..3 of the model's default opening message (the empty text for other lines).
AnsiString GetDefaultOpeningLine(int line);
int GetDefaultSystemHoldTime();

// Adds "<speed> bps" for each serial speed of the model to `list` when given; returns the
// position of the last speed equal to `rate`, else that of the last speed (-1 when none).
int FillBaudRateList(int rate, TStringList* list);
// The speed at a position of that list; 0 outside it.
int GetBaudRate(int position);
// The model's highest speed; 0 when it has none.
int GetMaxBaudRate();

int GetModelMemorySize();
// By the type index of a system type code or name (a text that is neither counts as "CNV").
bool IsSystemTypeSupported(std::string_view type);
bool HasOnAirProgramming();
// "P25", "BroadcastScreen", "ServiceSearch", "ToneOut", "WXOpt", "Pause", "582series"; exact tag.
bool ModelHasFeature(std::string_view tag);

// False for section 10 or more (title untouched); otherwise true, and the title becomes the
// section's title when the model shows the section, else the empty text.
bool GetConfigSectionTitle(int section, AnsiString& title);

// A feature test by the model code stored in a configuration (its `Model` member), not by the
// program's model: false for a tag not in the table, true for a code not in the table (the
// empty code included), else the table's flag.
bool ConfigModelHasFeature(std::string_view tag, std::string_view configModel);
