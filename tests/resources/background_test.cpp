// The embedded background picture is the baseline JPEG that the window expects.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "resources/form_description.h"

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kBaselineFrame = 0xC0;     // SOF0
constexpr unsigned char kProgressiveFrame = 0xC2;  // SOF2

struct Frame {
  unsigned char Marker = 0;
  int Precision = 0;
  int Height = 0;
  int Width = 0;
  int Components = 0;
};

// The frame header of a JPEG, read segment by segment up to the first scan.
std::optional<Frame> ReadFrame(const unsigned char* data, std::size_t size) {
  if (size < 4 || data[0] != kMarker || data[1] != kStartOfImage) return std::nullopt;
  std::size_t at = 2;
  std::optional<Frame> frame;
  while (at + 4 <= size) {
    if (data[at] != kMarker) return std::nullopt;
    const unsigned char marker = data[at + 1];
    // Stops at the scan, because the compressed data after its header is not divided into segments
    // with a length.
    if (marker == kStartOfScan || marker == kEndOfImage) break;
    // Big-endian, and it counts its own two bytes but not the marker: 00 11 gives 17, so the next
    // marker is 2 + 17 bytes on.
    const std::size_t length = (data[at + 2] << 8) | data[at + 3];
    if (length < 2 || at + 2 + length > size) return std::nullopt;
    // C4, C8 and CC lie in the same range but are not frame headers: Huffman tables, a reserved
    // code and arithmetic coding conditions.
    const bool isFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      // The 8 are the two length bytes and the six header bytes read below.
      if (frame || length < 8) return std::nullopt;  // one frame header per picture
      const unsigned char* header = data + at + 4;
      // Height comes before width; a width of 500 is stored as 01 F4, 1 * 256 + 244.
      frame = Frame{marker, header[0], (header[1] << 8) | header[2], (header[3] << 8) | header[4],
                    header[5]};
    }
    at += 2 + length;
  }
  return frame;
}

TEST(BackgroundTest, IsABaselineJpegOf500By330InThreeComponents) {
  const std::optional<Frame> frame = ReadFrame(kBackgroundJpeg, kBackgroundJpegSize);
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->Marker, kBaselineFrame);
  EXPECT_NE(frame->Marker, kProgressiveFrame);
  EXPECT_EQ(frame->Precision, 8);
  EXPECT_EQ(frame->Width, 500);
  EXPECT_EQ(frame->Height, 330);
  EXPECT_EQ(frame->Components, 3);
}

TEST(BackgroundTest, EndsWithTheEndOfImageMarker) {
  // Stops before the subtractions below could reach in front of the array.
  ASSERT_GE(kBackgroundJpegSize, 2u);
  EXPECT_EQ(kBackgroundJpeg[kBackgroundJpegSize - 2], kMarker);
  EXPECT_EQ(kBackgroundJpeg[kBackgroundJpegSize - 1], kEndOfImage);
}

}  // namespace
