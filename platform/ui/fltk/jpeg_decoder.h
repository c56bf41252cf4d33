// Decodes the bytes of a JPEG file into RGB pixels, without any toolkit type.
#pragma once

#include <cstddef>
#include <vector>

namespace ui::fltk {

struct RgbPicture {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Pixels;  // three bytes a pixel, rows top down
};

// False, with Picture left empty, when the bytes are not a JPEG that libjpeg can read.
bool DecodeJpeg(const unsigned char* data, std::size_t size, RgbPicture& picture);

}  // namespace ui::fltk
