// The probe of a game's part files from its first part, which tells a complete game from a
// broken one before the recovery registers it.
#pragma once

#include <cstdint>
#include <string>

// A single part up to this size is a CD image.
constexpr int64_t CdSizeLimit = 734003200;
// No record gives the game's part count.
constexpr uint8_t kPartCountUnknown = 0;

// Counts the parts 00 to 05 beside the first part at Path (PartCount) and chooses the media type
// by the highest one's size. The game is complete with 1 to 5 parts and no gap, every part but
// the last of exactly PartSize bytes, the last of more than 0 and less than PartSize. A last part
// of exactly PartSize (an image of a whole number of parts, cut) is accepted only when
// ListedCount, the count a record gives, equals the parts found: without a record it may as well
// be a game that has lost its later parts.
bool ProbeGameParts(const std::string& path, uint8_t& partCount, uint8_t& mediaType,
                    uint8_t listedCount = kPartCountUnknown);
