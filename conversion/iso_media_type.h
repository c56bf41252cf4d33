// The media type of a game cut from an ISO image: the dialog's choice, or by size under "AUTO".
#pragma once

#include <cstdint>
#include <string>

// CdSizeLimit, shared with the recovery's probe of a game's parts.
#include "operations/game_parts_probe.h"

// MediaTypeCd for "CD", MediaTypeDvd for "DVD", else by the size of the image.
uint8_t ChooseIsoMediaType(const std::string& isoPath);
