#pragma once
// A picture frame with a drawable bitmap of its own size or a loaded one, stretched to the frame.
// A bitmap pixel is a colour 0x00BBGGRR; drawing outside the bitmap is dropped.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/control.h"

namespace toolkit {

struct Bitmap {
  int width = 0;
  int height = 0;
  /// Row by row from the top, `width` pixels a row.
  std::vector<Color> pixels;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Bitmap&) const = default;
};

class Picture : public Control {
 public:
  const Bitmap& bitmap() const { return bitmap_; }
  void setBitmap(Bitmap bitmap) {
    bitmap_ = std::move(bitmap);
    touch();
  }
  /// A new black bitmap of the given size.
  void newBitmap(int width, int height) {
    setBitmap({width, height,
               std::vector<Color>(
                   static_cast<std::size_t>(std::max(0, width) * std::max(0, height)), kBlack)});
  }
  /// Sets one pixel; a place outside the bitmap is dropped.
  void setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= bitmap_.width || y >= bitmap_.height) return;
    Color& pixel = bitmap_.pixels[static_cast<std::size_t>(y * bitmap_.width + x)];
    if (pixel == color) return;
    pixel = color;
    touch();
  }
  Color pixel(int x, int y) const {
    return bitmap_.pixels.at(static_cast<std::size_t>(y * bitmap_.width + x));
  }

 private:
  Bitmap bitmap_;
};

}  // namespace toolkit
