/*
 * Feeds single reply lines to ParseSystemReply and compares the resulting system with a hand-built
 * one through Dump(). Both sides start from Reading(), so an expectation states only what the
 * reply changes, and a field touched by mistake shows up as a difference in the dump. One table
 * holds replies that must be ignored; the other holds replies that are stored, in the two field
 * layouts selected by the current model. The last test covers channels and TGIDs that arrive
 * before a group exists to hold them.
 */
#include "link/SystemReply.h"

#include <gtest/gtest.h>

#include <functional>

#include "LinkTestSupport.h"
#include "SystemDump.h"
#include "SystemFixtures.h"
#include "model/ModelTables.h"

namespace {

using link_test::Dump;
using link_test::Reply;

void Parse(TKALD_system& system, const std::string& reply)
{
    ParseSystemReply(system, Reply(reply));
}

// A system that already holds a group of each kind, as in the middle of a reading.
std::unique_ptr<TKALD_system> Reading()
{
    // These four values occur in no expectation below, so a field that is skipped or overwritten
    // by mistake changes the dump. Two channel groups are needed to tell "the last group" from
    // "the first group".
    auto s = std::make_unique<TKALD_system>();
    s->Type = "EDW";
    s->Name = "Old";
    s->QuickKey = "4";
    s->HoldTime = "9";
    fixtures::AddGroup(*s, "First", ".", "UNLOCKED");
    fixtures::AddGroup(*s, "Second", ".", "UNLOCKED");
    fixtures::AddTalkGroup(*s, "Talk", ".", "UNLOCKED");
    return s;
}

// Replies that must leave the system exactly as it was.
struct NoChangeCase {
    const char* name;
    const char* reply;
};

class SystemReplyNoChange : public ::testing::TestWithParam<NoChangeCase> {};

TEST_P(SystemReplyNoChange, LeavesTheSystemAlone)
{
    auto system = Reading();
    // The text is taken before parsing, because the system is changed in place and would otherwise
    // be compared with itself.
    const std::string before = Dump(*system);
    Parse(*system, GetParam().reply);
    EXPECT_EQ(Dump(*system), before);
}

// Ignored are status answers (OK, ERR, NG), kinds that do not belong to a system, and lines that
// stop at their kind. "GIN" alone must add no group, while "GIN,T" in the other table does, so one
// field after the kind makes the difference. Kinds are matched in capitals: "sin,..." with a full
// set of fields changes nothing. The case names become test names, which gtest requires to be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Replies, SystemReplyNoChange,
    ::testing::Values(NoChangeCase{"SinOk", "SIN,OK"}, NoChangeCase{"CinOk", "CIN,OK"},
                      NoChangeCase{"TinErr", "TIN,ERR"}, NoChangeCase{"GinNg", "GIN,NG"},
                      NoChangeCase{"TrnErr", "TRN,ERR"}, NoChangeCase{"TfqNg", "TFQ,NG"},
                      NoChangeCase{"OtherReply", "STS,011000,Fire Dept"},
                      NoChangeCase{"ConfigurationReply", "SCO,AUTO,FM,0,2,0,0,1,1,AUTO,8,0"},
                      NoChangeCase{"Empty", ""}, NoChangeCase{"TwoLetters", "SI"},
                      NoChangeCase{"BareSin", "SIN"}, NoChangeCase{"BareGin", "GIN"},
                      NoChangeCase{"BareCin", "CIN"}, NoChangeCase{"BareTin", "TIN"},
                      NoChangeCase{"BareTfq", "TFQ"},
                      NoChangeCase{"LowerCaseKind", "sin,CNV,Name,1,2,0,2,0,,,AUTO,8"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* model;
    // Parsed in order into one system, so a later reply can build on what an earlier one added.
    std::vector<const char*> replies;
    // The expected dump after parsing the replies into Reading().
    std::function<void(TKALD_system&)> expect;
};

class SystemReplyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SystemReplyParse, StoresTheFields)
{
    // The field layout follows the current model, so the model must be set before the first reply
    // is parsed. Being declared first, the guard is destroyed after both systems.
    const ScopedCurrentModel model(GetParam().model);
    auto parsed = Reading();
    for (const char* reply : GetParam().replies) Parse(*parsed, reply);
    auto expected = Reading();
    // The edits go to a fresh Reading(), so whatever a case leaves out is required to keep its old
    // value.
    GetParam().expect(*expected);
    EXPECT_EQ(Dump(*parsed), Dump(*expected));
}

// Groups are appended after those of Reading(). Only a capital "T" makes a talk group:
// "GIN,t,Fire,1,0" ends up among the channel groups. A caption such as "Group 3" is stored in
// braces, and the numbers behind the lockout flag in "GIN,C,Dispatch,3,1,,12,,14" leave no trace
// in the dump. In a TFQ reply the 1 after the LCN is a lockout for QM740C only; the same 1 leaves
// the ZT418N entry UNLOCKED.
INSTANTIATE_TEST_SUITE_P(
    Replies, SystemReplyParse,
    ::testing::Values(
        ParseCase{"System", "QM740C", {"SIN,CNV,Fire Dept,03,2,1,9,1,NFM,1,dflt,21,,5,7"},
                  [](TKALD_system& s) {
                      s.Type = "CNV";
                      s.ScannerName = s.Name = "Fire Dept";
                      // Quick key "03" loses its leading zero.
                      s.QuickKey = "3";
                      s.HoldTime = "2";
                      s.Lockout = "LOCKOUT";
                      s.DelayTime = "2";  // 9 is no delay
                      s.DataSkip = "ON";
                      s.Modulation = "NFM";
                      s.Attenuator = "ON";
                      // The reply has lower-case "dflt"; the mode is stored in capitals.
                      s.P25Mode = "DFLT";
                      // The reply says 21 and the stored level is 8, so this number is not taken
                      // over as it stands. The fields behind it (empty, 5, 7) must not show in the
                      // dump.
                      s.P25Level = "8";
                  }},
        ParseCase{"SystemCaption", "QM740C", {"SIN,LTR,System 1       L,.,2,0,2,,AUTO,0,AUTO,8"},
                  [](TKALD_system& s) {
                      s.Type = "LTR";
                      // ScannerName keeps the text as received, inner spaces included, and only
                      // Name gets the braces. For an ordinary name such as "Fire Dept" both hold
                      // the same text.
                      s.ScannerName = "System 1       L";
                      s.Name = "{System 1       L}";
                      s.QuickKey = ".";
                      s.HoldTime = "2";
                      s.Lockout = "UNLOCKED";
                      s.DelayTime = "2";
                      // The data skip field of this reply is empty, which reads as OFF.
                      s.DataSkip = "OFF";
                      s.Modulation = "AUTO";
                      s.Attenuator = "OFF";
                      s.P25Mode = "AUTO";
                      s.P25Level = "8";
                  }},
        ParseCase{"ShortSystemStoresWhatItHas", "QM740C", {"SIN,M82S,Short"},
                  [](TKALD_system& s) {
                      // The reply ends after the name. Fields that are missing keep their old
                      // values, unlike fields that are present but empty.
                      s.Type = "M82S";
                      s.ScannerName = s.Name = "Short";
                  }},
        ParseCase{"BaseLayoutSystem", "ZT418N", {"SIN,M81S,City,7,3,0,1,4,,Enabled,MAN,3,5,9"},
                  [](TKALD_system& s) {
                      s.Type = "M81S";
                      s.ScannerName = s.Name = "City";
                      s.QuickKey = "7";
                      s.HoldTime = "3";
                      s.Lockout = "UNLOCKED";
                      // This layout puts the attenuator between the lockout flag and the delay, so
                      // 0,1,4 reads as UNLOCKED, ON, 4. In the other layout the delay follows the
                      // lockout flag directly.
                      s.Attenuator = "ON";
                      s.DelayTime = "4";
                      s.DataSkip = "OFF";
                      s.EmergencyAlert = "Enabled";
                      s.P25Mode = "MAN";
                      s.P25Level = "3";
                  }},
        ParseCase{"Trunk", "QM740C",
                  {"TRN,1,1,0,1,2,1,5,9,16,0BE30000,01360000,500,380,01500000,625,100,,,,1,-1"},
                  [](TKALD_system& s) {
                      s.IdSearch = "SEARCH";
                      s.StatusBit = "Enabled";
                      s.EndCode = "Disabled";
                      s.AfsFormat = "AFS";
                      // Not a plain flag: 0 gives OFF and 2 gives ONLY.
                      s.ICall = "ONLY";
                      s.ControlChannelOnly = "ON";
                      s.EmergencyAlert = "5";
                      s.EmergencyAlertLevel = "9";
                      // Preset 16 is stored as "Custom", and the next field carries the blocks. A
                      // lower number, such as the 3 in the base layout case, is stored as it is.
                      s.FleetMapPreset = "Custom";
                      // Each block is one hexadecimal digit, written in decimal: 0BE30000 gives 0,
                      // 11, 14, 3 and four zeros.
                      s.FleetMapBlock = {"0", "11", "14", "3", "0", "0", "0", "0"};
                      // The plan takes nine fields. The three empty ones are stored as empty
                      // strings, and the 1 behind them is the MFID.
                      s.BandPlan = {"01360000", "500", "380", "01500000", "625", "100", "", "", ""};
                      s.Mfid = "1";
                  }},
        ParseCase{"TrunkWithEmptyBlocks", "QM740C", {"TRN,0,0,0,0,0,0,0,0,,,,,,,,,,,,,-1"},
                  [](TKALD_system& s) {
                      s.IdSearch = "SCAN";
                      s.StatusBit = s.EndCode = "Disabled";
                      s.AfsFormat = "DECIMAL";
                      s.ICall = s.ControlChannelOnly = "OFF";
                      s.EmergencyAlert = s.EmergencyAlertLevel = "0";
                      // An empty block field still sets the eight blocks to 0. The preset and the
                      // band plan are empty in the reply too, but they get no line here and so
                      // must stay as Reading() left them.
                      s.FleetMapBlock = {"0", "0", "0", "0", "0", "0", "0", "0"};
                      s.Mfid = "0";
                  }},
        ParseCase{"TrunkWithShortBlockField", "QM740C", {"TRN,0,0,0,0,0,0,0,0,16,EE"},
                  [](TKALD_system& s) {
                      s.IdSearch = "SCAN";
                      s.StatusBit = s.EndCode = "Disabled";
                      s.AfsFormat = "DECIMAL";
                      s.ICall = s.ControlChannelOnly = "OFF";
                      s.EmergencyAlert = s.EmergencyAlertLevel = "0";
                      s.FleetMapPreset = "Custom";
                      // "EE" has two digits, each giving 14, and the six missing ones count as 0.
                      // The reply stops there, so band plan and MFID stay untouched.
                      s.FleetMapBlock = {"14", "14", "0", "0", "0", "0", "0", "0"};
                  }},
        ParseCase{"BaseLayoutTrunk", "ZT418N",
                  {"TRN,1,0,1,,0,1,3,,01360000,1250,0,,,,,,,-1"},
                  [](TKALD_system& s) {
                      s.IdSearch = "SEARCH";
                      s.StatusBit = "Disabled";
                      s.EndCode = "Enabled";
                      s.AfsFormat = "DECIMAL";
                      s.ICall = "OFF";
                      s.ControlChannelOnly = "ON";
                      // Without the two emergency alert fields of the other layout, the seventh
                      // field is already the preset.
                      s.FleetMapPreset = "3";
                      s.FleetMapBlock = {"0", "0", "0", "0", "0", "0", "0", "0"};
                      s.BandPlan = {"01360000", "1250", "0", "", "", "", "", "", ""};
                  }},
        ParseCase{"ChannelGroup", "QM740C", {"GIN,C,Dispatch,3,1,,12,,14"},
                  [](TKALD_system& s) { fixtures::AddGroup(s, "Dispatch", "3", "LOCKOUT"); }},
        ParseCase{"TalkGroup", "QM740C", {"GIN,T,Police,.,0,,-1,,-1"},
                  [](TKALD_system& s) { fixtures::AddTalkGroup(s, "Police", ".", "UNLOCKED"); }},
        ParseCase{"LowerCaseTIsAChannelGroup", "QM740C", {"GIN,t,Fire,1,0"},
                  [](TKALD_system& s) { fixtures::AddGroup(s, "Fire", "1", "UNLOCKED"); }},
        ParseCase{"GroupCaption", "QM740C", {"GIN,C,Group 3,.,0"},
                  [](TKALD_system& s) { fixtures::AddGroup(s, "{Group 3}", ".", "UNLOCKED"); }},
        ParseCase{"GroupWithKindOnly", "QM740C", {"GIN,T"},
                  [](TKALD_system& s) { s.AddTalkGroup(); }},
        ParseCase{"ChannelGoesToTheLastGroup", "QM740C",
                  {"CIN,OKAY,01542800,FM,76,1,1,1,1,9,15,,-1"},
                  [](TKALD_system& s) {
                      // Reading() holds "First" and "Second", and the channel must land in
                      // "Second". Code 76 becomes C1000. The 9 is kept here, although a delay of 9
                      // in a SIN reply is stored as 2.
                      fixtures::AddChannel(*s.ChannelGroups.back(),
                                           {"OKAY", "01542800", "FM", "C1000", "ON", "LOCKOUT",
                                            "ON", "ON", "9", "15"});
                  }},
        ParseCase{"ChannelCaption", "QM740C", {"CIN,154.3100MHz,01543100,AM,0,0,0,0,0,0,1"},
                  [](TKALD_system& s) {
                      fixtures::AddChannel(*s.ChannelGroups.back(),
                                           {"{154.3100MHz}", "01543100", "AM", "NONE", "OFF",
                                            "UNLOCKED", "OFF", "OFF", "0", "1"});
                  }},
        ParseCase{"ShortChannelKeepsTheNewChannelsValues", "QM740C", {"CIN,Main,01542800"},
                  [](TKALD_system& s) {
                      // The expected channel also comes from AddChannel(), so the test holds
                      // whatever values a new channel starts with.
                      TKALD_channel& c = s.ChannelGroups.back()->AddChannel();
                      c.Name = "Main";
                      c.Frequency = "01542800";
                  }},
        ParseCase{"BaseLayoutChannel", "ZT418N", {"CIN,Main,01542800,1250,NFM,128,1,0,1,0,4,,-1"},
                  [](TKALD_system& s) {
                      // The extra field 1250 sits between frequency and modulation and is checked
                      // through the separate last argument. Code 128 becomes D023, and the empty
                      // field after the 4 reads as 1.
                      fixtures::AddChannel(*s.ChannelGroups.back(),
                                           {"Main", "01542800", "NFM", "D023", "ON", "UNLOCKED",
                                            "ON", "OFF", "4", "1"},
                                           "1250");
                  }},
        ParseCase{"TgidWithKindLettersInItsName", "QM740C", {"TIN,GIN CIN TFQ,2128,1,1,3,7,,-1"},
                  [](TKALD_system& s) {
                      // The name contains three other kinds, so the parser must judge a reply by
                      // its start and not search the whole line for a kind.
                      fixtures::AddTgid(*s.TalkGroups.back(), "GIN CIN TFQ", "2128", "LOCKOUT",
                                        "3", "7", "ON");
                  }},
        ParseCase{"TgidCaption", "QM740C", {"TIN,ID:2160,2160,0,0,0,1"},
                  [](TKALD_system& s) {
                      fixtures::AddTgid(*s.TalkGroups.back(), "{ID:2160}", "2160", "UNLOCKED", "0",
                                        "1", "OFF");
                  }},
        ParseCase{"BaseLayoutTgid", "ZT418N", {"TIN,Patrol,2128,1,5,,-1"},
                  [](TKALD_system& s) {
                      fixtures::AddTgid(*s.TalkGroups.back(), "Patrol", "2128", "LOCKOUT", "5",
                                        "");
                  }},
        ParseCase{"SystemFrequencyWithExtraFields", "QM740C", {"TFQ,08510125,7,1,,5,more,fields"},
                  [](TKALD_system& s) { fixtures::AddLcn(s, "7", "08510125", "LOCKOUT"); }},
        ParseCase{"BaseLayoutSystemFrequency", "ZT418N", {"TFQ,08510125,7,1,-1"},
                  [](TKALD_system& s) { fixtures::AddLcn(s, "7", "08510125", "UNLOCKED"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemReply, ChannelOrTgidBeforeAnyGroupOfItsKindIsDropped)
{
    // With no group to hold them, both items are dropped, and no group is created on their behalf.
    TKALD_system system;
    Parse(system, "CIN,Main,01542800,FM,0,0,0,1,0,0,1");
    Parse(system, "TIN,Patrol,2128,0,0,1,5");
    fixtures::AddTalkGroup(system, "Talk", ".", "UNLOCKED");
    // The same line is parsed again because a talk group must not count as a home for a channel.
    Parse(system, "CIN,Main,01542800,FM,0,0,0,1,0,0,1");
    EXPECT_TRUE(system.ChannelGroups.empty());
    EXPECT_TRUE(system.TalkGroups.back()->Tgids.empty());
}

}  // namespace
