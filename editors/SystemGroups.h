#pragma once
// The group tabs of the system editor without widgets: the names of new groups and cars, the
// car name and car number rules, the group quick key, the limits, and adding, copying and
// deleting groups of a system.
//
// "CNV" and "RACE" systems have channel groups (cars for "RACE"), the other types talk groups;
// "EDS" has none the editor shows.

#include <string_view>
#include <vector>

#include "model/RadioSystem.h"
#include "platform/core/AnsiString.h"

// "Group" and the lowest number 1 .. maxGroups that no name "Group<n>" (exact case, n read as
// an integer) uses; "GroupXX" when all are used.
AnsiString NewGroupName(const std::vector<AnsiString>& names, int maxGroups);
// The lowest free car number: "0" .. "9", then "00" .. "99", then "000" .. "999", padded with
// blanks to 3; the empty text when all `tableSize` slots are used.
AnsiString NewCarName(const std::vector<AnsiString>& names, int tableSize);

// A car's name is its number padded to 4 characters, then the driver.
void SplitCarName(std::string_view name, AnsiString& number, AnsiString& driver);
AnsiString JoinCarName(std::string_view number, std::string_view driver);
// The name to store for the car boxes' texts: the stored name itself while the boxes still
// show what it was split into (a driver longer than the box stays whole), else the joined name.
// The number may keep the blank places of the number box.
AnsiString StoredCarName(const AnsiString& stored, std::string_view number, std::string_view driver);

// The car number check when the number box is left. Empty result: taken, and `accepted`
// becomes the number padded to 3 (an empty box checks the number accepted before). Else
// "Invalid Car number" or "Same Car number exists".
AnsiString CheckCarNumber(std::string_view typed, AnsiString& accepted,
                          const std::vector<AnsiString>& otherCarNames);

// Tab captions: "&" doubled so that it shows.
AnsiString GroupTabCaption(std::string_view name);
AnsiString CarTabCaption(std::string_view number, std::string_view driver);

// The group quick key box: items "1" .. "9", "0", "None" for the keys of "1234567890.".
AnsiString GroupQuickKeyItems();
int GroupQuickKeyItem(std::string_view quickKey);
// The key of an item; no item keeps the stored key.
AnsiString GroupQuickKeyOfItem(int item, const AnsiString& stored);

// The groups the editor shows for the system's type.
bool HasChannelGroups(const TKALD_system& system);  // "CNV", "RACE"
int GroupCount(const TKALD_system& system);
std::vector<AnsiString> GroupNames(const TKALD_system& system);
// The most groups of the type: cars for "RACE", 0 for "EDS", else MaxGroupsPerSystem.
int GroupLimit(const TKALD_system& system);
// Channels of all channel groups together.
int ChannelCount(const TKALD_system& system);
// A new channel may be added to a channel group while the channels stay below the model's
// channel entries; talk groups take IDs without that limit.
bool CanAddChannel(const TKALD_system& system);

// Appends a new group named as above, with the defaults; its index. -1 at the limit.
int AddGroup(TKALD_system& system);
// Appends a new group with the source's quick key, lockout and copies of its channels or IDs,
// named as a new group is; its index. -1 at the limit or for a source that is not there.
int CopyGroup(TKALD_system& system, int source);
// Removes the group with its channels or IDs; the index of the group to show next (the one
// before, or the new first one), -1 when none is left.
int DeleteGroup(TKALD_system& system, int index);
