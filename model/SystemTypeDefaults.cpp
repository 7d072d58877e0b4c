// TKALD_system::ApplyTypeDefaults: what each group of system types fills in or clears.

#include "model/ModelTables.h"
#include "model/RadioSystem.h"

namespace {

// Columns of the defaults table, in the order of its columns.
enum TypeGroup { kCnv, kMotorola1, kMotorolaP25, kMotorola2, kEdacs, kEdacsScat, kLtr, kRace, kGroups };

enum class Action { Unchanged, IfEmpty, Cleared, IfEmpty582 };

struct Rule {
    Action action;
    const char* value = "";
};

constexpr Rule U{Action::Unchanged};
constexpr Rule C{Action::Cleared};
constexpr Rule S582{Action::IfEmpty582};
constexpr Rule If(const char* value) { return Rule{Action::IfEmpty, value}; }

struct FieldDefaults {
    AnsiString TKALD_system::*field;
    Rule rules[kGroups];
};

// clang-format off
const FieldDefaults kDefaults[] = {
    //                                      CNV          M81S/M81P         MP25         M82S..MU2         EDN/EDW      EDS          LTR           RACE
    {&TKALD_system::DataSkip,            {If("OFF"),  U,                U,           U,                U,           U,           U,            If("OFF")}},
    {&TKALD_system::Attenuator,          {C,          If("OFF"),        If("OFF"),   If("OFF"),        If("OFF"),   If("OFF"),   If("OFF"),    C}},
    {&TKALD_system::EmergencyAlert,      {C,          If("0"),          If("0"),     If("0"),          If("0"),     If("0"),     C,            C}},
    {&TKALD_system::EmergencyAlertLevel, {C,          If("0"),          If("0"),     If("0"),          If("0"),     If("0"),     C,            C}},
    {&TKALD_system::P25Mode,             {If("AUTO"), If("AUTO"),       If("AUTO"),  If("AUTO"),       C,           C,           C,            If("AUTO")}},
    {&TKALD_system::P25Level,            {If("8"),    If("8"),          If("8"),     If("8"),          C,           C,           C,            If("8")}},
    {&TKALD_system::IdSearch,            {C,          If("SEARCH"),     If("SEARCH"), If("SEARCH"),    If("SEARCH"), U,          If("SEARCH"), C}},
    {&TKALD_system::StatusBit,           {C,          If("Disabled"),   C,           If("Disabled"),   C,           C,           C,            C}},
    {&TKALD_system::EndCode,             {C,          If("Enabled"),    C,           If("Enabled"),    C,           C,           C,            C}},
    {&TKALD_system::AfsFormat,           {C,          C,                C,           C,                If("AFS"),   U,           C,            C}},
    {&TKALD_system::ICall,               {C,          U,                U,           U,                If("OFF"),   If("OFF"),   C,            C}},
    {&TKALD_system::ControlChannelOnly,  {C,          S582,             C,           S582,             C,           C,           C,            C}},
    {&TKALD_system::Modulation,          {C,          If("AUTO"),       If("AUTO"),  If("AUTO"),       C,           C,           If("AUTO"),   C}},
    {&TKALD_system::Mfid,                {C,          C,                If("0"),     C,                C,           C,           C,            C}},
};
// clang-format on

// The first test that holds decides; a type code that passes none of them has no group.
bool GroupOf(const TKALD_system& system, TypeGroup& group)
{
    const AnsiString& type = system.Type;
    if (type == "CNV") group = kCnv;
    else if (system.IsMotorola()) group = (type == "M81S" || type == "M81P") ? kMotorola1
                                          : type == "MP25"                   ? kMotorolaP25
                                                                             : kMotorola2;
    else if (system.IsEdacs()) group = type == "EDS" ? kEdacsScat : kEdacs;
    else if (type == "LTR") group = kLtr;
    else if (type == "RACE") group = kRace;
    else return false;
    return true;
}

void ApplyRule(AnsiString& field, const Rule& rule)
{
    switch (rule.action) {
    case Action::Unchanged: break;
    case Action::IfEmpty: TKALD_system::SetIfEmpty(field, rule.value); break;
    case Action::Cleared: field.clear(); break;
    case Action::IfEmpty582:
        TKALD_system::SetIfEmpty(field, ModelHasFeature("582series") ? "ON" : "OFF");
        break;
    }
}

void ClearFleetMap(TKALD_system& system)
{
    system.FleetMapPreset.clear();
    for (auto& block : system.FleetMapBlock) block.clear();
}

void ClearBandPlan(TKALD_system& system)
{
    for (auto& text : system.BandPlan) text.clear();
}

// A Type 1 system without a fleet map gets the first preset with every block at size code 11,
// and no first band plan.
void DefaultFleetMap(TKALD_system& system)
{
    if (!system.FleetMapPreset.empty()) return;
    system.FleetMapPreset = '0';
    for (auto& block : system.FleetMapBlock) block = "11";
    for (int i = 0; i < 3; ++i) system.BandPlan[static_cast<size_t>(i)].clear();
}

// A VHF or UHF Type 2 system gets a first band plan; plans 2 and 3 without a base are emptied.
void DefaultBandPlan(TKALD_system& system)
{
    auto& plan = system.BandPlan;
    if (plan[0].empty()) {
        plan[0] = system.Type == "MV2" ? "01360000" : "04060000";
        plan[1] = "5000";
        plan[2] = "380";
    }
    for (size_t base : {size_t{3}, size_t{6}}) {
        if (!plan[base].empty()) continue;
        plan[base + 1].clear();
        plan[base + 2].clear();
    }
}

}  // namespace

void TKALD_system::ApplyTypeDefaults()
{
    if (!HasType()) return;
    SetIfEmpty(QuickKey, ".");
    SetIfEmpty(Lockout, "UNLOCKED");
    SetIfEmpty(HoldTime, IntToStr(GetDefaultSystemHoldTime()));
    SetIfEmpty(DelayTime, "2");

    TypeGroup group;
    if (!GroupOf(*this, group)) return;

    for (const auto& row : kDefaults) ApplyRule(this->*row.field, row.rules[group]);

    if (group == kRace && QuickKey == "0") QuickKey.clear();
    if (group == kCnv) Lcns.clear();

    if (group == kMotorola1) {
        DefaultFleetMap(*this);
    } else {
        ClearFleetMap(*this);
        if (Type == "MV2" || Type == "MU2") DefaultBandPlan(*this);
        else ClearBandPlan(*this);
    }
}
