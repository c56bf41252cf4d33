// Joining a game's part files, in part order, into one ISO image.
#pragma once

#include <cstdint>
#include <string>

// Stem: the games directory and the game's part base name; part n is Stem + ".0" + n. True when
// the image was written whole, with exactly the game's size; false when it was cancelled or a
// part could not be read whole. An existing image is emptied only once the first part is open.
bool JoinPartsToIso(const std::string& stem, const std::string& imagePath, uint8_t partCount,
                    int batchCount);
