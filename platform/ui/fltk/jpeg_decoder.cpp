#include "platform/ui/fltk/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

namespace ui::fltk {

namespace {

// Larger pictures would come only from damaged headers; refuse them before allocating.
constexpr unsigned kMaxSide = 16384;
constexpr int kRgbComponents = 3;

// libjpeg ends a failed decode by calling error_exit; we jump back instead of exiting.
struct ErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Return;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->Return, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Keeps C++ objects out of the frame that longjmp returns to; Pixels belongs to the caller.
bool Decode(jpeg_decompress_struct& info, const unsigned char* data, std::size_t size,
            RgbPicture& picture) {
  jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide ||
      info.image_height > kMaxSide) {
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != kRgbComponents) return false;
  std::size_t row = static_cast<std::size_t>(info.output_width) * kRgbComponents;
  picture.Pixels.resize(row * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW line = picture.Pixels.data() + row * info.output_scanline;
    jpeg_read_scanlines(&info, &line, 1);
  }
  jpeg_finish_decompress(&info);
  picture.Width = static_cast<int>(info.output_width);
  picture.Height = static_cast<int>(info.output_height);
  return true;
}

}  // namespace

bool DecodeJpeg(const unsigned char* data, std::size_t size, RgbPicture& picture) {
  picture = RgbPicture();
  if (!data || size == 0) return false;
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = JumpBack;
  errors.Base.output_message = IgnoreMessage;
  jpeg_create_decompress(&info);
  volatile bool decoded = false;
  if (setjmp(errors.Return) == 0) decoded = Decode(info, data, size, picture);
  jpeg_destroy_decompress(&info);
  if (!decoded) picture = RgbPicture();
  return decoded;
}

}  // namespace ui::fltk
