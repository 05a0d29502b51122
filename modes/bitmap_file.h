#pragma once
// Reading a Windows bitmap file (.bmp): uncompressed, 8 bits a pixel with a colour table, or 24
// or 32 bits a pixel, stored bottom-up or top-down.
#include <string_view>

#include "toolkit/picture.h"

namespace modes {

/// The picture of the file at the program path. Throws "Cannot open file %s" when the file cannot
/// be read, and "Bitmap image is not valid" when it is no bitmap this reader knows.
toolkit::Bitmap readBitmapFile(std::string_view programPath);

}  // namespace modes
