// The image button's picture, the same in both editions: the first frame of
// its GIF (DecodeGifFirstFrame), optionally with every pixel of the top-left
// pixel's colour made transparent (ClearTopLeftColour). A pure function;
// bytes that give no image give a null image.
#pragma once

#include <cstdint>
#include <span>

#include "pictures/image.h"

namespace dorvane {

Image StillPicture(std::span<const std::uint8_t> gif, bool transparentFromTopLeft);

}  // namespace dorvane
