// The media type of a game cut from an ISO image: the dialog's choice, or by size under "AUTO".
#pragma once

#include <cstdint>
#include <string>

// 700 MiB: under "AUTO" an image of at most this many bytes is a CD, a larger one a DVD.
constexpr int64_t CdSizeLimit = 734003200;

// MediaTypeCd for "CD", MediaTypeDvd for "DVD", else by the size of the image.
uint8_t ChooseIsoMediaType(const std::string& isoPath);
