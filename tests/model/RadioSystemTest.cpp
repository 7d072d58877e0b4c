/*
 * Checks the tree that holds one radio system in memory: the system owns its channel groups, Lcns
 * and talk groups, and the groups own their channels or IDs. FilledSystem builds a sample, and
 * DumpSystem turns a system into text so that two trees can be compared at once. After the start
 * values, the tests go through Assign, Clear and the Clone methods, where unequal addresses prove
 * that a copy shares no element with its source. A new system takes its variant from the current
 * model.
 */
#include "model/RadioSystem.h"

#include <gtest/gtest.h>

#include "SystemDump.h"
#include "model/ModelTables.h"

namespace {

// A system with something in every list: two groups of three channels, two system frequencies,
// two talk groups of two talk-group IDs.
std::unique_ptr<TKALD_system> FilledSystem()
{
    auto s = std::make_unique<TKALD_system>();
    s->Type = "CNV";
    s->Name = "Source";
    s->ScannerName = "Source 1";
    s->QuickKey = "7";
    s->FleetMapBlock[3] = "4";
    s->BandPlan[8] = "380";
    for (int g = 0; g < 2; ++g) {
        auto& group = s->AddChannelGroup();
        group.Name = "Group " + std::to_string(g);
        for (int c = 0; c < 3; ++c) {
            auto& channel = group.AddChannel();
            // Names run from "Ch 0.0" to "Ch 1.2", and later tests look for them by these texts.
            channel.Name = "Ch " + std::to_string(g) + "." + std::to_string(c);
            // Gives 01541000, 01541001 and 01541002, the same three in both groups.
            channel.Frequency = "0154" + std::to_string(1000 + c);
        }
    }
    for (int l = 0; l < 2; ++l) s->AddLcn().LcnNumber = std::to_string(l + 1);
    for (int g = 0; g < 2; ++g) {
        auto& group = s->AddTalkGroup();
        group.Name = "Talk " + std::to_string(g);
        // The IDs are 0 and 1 in the first group, 100 and 101 in the second.
        for (int t = 0; t < 2; ++t) group.AddTgid().Tgid = std::to_string(100 * g + t);
    }
    return s;
}

TEST(RadioSystem, NewSystemIsEmptyWithTheModelsRecordVariant)
{
    const TKALD_system s;
    // The first check ties the variant to the model table; the second pins the value itself, so a
    // different starting model would show up here.
    EXPECT_EQ(s.FormatVariant, ModelRecordVariant());
    EXPECT_EQ(s.FormatVariant, 1);
    EXPECT_TRUE(s.Type.empty());
    EXPECT_TRUE(s.QuickKey.empty());
    EXPECT_TRUE(s.Lockout.empty());
    for (const auto& block : s.FleetMapBlock) EXPECT_TRUE(block.empty());
    for (const auto& text : s.BandPlan) EXPECT_TRUE(text.empty());
    EXPECT_TRUE(s.ChannelGroups.empty());
    EXPECT_TRUE(s.Lcns.empty());
    EXPECT_TRUE(s.TalkGroups.empty());
    EXPECT_FALSE(s.HasType());
    EXPECT_FALSE(s.IsMotorola());
    EXPECT_FALSE(s.IsEdacs());
}

TEST(RadioSystem, NewSystemOfABaseLayoutModelHasVariantZero)
{
    // The variant is read when the system is constructed, so the model has to be selected before
    // that.
    ScopedCurrentModel model("ZT418N");
    EXPECT_EQ(TKALD_system().FormatVariant, 0);
}

TEST(RadioSystem, NewMembersHoldTheirStartValues)
{
    const TKALD_channel c;
    EXPECT_EQ(c.Name, "");
    EXPECT_EQ(c.Frequency, "");
    EXPECT_EQ(c.Step, "");
    EXPECT_EQ(c.Modulation, "AUTO");
    EXPECT_EQ(c.Tone, "NONE");
    EXPECT_EQ(c.ToneLockout, "OFF");
    // Members start as UNLOCKED, whereas the Lockout of the system itself starts empty.
    EXPECT_EQ(c.Lockout, "UNLOCKED");
    EXPECT_EQ(c.Priority, "OFF");
    EXPECT_EQ(c.Attenuator, "OFF");
    EXPECT_EQ(c.AlertMode, "0");
    EXPECT_EQ(c.AlertLevel, "1");

    const TKALD_tgid t;
    EXPECT_EQ(t.Lockout, "UNLOCKED");
    // The joined text is empty only if all five fields are. Unlike a channel, a new ID has no
    // preset alert or priority.
    EXPECT_EQ(t.Name + t.Tgid + t.AlertMode + t.AlertLevel + t.Priority, "");

    const TKALD_lcn l;
    EXPECT_EQ(l.LcnNumber + l.Frequency, "");
    EXPECT_EQ(l.Status, "UNLOCKED");

    const TKALD_cgroup cg;
    const TKALD_tgroup tg;
    for (const auto* group : {&cg.Name, &tg.Name}) EXPECT_EQ(*group, "");
    EXPECT_EQ(cg.QuickKey, ".");
    EXPECT_EQ(tg.QuickKey, ".");
    EXPECT_EQ(cg.Lockout, "UNLOCKED");
    EXPECT_EQ(tg.Lockout, "UNLOCKED");
}

TEST(RadioSystem, TypeFamiliesGoByTheFirstLetter)
{
    TKALD_system s;
    struct Case {
        const char* type;
        bool motorola, edacs, trunked;
    };
    // Neither family check is needed for a type to be trunked: LTR belongs to none and is trunked.
    // Letter case counts for the families, so "m82s" falls out of both and still counts as
    // trunked. CNV and RACE are the ones here that are not.
    for (const Case& c : {Case{"M81S", true, false, true}, Case{"MP25", true, false, true},
                          Case{"EDS", false, true, true}, Case{"LTR", false, false, true},
                          Case{"CNV", false, false, false}, Case{"RACE", false, false, false},
                          Case{"m82s", false, false, true}}) {
        s.Type = c.type;
        EXPECT_TRUE(s.HasType()) << c.type;
        EXPECT_EQ(s.IsMotorola(), c.motorola) << c.type;
        EXPECT_EQ(s.IsEdacs(), c.edacs) << c.type;
        EXPECT_EQ(s.IsTrunked(), c.trunked) << c.type;
    }
}

TEST(RadioSystem, AssignMakesAnIndependentDeepCopyAndFreesWhatTheTargetHeld)
{
    auto source = FilledSystem();
    // Differs from the 1 that the target is built with, so the two do not agree beforehand.
    source->FormatVariant = 0;
    TKALD_system copy;
    copy.Name = "Old";
    // The target gets old content in all three lists. An Assign that appended would end with three
    // channel groups instead of two.
    copy.AddChannelGroup().AddChannel().Name = "old channel";
    copy.AddLcn();
    copy.AddTalkGroup().AddTgid();

    copy.Assign(*source);
    // Taken now because the source is destroyed below and the copy is compared with this text
    // again.
    const std::string expected = DumpSystem(*source);
    EXPECT_EQ(DumpSystem(copy), expected);
    ASSERT_EQ(copy.ChannelGroups.size(), 2u);
    for (size_t g = 0; g < 2; ++g) {
        EXPECT_NE(copy.ChannelGroups[g].get(), source->ChannelGroups[g].get());
        for (size_t c = 0; c < 3; ++c)
            EXPECT_NE(copy.ChannelGroups[g]->Channels[c].get(),
                      source->ChannelGroups[g]->Channels[c].get());
    }
    EXPECT_NE(copy.Lcns[0].get(), source->Lcns[0].get());
    EXPECT_NE(copy.TalkGroups[1]->Tgids[1].get(), source->TalkGroups[1]->Tgids[1].get());

    source.reset();  // under ASan a shared element would now be a use after free
    EXPECT_EQ(DumpSystem(copy), expected);
    // The two groups of the copy must not share channels with each other either.
    copy.ChannelGroups[0]->Channels[0]->Name = "changed";
    EXPECT_EQ(copy.ChannelGroups[1]->Channels[0]->Name, "Ch 1.0");
}

TEST(RadioSystem, AssignOfItselfAndNullEntries)
{
    auto s = FilledSystem();
    const std::string before = DumpSystem(*s);
    // A target that frees its lists before reading the source would lose everything here, since
    // both are the same object.
    s->Assign(*s);
    EXPECT_EQ(DumpSystem(*s), before);

    // Inserting at the front moves the first real group to index 1, which is why the next line
    // uses that index.
    s->ChannelGroups.insert(s->ChannelGroups.begin(), nullptr);
    s->ChannelGroups[1]->Channels.push_back(nullptr);
    s->Lcns.push_back(nullptr);
    s->TalkGroups.push_back(nullptr);
    TKALD_system copy;
    copy.Assign(*s);
    // Null entries are skipped, not copied: the source lists now hold 3, 4, 3 and 3 entries, and
    // the copy has 2, 3, 2 and 2.
    EXPECT_EQ(copy.ChannelGroups.size(), 2u);
    EXPECT_EQ(copy.ChannelGroups[0]->Channels.size(), 3u);
    EXPECT_EQ(copy.Lcns.size(), 2u);
    EXPECT_EQ(copy.TalkGroups.size(), 2u);
    EXPECT_EQ(DumpSystem(copy), before);
}

TEST(RadioSystem, ClearFreesTheListsAndEmptiesEveryText)
{
    auto s = FilledSystem();
    s->FormatVariant = 0;
    s->Clear();
    // A cleared system is measured against a newly built one, so Clear has to follow any change to
    // the start values.
    EXPECT_EQ(DumpSystem(*s), DumpSystem(TKALD_system()));
}

TEST(RadioSystem, CloneChannelsGivesTheGroupItsOwnCopiesAndLeavesTheSourceAlone)
{
    auto s = FilledSystem();
    // Refers to the group object, which the list holds by pointer. The reference stays valid when
    // AddChannelGroup makes the list grow.
    TKALD_cgroup& source = *s->ChannelGroups[0];
    auto& duplicate = s->AddChannelGroup();
    duplicate.Name = "Duplicate";
    duplicate.QuickKey = source.QuickKey;
    duplicate.Lockout = source.Lockout;
    // Brings over the channels and nothing else, so name, quick key and lockout are set by hand
    // above and "Duplicate" is still there at the end.
    duplicate.CloneChannels(source);

    ASSERT_EQ(duplicate.Channels.size(), source.Channels.size());
    for (size_t c = 0; c < source.Channels.size(); ++c) {
        EXPECT_NE(duplicate.Channels[c].get(), source.Channels[c].get());
        EXPECT_EQ(duplicate.Channels[c]->Name, source.Channels[c]->Name);
        EXPECT_EQ(duplicate.Channels[c]->Frequency, source.Channels[c]->Frequency);
    }
    duplicate.Channels[0]->Name = "changed";
    duplicate.Channels.clear();
    EXPECT_EQ(source.Channels.size(), 3u);
    EXPECT_EQ(source.Channels[0]->Name, "Ch 0.0");
    EXPECT_EQ(duplicate.Name, "Duplicate");

    // Cloning a group's own list keeps what it holds.
    const std::string before = DumpSystem(*s);
    // The new copies must exist before the old list is released, or the group would end up empty.
    source.CloneChannels(source);
    EXPECT_EQ(DumpSystem(*s), before);
}

TEST(RadioSystem, CloneTgidsCopiesAllSixFields)
{
    TKALD_tgroup source;
    auto& t = source.AddTgid();
    t.Name = "n";
    t.Tgid = "1234";
    t.Lockout = "LOCKOUT";
    t.AlertMode = "3";
    t.AlertLevel = "7";
    t.Priority = "ON";
    TKALD_tgroup duplicate;
    duplicate.CloneTgids(source);
    ASSERT_EQ(duplicate.Tgids.size(), 1u);
    const auto& d = *duplicate.Tgids[0];
    EXPECT_NE(&d, &t);
    // Distinct values joined in a fixed order also reveal swapped fields: the 37 is alert mode 3
    // followed by alert level 7.
    EXPECT_EQ(d.Name + d.Tgid + d.Lockout + d.AlertMode + d.AlertLevel + d.Priority,
              "n1234LOCKOUT37ON");
}

TEST(RadioSystem, GroupAssignCopiesFieldsAndEveryElement)
{
    TKALD_tgroup source;
    source.Name = "Fire";
    source.QuickKey = "4";
    source.Lockout = "LOCKOUT";
    source.AddTgid().Tgid = "1";
    source.AddTgid().Tgid = "2";
    TKALD_tgroup target;
    target.AddTgid().Tgid = "old";
    // In contrast to CloneTgids, this also takes the group's own three fields. The old ID has to
    // go, leaving two and not three.
    target.Assign(source);
    EXPECT_EQ(target.Name + target.QuickKey + target.Lockout, "Fire4LOCKOUT");
    ASSERT_EQ(target.Tgids.size(), 2u);
    EXPECT_EQ(target.Tgids[0]->Tgid, "1");
    EXPECT_EQ(target.Tgids[1]->Tgid, "2");
    EXPECT_NE(target.Tgids[0].get(), source.Tgids[0].get());
}

TEST(RadioSystem, SetIfEmptyNeverOverwrites)
{
    AnsiString field;
    TKALD_system::SetIfEmpty(field, "a");
    EXPECT_EQ(field, "a");
    // The first value written wins, so the order of such calls decides which default applies.
    TKALD_system::SetIfEmpty(field, "b");
    EXPECT_EQ(field, "a");
}

}  // namespace
