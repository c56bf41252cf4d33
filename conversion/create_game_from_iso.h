// Cutting ISO images into games: each image becomes part files of at most PartSize bytes in the
// destination directory, named from the game's name hash and the id of its boot line, and one
// record in that directory's ul.cfg.
#pragma once

#include <cstdint>
#include <string>

#include "storage/game_record.h"
#include "storage/sizes.h"

// An image over this many parts is refused before anything is written: the loaders and the
// games list take no more.
constexpr int64_t kMaxIsoSize = MaxPartCount * PartSize;

// Cuts every selected image of the from-ISO dialog into the destination directory, then reloads
// the games list when a record went into its directory.
void CreateGamesFromSelectedIsos();
// Cuts one image. Name: the game name untrimmed; IsoPath: the image; Total: the images of the
// batch; Base: the destination directory, "ul." and the name hash; Index: the listing line that
// an "Overwrite" replaces. True when the game was stored whole with its record.
bool CreateGameFromIso(const std::string& name, const std::string& isoPath, int total,
                       const std::string& base, int index);
