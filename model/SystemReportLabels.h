#pragma once
// The fixed texts of the system report, indentation included.

namespace SystemReportLabels {

inline constexpr const char* SystemData = "System Data";
inline constexpr const char* Name = "    Name";
inline constexpr const char* Type = "    Type";
inline constexpr const char* SystemQuickKey = "    Quick key";
inline constexpr const char* HoldTime = "    Hold time";
inline constexpr const char* Lockout = "    Lockout";
inline constexpr const char* Attenuator = "    Attenuator";
inline constexpr const char* DelayTime = "    Delay time";
inline constexpr const char* DataSkip = "    Data Skip";
inline constexpr const char* EmergencyAlertMode = "    Emergency alert mode";
inline constexpr const char* EmergencyAlertLevel = "    Emergency alert level";
inline constexpr const char* EmergencyAlert = "    Emergency alert";
inline constexpr const char* P25Threshold = "    Apco P25 threshold";
inline constexpr const char* P25ManualMode = "MANUAL";
inline constexpr const char* P25Level = "  Level=";

inline constexpr const char* TrunkInformation = "  Trunk Information";
inline constexpr const char* IdSearch = "    ID_Search/Scan";
inline constexpr const char* StatusBit = "    Motorola S bit";
inline constexpr const char* EndCode = "    Motorola END code";
inline constexpr const char* AfsFormat = "    EDACS AFS/Decimal";
inline constexpr const char* ICall = "    I-CALL";
inline constexpr const char* ControlChannelOnly = "    Control Channel only";
inline constexpr const char* Modulation = "    Modulation";

inline constexpr const char* FleetMap = "  Fleet Map";
inline constexpr const char* Preset = "    Preset";
inline constexpr const char* BlockPrefix = "    Block";  // then the block number 0 to 7
inline constexpr const char* BlockSuffix = " size";

inline constexpr const char* BandPlan = "  Band Plan";
inline constexpr const char* BasePrefix = "    Base";  // then the plan number 1 to 3
inline constexpr const char* StepPrefix = "    Step";
inline constexpr const char* OffsetPrefix = "    Offset";
inline constexpr const char* MHz = " MHz";

inline constexpr const char* ChannelGroup = "  Channel Group";
inline constexpr const char* CarInformation = "  Car Information";
inline constexpr const char* CarNumber = "    Car Number";
inline constexpr const char* DriverName = "    Driver Name";
inline constexpr const char* GroupQuickKey = "    Quick Key";

inline constexpr const char* Channel = "    Channel";
inline constexpr const char* ChannelName = "        Name";
inline constexpr const char* Frequency = "        Frequency";
inline constexpr const char* Step = "        Step";
inline constexpr const char* ChannelModulation = "        Modulation";
inline constexpr const char* Tone = "        CTCSS/DCS";
inline constexpr const char* ToneLockout = "        Tone Lockout";
inline constexpr const char* ItemLockout = "        Lockout";
inline constexpr const char* Priority = "        Priority";
inline constexpr const char* ChannelAttenuator = "        Attenuator";
inline constexpr const char* AlertMode = "        Alert Mode";
inline constexpr const char* AlertLevel = "        Alert Level";
inline constexpr const char* Alert = "        Alert";

inline constexpr const char* SystemFrequencies = "  System Frequencies";
inline constexpr const char* Lcn = "    LCN";
inline constexpr const char* LcnNumber = "        LCN No.";
inline constexpr const char* Status = "        Status";
inline constexpr const char* UnnumberedFrequency = "                 ";  // seventeen blanks

inline constexpr const char* TalkGroup = "  Talk Group";
inline constexpr const char* Tgid = "    TGID";
inline constexpr const char* TgidName = "        Name";
inline constexpr const char* TgidId = "        TGID";

}  // namespace SystemReportLabels
