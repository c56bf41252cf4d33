// The two names of a game's first part (its part 00) that the recovery can register under a
// default name, positions counted from 1:
//   with an id:    "ul." 1-3, the name hash 4-11, '.' 12, the GameId 13-23, ".00" 24-26
//   without an id: "ul." 1-3, the name hash 4-11, '.' 12, ".00" 13-15
#pragma once

#include <string>

constexpr int kFirstPartWithIdLength = 26;
constexpr int kFirstPartWithoutIdLength = 15;

// True for a name of either form: "ul." and ".00" in any letter case, eight hexadecimal digits
// of either case for the hash, and an id without spaces at its ends nor a '*' or '?'. Any other
// name that a search for "ul.*.00" finds (a backup "ul.backup.00", a name cut short) is no game's
// first part.
bool IsFirstPartName(const std::string& name);
// True for a name that the load can never find: to its search '*' and '?' are wildcards, so a
// record whose part names hold one loads as BAD whatever files there are.
bool HoldsWildcards(const std::string& name);
// The GameId of a first-part name as its characters stand: empty when character 13 is '.'.
std::string GetFirstPartGameId(const std::string& name);
