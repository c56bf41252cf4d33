// Joining a game's part files, in part order, into one ISO image.
#pragma once

#include <cstdint>
#include <string>

// Stem: the games directory and the game's part base name; part n is Stem + ".0" + n. True when
// the image was written whole, with exactly the game's size; false when it was cancelled or a
// part could not be read whole (notice 3 or 4 then pending, as for a read or a write that
// failed). An image of that name there before is replaced only by a whole new one.
bool JoinPartsToIso(const std::string& stem, const std::string& imagePath, uint8_t partCount,
                    int batchCount);
