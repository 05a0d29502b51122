/*
 * Parses a .bmp held in memory into a toolkit::Bitmap whose rows run from top to bottom. Bytes
 * reads the header fields little-endian, and the fields are checked. Then each pixel's blue, green
 * and red bytes, taken directly or from the colour table, are packed into a toolkit::Color. Every
 * out-of-range read throws the same "not valid" error, so a truncated file fails instead of
 * reading past the data.
 */
#include "modes/bitmap_file.h"

#include <cstdint>
#include <limits>
#include <string>

#include "base/errors.h"
#include "base/text_buffer.h"

namespace modes {

namespace {

base::Error notValid() { return base::Error("Bitmap image is not valid"); }

class Bytes {
 public:
  explicit Bytes(const std::string& data) : data_(data) {}
  // Little-endian: the bytes 0x36, 0x00 give 54.
  std::uint32_t u16(std::size_t at) const { return byte(at) | (byte(at + 1) << 8); }
  std::uint32_t u32(std::size_t at) const { return u16(at) | (u16(at + 2) << 16); }
  std::int32_t s32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
  std::uint32_t byte(std::size_t at) const {
    if (at >= data_.size()) throw notValid();
    return static_cast<unsigned char>(data_[at]);
  }

 private:
  // Holds a reference, so the string must outlive the Bytes object; here it is readBitmapFile's
  // local copy.
  const std::string& data_;
};

toolkit::Color colour(std::uint32_t blue, std::uint32_t green, std::uint32_t red) {
  // Red goes in the low byte: blue 0x10, green 0x20 and red 0x30 give 0x102030.
  return static_cast<toolkit::Color>(red | (green << 8) | (blue << 16));
}

}  // namespace

toolkit::Bitmap readBitmapFile(std::string_view programPath) {
  // Read as every other file is, so a named pipe in its place is refused rather than waited on.
  const std::string data(base::readTextFile(programPath).bytes());
  const Bytes b(data);
  // 54 is the 14-byte file header plus the smallest 40-byte info header this reader accepts.
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') throw notValid();
  const std::uint32_t pixelsAt = b.u32(10);
  const std::uint32_t headerSize = b.u32(14);
  const std::int32_t width = b.s32(18);
  const std::int32_t signedHeight = b.s32(22);
  const std::uint32_t bits = b.u16(28);
  const std::uint32_t compression = b.u32(30);
  // Compression 3 (bit fields) is accepted for 32 bits in the usual B, G, R order.
  const bool plain = compression == 0 || (compression == 3 && bits == 32);
  if (headerSize < 40 || !plain || (bits != 8 && bits != 24 && bits != 32)) throw notValid();
  // The minimum int32 is refused because negating it for a top-down height would overflow.
  if (width <= 0 || signedHeight == 0 || signedHeight == std::numeric_limits<std::int32_t>::min())
    throw notValid();
  const bool topDown = signedHeight < 0;
  const std::int32_t height = topDown ? -signedHeight : signedHeight;
  // A picture larger than any screen is no photo of ours; it would only exhaust the memory.
  if (width > 16384 || height > 16384) throw notValid();
  // Rows are padded to a multiple of four bytes: width 3 at 24 bits is 72 bits, and (72+31)/32*4
  // gives 12 bytes.
  const std::size_t rowBytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  if (pixelsAt + rowBytes * static_cast<std::size_t>(height) > data.size()) throw notValid();
  const std::size_t tableAt = 14 + headerSize;
  // Offset 46 is the info header's colours-used count, where 0 means all 256 entries.
  std::uint32_t tableSize = bits == 8 ? b.u32(46) : 0;
  if (bits == 8 && tableSize == 0) tableSize = 256;

  toolkit::Bitmap bitmap{width, height, {}};
  bitmap.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int32_t y = 0; y < height; ++y) {
    // A bottom-up file stores the bottom row first, so with height 4, y = 0..3 reads stored rows
    // 3, 2, 1, 0.
    const std::int32_t stored = topDown ? y : height - 1 - y;
    const std::size_t row = pixelsAt + rowBytes * static_cast<std::size_t>(stored);
    for (std::int32_t x = 0; x < width; ++x) {
      const auto col = static_cast<std::size_t>(x);
      if (bits == 8) {
        const std::uint32_t index = b.byte(row + col);
        if (index >= tableSize) throw notValid();
        const std::size_t entry = tableAt + 4 * index;
        bitmap.pixels.push_back(colour(b.byte(entry), b.byte(entry + 1), b.byte(entry + 2)));
      } else {
        // A 32-bit pixel's fourth byte is skipped.
        const std::size_t at = row + col * (bits / 8);
        bitmap.pixels.push_back(colour(b.byte(at), b.byte(at + 1), b.byte(at + 2)));
      }
    }
  }
  return bitmap;
}

}  // namespace modes
