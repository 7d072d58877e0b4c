/*
 * Adds, copies and deletes the groups of a system, names new ones, and splits, joins and checks
 * car names. HasChannelGroups picks one of the system's two lists, and the counts, names and
 * indexes used by AddGroup, CopyGroup and DeleteGroup refer to that list. CopyGroup appends
 * through AddGroup, so the limit and the naming rules apply to both. A car name has fixed places,
 * with the number in the first three characters and the driver from the fifth, which is why
 * numbers are padded before they are joined or compared.
 */
#include "editors/SystemGroups.h"

#include <algorithm>

#include "model/ModelTables.h"
#include "platform/core/CommaText.h"

namespace {

// The place of a key here is its item index in the quick key box, so the order must match
// GroupQuickKeyItems: "1" is item 0, "0" item 9 and "." item 10.
constexpr std::string_view kGroupKeys = "1234567890.";

AnsiString PadRight(std::string_view text, size_t width)
{
    AnsiString padded(text);
    if (padded.size() < width) padded.resize(width, ' ');
    return padded;
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

AnsiString ZeroPadded(int value, size_t width)
{
    const AnsiString digits = IntToStr(value);
    // The min keeps the unsigned subtraction from wrapping when the number has more digits than
    // the width.
    return AnsiString(width - std::min(digits.size(), width), '0') + digits;
}

}  // namespace

AnsiString NewGroupName(const std::vector<AnsiString>& names, int maxGroups)
{
    std::vector<bool> used(static_cast<size_t>(std::max(maxGroups, 0)) + 1, false);
    for (const AnsiString& name : names) {
        if (name.rfind("Group", 0) != 0) continue;
        int n = 0;
        // Text that is no number and numbers outside 1 .. maxGroups take no slot. "Group1" and
        // "Group3" leave "Group2" as the next name.
        if (!TryStrToInt(std::string_view(name).substr(5), n) || n < 1 || n > maxGroups) continue;
        used[static_cast<size_t>(n)] = true;
    }
    for (int n = 1; n <= maxGroups; ++n)
        if (!used[static_cast<size_t>(n)]) return "Group" + IntToStr(n);
    return "GroupXX";
}

AnsiString NewCarName(const std::vector<AnsiString>& names, int tableSize)
{
    std::vector<bool> used(static_cast<size_t>(std::max(tableSize, 0)), false);
    for (const AnsiString& name : names) {
        size_t p = name.find(' ');
        if (p == AnsiString::npos) p = name.size();
        p = std::min<size_t>(p, 3);
        const std::string_view digits = std::string_view(name).substr(0, p);
        int v = 0;
        if (digits.empty() || !TryStrToInt(digits, v) || v < 0) continue;
        // Numbers of different length are different cars, so each length has its own range of
        // slots: "7" is slot 7, "07" slot 17 and "007" slot 117. The loop below turns a slot back
        // into text with the same offsets.
        const int offset = digits.size() == 1 ? 0 : digits.size() == 2 ? 10 : 110;
        const int slot = offset + v;
        if (slot < tableSize) used[static_cast<size_t>(slot)] = true;
    }
    for (int s = 0; s < tableSize; ++s) {
        if (used[static_cast<size_t>(s)]) continue;
        if (s < 10) return IntToStr(s) + "  ";
        if (s < 110) return ZeroPadded(s - 10, 2) + " ";
        return ZeroPadded(s - 110, 3);
    }
    return {};
}

void SplitCarName(std::string_view name, AnsiString& number, AnsiString& driver)
{
    number = Trim(name.substr(0, std::min<size_t>(name.size(), 3)));
    // The fourth character is skipped as the gap, and at most 12 characters of driver are taken.
    // The size test is needed because substr throws when it starts past the end.
    driver = name.size() > 4 ? Trim(name.substr(4, 12)) : AnsiString();
}

AnsiString JoinCarName(std::string_view number, std::string_view driver)
{
    return PadRight(number, 4) + AnsiString(driver);
}

AnsiString StoredCarName(const AnsiString& stored, std::string_view number, std::string_view driver)
{
    AnsiString storedNumber;
    AnsiString storedDriver;
    SplitCarName(stored, storedNumber, storedDriver);
    // A stored driver of 15 characters splits to its first 12; if the box still shows those, all
    // 15 are kept. The number is trimmed before comparing and the driver is not, so an added blank
    // there makes a new name.
    if (storedNumber == Trim(number) && storedDriver == driver) return stored;
    return JoinCarName(number, driver);
}

AnsiString CheckCarNumber(std::string_view typed, AnsiString& accepted,
                          const std::vector<AnsiString>& otherCarNames)
{
    AnsiString number = Trim(typed);
    // The box's mask takes digits only; a blank can still stand between them.
    if (!number.empty() && !IsDigits(number)) return "Invalid Car number";
    if (number.empty()) number = accepted;
    number = PadRight(number, 3);
    // Three padded places are compared, so "1" and "01" differ. The caller must leave the car's
    // own name out of the list, or its own number counts as taken.
    for (const AnsiString& name : otherCarNames)
        if (name.substr(0, 3) == number.substr(0, 3)) return "Same Car number exists";
    accepted = number;
    return {};
}

AnsiString GroupTabCaption(std::string_view name)
{
    AnsiString caption;
    for (char c : name) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

AnsiString CarTabCaption(std::string_view number, std::string_view driver)
{
    return GroupTabCaption(AnsiString(number) + " " + AnsiString(driver));
}

AnsiString GroupQuickKeyItems() { return "1,2,3,4,5,6,7,8,9,0,None"; }

int GroupQuickKeyItem(std::string_view quickKey)
{
    if (quickKey.size() != 1) return -1;
    const size_t position = kGroupKeys.find(quickKey[0]);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

AnsiString GroupQuickKeyOfItem(int item, const AnsiString& stored)
{
    if (item < 0 || item >= static_cast<int>(kGroupKeys.size())) return stored;
    return AnsiString(1, kGroupKeys[static_cast<size_t>(item)]);
}

bool HasChannelGroups(const TKALD_system& system) { return !system.IsTrunked(); }

int GroupCount(const TKALD_system& system)
{
    return static_cast<int>(HasChannelGroups(system) ? system.ChannelGroups.size() : system.TalkGroups.size());
}

// A null group gives an empty name, so a name's index is still its group's index.
std::vector<AnsiString> GroupNames(const TKALD_system& system)
{
    std::vector<AnsiString> names;
    if (HasChannelGroups(system)) {
        for (const auto& group : system.ChannelGroups) names.push_back(group ? group->Name : AnsiString());
    } else {
        for (const auto& group : system.TalkGroups) names.push_back(group ? group->Name : AnsiString());
    }
    return names;
}

int GroupLimit(const TKALD_system& system)
{
    if (system.Type == "RACE") return MaxCars();
    if (system.Type == "EDS") return 0;
    return MaxGroupsPerSystem();
}

int ChannelCount(const TKALD_system& system)
{
    size_t count = 0;
    for (const auto& group : system.ChannelGroups)
        if (group) count += group->Channels.size();
    return static_cast<int>(count);
}

bool CanAddChannel(const TKALD_system& system)
{
    return !HasChannelGroups(system) || ChannelCount(system) < MaxChannelEntries();
}

int AddGroup(TKALD_system& system)
{
    if (GroupCount(system) >= GroupLimit(system)) return -1;
    const std::vector<AnsiString> names = GroupNames(system);
    if (system.Type == "RACE") {
        const AnsiString name = NewCarName(names, CarTableSize());
        // The empty name is tested before the append, so a full car table leaves the system
        // unchanged.
        if (name.empty()) return -1;
        system.AddChannelGroup().Name = name;
    } else if (HasChannelGroups(system)) {
        system.AddChannelGroup().Name = NewGroupName(names, MaxGroupsPerSystem());
    } else {
        system.AddTalkGroup().Name = NewGroupName(names, MaxGroupsPerSystem());
    }
    return GroupCount(system) - 1;
}

int CopyGroup(TKALD_system& system, int source)
{
    if (source < 0 || source >= GroupCount(system)) return -1;
    // The new group goes to the end, so source still means the same group afterwards. A null
    // source group yields a new one with just its name and defaults.
    const int index = AddGroup(system);
    if (index < 0) return -1;
    const auto at = [](auto& list, int i) { return list[static_cast<size_t>(i)].get(); };
    if (HasChannelGroups(system)) {
        TKALD_cgroup* from = at(system.ChannelGroups, source);
        TKALD_cgroup* to = at(system.ChannelGroups, index);
        if (from) {
            to->QuickKey = from->QuickKey;
            to->Lockout = from->Lockout;
            to->CloneChannels(*from);
        }
    } else {
        TKALD_tgroup* from = at(system.TalkGroups, source);
        TKALD_tgroup* to = at(system.TalkGroups, index);
        if (from) {
            to->QuickKey = from->QuickKey;
            to->Lockout = from->Lockout;
            to->CloneTgids(*from);
        }
    }
    return index;
}

int DeleteGroup(TKALD_system& system, int index)
{
    // A bad index deletes nothing and asks for the first group, if there is one.
    if (index < 0 || index >= GroupCount(system)) return GroupCount(system) > 0 ? 0 : -1;
    if (HasChannelGroups(system))
        system.ChannelGroups.erase(system.ChannelGroups.begin() + index);
    else
        system.TalkGroups.erase(system.TalkGroups.begin() + index);
    if (GroupCount(system) == 0) return -1;
    return index > 0 ? index - 1 : 0;
}
