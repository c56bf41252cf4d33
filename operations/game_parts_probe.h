// The probe of a game's part files from its first part, which tells a complete game from a
// broken one before the recovery registers it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A single part up to this size is a CD image.
constexpr int64_t CdSizeLimit = 734003200;
// No record gives the game's part count.
constexpr uint8_t kPartCountUnknown = 0;

// What the probe learns of one game.
struct ProbedGame {
  bool Complete = false;
  uint8_t PartCount = 0;  // parts found among 00 to 05
  uint8_t MediaType = 0;  // chosen by the highest part's size
  // The names of the parts found, as the directory spells them, from part 00 on.
  std::vector<std::string> PartNames;
};

// Probes parts 00 to 05 beside FirstPart in Dir (a path with a trailing backslash), each found
// as the file functions find a name: as spelt, else without regard to letter case. The game is
// complete with 1 to 5 parts and no gap, every part but the last of exactly PartSize bytes, the
// last of more than 0 and less than PartSize. A last part of exactly PartSize (an image of a whole
// number of parts, cut) is accepted only when ListedCount, the count a record gives, equals the
// parts found: without a record it may as well be a game that has lost its later parts.
ProbedGame ProbeGameParts(const std::string& dir, const std::string& firstPart,
                          uint8_t listedCount = kPartCountUnknown);
