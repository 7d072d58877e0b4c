/*
 * Feeds single scanner replies to the parser and checks which settings of a configuration they
 * change. Each accepted or ignored reply is parsed into a default configuration, while the case's
 * function edits a second one by hand; the text dumps of both must then agree. That also catches a
 * reply that writes to a setting it should leave alone. Replies that refuse a command are tested
 * apart, since they must fill the error text and change nothing.
 */
#include "link/ConfigReply.h"

#include <gtest/gtest.h>

#include <functional>

#include "ConfigDump.h"
#include "ConfigFixtures.h"
#include "LinkTestSupport.h"
#include "model/ModelTables.h"

namespace {

using link_test::Dump;
using link_test::Reply;

// Some replies do not say which record they belong to, so the reader's position is passed along:
// band for BBS, search for CSP, group for SGP and the system name for locked-out IDs and group
// quick keys. Band 7 fills slot 6 and band 0 fills slot 9, while 10 and -1 are ignored. SSP and
// TON carry their own number and need no counter.
ReadCounters Counters(int band = 0, int search = 1, int group = 0, const char* system = "")
{
    return ReadCounters{band, search, group, system};
}

struct ParseCase {
    const char* name;
    const char* reply;
    ReadCounters counters;
    // Sets only what the reply should change; whatever it leaves alone is expected to keep its
    // default.
    std::function<void(TKALD_config&)> expect;  // applied to the defaults
    // Cases that name no model use this one. It matters where the layouts read a reply
    // differently, as with KBP, where 1 means ON on the ZT418N.
    const char* model = "QM740C";
};

class ConfigReplyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConfigReplyParse, StoresTheFields)
{
    const ScopedCurrentModel model(GetParam().model);
    auto parsed = fixtures::DefaultConfig();
    // Starts with a text of its own so that the check at the end can tell an error left untouched
    // from one that was cleared.
    AnsiString error = "none";
    ParseConfigReply(*parsed, Reply(GetParam().reply), error, GetParam().counters);
    auto expected = fixtures::DefaultConfig();
    GetParam().expect(*expected);
    // The comparison covers the settings and lists that Dump writes out, so a field it does not
    // visit could differ unnoticed.
    EXPECT_EQ(Dump(*parsed), Dump(*expected));
    EXPECT_EQ(error, "none");
}

// For replies that must be ignored without an error, such as unknown commands, plain
// acknowledgements and record numbers out of range.
void Unchanged(TKALD_config&) {}

INSTANTIATE_TEST_SUITE_P(
    Replies, ConfigReplyParse,
    ::testing::Values(
        ParseCase{"GeneralSearchKeptAsSent", "SCO,AUTO,FM,0,2,0,0,1000000000000000,1,AUTO,8,0",
                  Counters(),
                  [](TKALD_config& c) {
                      // SCO values stay as the digits that were sent, where CLC turns them into ON
                      // and OFF. The order differs too: the last 0 of the reply is stored ahead of
                      // "AUTO" and "8".
                      c.GeneralSearch = {"AUTO", "FM", "0", "2", "0", "0", "1", "1", "0", "AUTO", "8"};
                      // The sixteen digits are split six and ten, so the leading 1 lands in the
                      // first switch here and the last ten zeros fill BroadcastScreen2.
                      c.BroadcastScreen1 = {"1", "0", "0", "0", "0", "0"};
                      c.BroadcastScreen2.fill("0");
                  }},
        ParseCase{"ShortGeneralSearch", "SCO,1250,AM,1,5,1,1,011", Counters(),
                  [](TKALD_config& c) {
                      auto& g = c.GeneralSearch;
                      g.Step = "1250";
                      g.Modulation = "AM";
                      g.Attenuator = g.DataSkip = g.CtcssDcsSearch = "1";
                      g.DelayTime = "5";
                      // Three digits set three switches and the other thirteen keep their
                      // defaults, as do the settings whose fields are missing from the reply.
                      c.BroadcastScreen1[0] = "0";
                      c.BroadcastScreen1[1] = c.BroadcastScreen1[2] = "1";
                      // The first digit is stored twice, here and in BroadcastScreen1[0], so both
                      // have to follow the reply.
                      g.PagerScreen = "0";
                  }},
        ParseCase{"BroadcastBandSeven", "BBS,01080000,01360000", Counters(7),
                  [](TKALD_config& c) { c.BroadcastBands[6] = {"7", "01080000", "01360000"}; }},
        ParseCase{"BroadcastBandZero", "BBS,108.5,136.0", Counters(0),
                  [](TKALD_config& c) { c.BroadcastBands[9] = {"0", "01085000", "01360000"}; }},
        ParseCase{"BroadcastBandOutOfRange", "BBS,01080000,01360000", Counters(10), Unchanged},
        ParseCase{"BroadcastBandNegative", "BBS,01080000,01360000", Counters(-1), Unchanged},
        ParseCase{"CloseCall", "CLC,1,0,B,3,8,10,0111111", Counters(),
                  [](TKALD_config& c) {
                      auto& cc = c.CloseCall;
                      cc.Enabled = "ON";
                      cc.Override = "OFF";
                      // The alert mode comes as one letter: B is BEEP, L is LIGHT and N is NONE.
                      cc.AlertMode = "BEEP";
                      cc.BeepPattern = "3";
                      cc.BeepLevel = "8";
                      cc.Pause = "10";
                      // All eight bands are on although the field starts with 0, because the first
                      // digit stands for none of them.
                      cc.Bands.fill("ON");
                  }},
        ParseCase{"CloseCallBandsSplit", "CLC,0,1,N,0,0,INF,0101010", Counters(),
                  [](TKALD_config& c) {
                      auto& cc = c.CloseCall;
                      cc.Enabled = "OFF";
                      cc.Override = "ON";
                      cc.AlertMode = "NONE";
                      cc.BeepPattern = cc.BeepLevel = "0";
                      cc.Pause = "INF";
                      // Reading 0101010 from its second digit: 1 sets bands 0 and 1, 0 sets band
                      // 2, 1 sets bands 3 and 4, then 0, 1 and 0 set bands 5, 6 and 7. This is the
                      // reverse of the seven-digit field that the CLC command sends.
                      cc.Bands = {"ON", "ON", "OFF", "ON", "ON", "OFF", "ON", "OFF"};
                  }},
        ParseCase{"ShortCloseCall", "CLC,1,0", Counters(),
                  [](TKALD_config& c) {
                      // A reply that breaks off early still stores the fields it has; the rest
                      // keep their defaults.
                      c.CloseCall.Enabled = "ON";
                      c.CloseCall.Override = "OFF";
                  }},
        ParseCase{"ShortCloseCallBands", "CLC,1,1,L,2,2,5,01", Counters(),
                  [](TKALD_config& c) {
                      auto& cc = c.CloseCall;
                      cc.Enabled = cc.Override = "ON";
                      cc.AlertMode = "LIGHT";
                      cc.BeepPattern = cc.BeepLevel = "2";
                      // The band field "01" is too short, and the bands are expected to equal
                      // their defaults, so they are not set here.
                      cc.Pause = "5";
                  }},
        ParseCase{"CustomSearchThree", "CSP,Air,01080000,01370000,2500,AM,1,0,1,255,0,1,NONE,0",
                  Counters(0, 3),
                  [](TKALD_config& c) {
                      // The index "3" comes from the counter, not from the reply. The reply gives
                      // 255 before the lockout digit 0, while the record holds UNLOCKED before
                      // 255, so the fields cannot be copied straight across.
                      c.CustomSearches[2] = {"3",  "Air", "01080000", "01370000", "2500", "AM",  "ON",
                                             "0",  "ON",  "UNLOCKED", "255",      "ON",   "NONE", "0"};
                  }},
        ParseCase{"CustomSearchZeroIsTheLastSlot", "CSP,Last", Counters(0, 0),
                  [](TKALD_config& c) {
                      // Searches are numbered 1 to 9 and then 0, so search 0 goes to slot 9 and
                      // keeps "0" as its index. Search 11 has no slot and is ignored.
                      c.CustomSearches[9].Index = "0";
                      c.CustomSearches[9].Name = "Last";
                  }},
        ParseCase{"CustomSearchOutOfRange", "CSP,Far", Counters(0, 11), Unchanged},
        ParseCase{"SearchGroupStatus", "CSG,0101010101", Counters(),
                  [](TKALD_config& c) {
                      // The digits are inverted: 0 is ON and 1 is OFF. In the short reply "11x"
                      // further down only the first two searches go off; the x and the missing
                      // digits count as on.
                      c.CustomSearchStatus = {"ON", "OFF", "ON", "OFF", "ON",
                                              "OFF", "ON", "OFF", "ON", "OFF"};
                  }},
        ParseCase{"ShortSearchGroupStatusCountsOn", "CSG,11x", Counters(),
                  [](TKALD_config& c) { c.CustomSearchStatus[0] = c.CustomSearchStatus[1] = "OFF"; }},
        ParseCase{"SearchGroupStatusOk", "CSG,OK", Counters(), Unchanged},
        ParseCase{"SameGroupFive", "SGP,Home,012345, 054321 ,,-----,12345,1234567,abc,---",
                  Counters(0, 1, 5),
                  [](TKALD_config& c) {
                      // Codes are trimmed, so " 054321 " loses its spaces, and both the empty
                      // field and "-----" become "---". Other texts are kept whatever their
                      // length, as "12345" and "abc" show. Groups run from 1 to 5, and group 0 is
                      // ignored here instead of meaning the last slot.
                      c.SameGroups[4] = {"5", "Home",
                                         {"012345", "054321", "---", "---", "12345", "1234567",
                                          "abc", "---"}};
                  }},
        ParseCase{"SameGroupOutOfRange", "SGP,Home", Counters(0, 1, 6), Unchanged},
        ParseCase{"SameGroupZero", "SGP,Home", Counters(0, 1, 0), Unchanged},
        ParseCase{"WeatherPriorityOn", "WPR,1", Counters(),
                  [](TKALD_config& c) { c.Weather.Priority = "ON"; }},
        ParseCase{"WeatherPriorityOff", "WPR,0", Counters(),
                  [](TKALD_config& c) { c.Weather.Priority = "OFF"; }},
        ParseCase{"WeatherSettings", "WXS,5,1,1", Counters(),
                  [](TKALD_config& c) { c.Weather = {"ON", "5", "ON"}; }},
        ParseCase{"ServiceSearchThirteen", "SSP,13,4,1,30,0", Counters(),
                  [](TKALD_config& c) {
                      // After the number the reply runs opposite to the record: 4, 1, 30, 0 is
                      // stored as UNLOCKED, 30, 4, ON. The name is not part of the reply and has
                      // to survive.
                      c.ServiceSearches[12] = {"AM Broadcast", "UNLOCKED", "30", "4", "ON"};
                  }},
        ParseCase{"ServiceSearchFourteenIsTheLastSlot", "SSP,14,4,1,30,0", Counters(),
                  [](TKALD_config& c) {
                      // Number 14 goes to slot 13, the last one. Numbers 0 and 15 and the text "x"
                      // match no slot, so those replies change nothing.
                      c.ServiceSearches[13] = {"UHF CB Radio", "UNLOCKED", "30", "4", "ON"};
                  }},
        ParseCase{"ServiceSearchZero", "SSP,0,4,1,30,0", Counters(), Unchanged},
        ParseCase{"ServiceSearchFifteen", "SSP,15,4,1,30,0", Counters(), Unchanged},
        ParseCase{"ServiceSearchNotANumber", "SSP,x,4,1,30,0", Counters(), Unchanged},
        ParseCase{"ToneOutZeroIsTheLastSlot", "TON,0,Station,01544300,NFM,1,INF,5,10,02505,,15005,,",
                  Counters(),
                  [](TKALD_config& c) {
                      auto& t = c.ToneOuts[9];
                      // Tone-outs use 0 for the tenth slot, as custom searches do, and the index
                      // stays "0". The numbers 10 and -1 and the text "x" are ignored in the cases
                      // below.
                      t.Index = "0";
                      t.Name = "Station";
                      t.Frequency = "01544300";
                      t.Modulation = "NFM";
                      t.Attenuator = "ON";
                      t.DelayTime = "INF";
                      t.BeepPattern = "5";
                      t.BeepLevel = "10";
                      // An empty field stands between the two tones: after the level 10 come
                      // 02505, an empty field and 15005. Taking the next field as the second tone
                      // would leave it empty.
                      t.ToneA = "02505";
                      t.ToneB = "15005";
                  }},
        ParseCase{"ToneOutInvalidToneIsEmpty", "TON,3,T3,01390000,FM,0,2,0,0,99999,x,,y,z",
                  Counters(),
                  [](TKALD_config& c) {
                      auto& t = c.ToneOuts[2];
                      t.Name = "T3";
                      t.Frequency = "01390000";
                      // A 0 is stored as a word in this record, OFF for the pattern and AUTO for
                      // the level, while CLC keeps both as "0".
                      t.BeepPattern = "OFF";
                      t.BeepLevel = "AUTO";
                      // 99999 is no valid tone, so it is stored as empty instead of being kept.
                      // The x, y and z stand in fields that are not read as tones.
                      t.ToneA = t.ToneB = "";
                  }},
        ParseCase{"ShortToneOut", "TON,2,Two", Counters(),
                  [](TKALD_config& c) { c.ToneOuts[1].Name = "Two"; }},
        ParseCase{"ToneOutTen", "TON,10,Ten,01390000", Counters(), Unchanged},
        ParseCase{"ToneOutNegative", "TON,-1,Minus,01390000", Counters(), Unchanged},
        ParseCase{"ToneOutNotANumber", "TON,x,X,01390000", Counters(), Unchanged},
        ParseCase{"OpeningMessage", "OMS,Line 1,Line 2,,Line 4", Counters(),
                  [](TKALD_config& c) { c.OpeningMessage = {"Line 1", "Line 2", "", "Line 4"}; }},
        ParseCase{"ShortOpeningMessage", "OMS,Hello", Counters(),
                  [](TKALD_config& c) { c.OpeningMessage[0] = "Hello"; }},
        ParseCase{"PriorityMode", "PRI,2", Counters(),
                  [](TKALD_config& c) { c.PriorityMode = "2"; }},
        ParseCase{"Backlight", "BLT,KEY PRESS", Counters(),
                  [](TKALD_config& c) { c.Backlight = "KY"; }},
        ParseCase{"KeyBeepOff", "KBP,99", Counters(), [](TKALD_config& c) { c.KeyBeep = "OFF"; }},
        ParseCase{"KeyBeepOfTheBaseLayout", "KBP,1", Counters(),
                  [](TKALD_config& c) { c.KeyBeep = "ON"; }, "ZT418N"},
        ParseCase{"ContrastOutOfRange", "CNT,20", Counters(),
                  [](TKALD_config& c) { c.Contrast = "8"; }},
        ParseCase{"Contrast", "CNT, 3", Counters(), [](TKALD_config& c) { c.Contrast = "3"; }},
        ParseCase{"AgcWithExtraFields", "AGV,1,0,1,1", Counters(),
                  [](TKALD_config& c) { c.Agc = {"ON", "OFF"}; }},
        ParseCase{"BatterySave", "BSV,0", Counters(),
                  [](TKALD_config& c) { c.BatterySave = "OFF"; }},
        ParseCase{"Volume", "VOL,0", Counters(), [](TKALD_config& c) { c.Volume = "OFF"; }},
        ParseCase{"Squelch", "SQL,15", Counters(), [](TKALD_config& c) { c.Squelch = "CLOSED"; }},
        ParseCase{"BarAntenna", "BAR,0", Counters(),
                  [](TKALD_config& c) { c.BarAntenna = "OFF"; }},
        ParseCase{"OnAirClone", "AIR,01625500,NFM", Counters(),
                  [](TKALD_config& c) {
                      // The frequency stays in the eight-digit form in which it was sent.
                      c.OnAirCloneFrequency = "01625500";
                      c.OnAirCloneModulation = "NFM";
                  }},
        ParseCase{"LockedOutFrequency", "GLF,04625625", Counters(),
                  [](TKALD_config& c) { c.LockedOutFrequencies.Add("04625625"); }},
        ParseCase{"EmptyLockedOutFrequency", "GLF,", Counters(), Unchanged},
        ParseCase{"LockedOutIdOfTheSystemBeingRead", "GLI,  2128            extra", Counters(0, 1, 0, "Fire Dept"),
                  [](TKALD_config& c) { c.LockedOutTgids.Add("\"Fire Dept\",2128"); }},
        ParseCase{"ScannerLockedOutId", "SLI,02-041", Counters(0, 1, 0, "County"),
                  [](TKALD_config& c) { c.LockedOutTgids.Add("County,02-041"); }},
        ParseCase{"GroupQuickKeys", "QGL,1201", Counters(0, 1, 0, "City"),
                  [](TKALD_config& c) { c.GroupQuickKeys.Add("City,1201000000"); }},
        ParseCase{"SystemQuickKeys",
                  "QSL,1111111111,2222222222,0000000000,1212121212,1,,1111111111,1111111111,"
                  "1111111111,0000000001",
                  Counters(),
                  [](TKALD_config& c) {
                      // Ten fields make one text of 100 digits. A short field is filled up with
                      // zeros on the right, so "1" becomes 1000000000 and an empty field ten
                      // zeros; without that the later fields would move to other keys.
                      c.SystemQuickKeys = "1111111111222222222200000000001212121212"
                                          "1000000000000000000011111111111111111111"
                                          "11111111110000000001";
                  }},
        ParseCase{"ShortSystemQuickKeysKeepTheRest", "QSL,0000000000,2", Counters(),
                  [](TKALD_config& c) {
                      // Two fields cover the first twenty digits, with "2" widened to 2000000000.
                      // The other eighty keep their defaults.
                      c.SystemQuickKeys.replace(0, 20, "00000000002000000000");
                  }},
        ParseCase{"SystemReply", "SIN,CNV,Fire,1,2,0,2,0,,,AUTO,8,,-1,3", Counters(), Unchanged},
        ParseCase{"UnknownReply", "XYZ,1,2,3", Counters(), Unchanged},
        ParseCase{"P25Reply", "P25,1,2,3", Counters(), Unchanged},
        ParseCase{"Empty", "", Counters(), Unchanged},
        ParseCase{"TwoLetters", "SC", Counters(), Unchanged},
        ParseCase{"Ok", "SCO,OK", Counters(), Unchanged}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    const char* reply;
};

class ConfigReplyRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ConfigReplyRefusal, GivesTheWholeLineAsErrorAndChangesNothing)
{
    auto parsed = fixtures::DefaultConfig();
    // The dump is taken before parsing because the same object is handed to the parser.
    const std::string before = Dump(*parsed);
    AnsiString error;
    // The counters name records that exist, so an unchanged configuration is due to the refusal
    // and not to a number out of range.
    ParseConfigReply(*parsed, Reply(GetParam().reply), error, Counters(3, 3, 3, "Sys"));
    EXPECT_EQ(error, GetParam().reply);
    EXPECT_EQ(Dump(*parsed), before);
}

INSTANTIATE_TEST_SUITE_P(Replies, ConfigReplyRefusal,
                         ::testing::Values(RefusalCase{"ScoErr", "SCO,ERR"},
                                           RefusalCase{"CspNg", "CSP,NG"},
                                           RefusalCase{"GlfErr", "GLF,ERR"},
                                           RefusalCase{"QglNg", "QGL,NG"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
