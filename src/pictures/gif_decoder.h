// GIF pictures' first frame to an image, shared by both editions (the Windows
// one draws the image button's picture from it without loading the system's
// codecs). Provides: the logical screen as the image, the first frame's
// pixels placed on it through its local colour table, else the global one;
// interlaced frames; the graphic control extension's transparent colour as
// transparent pixels (0). Pixels the frame does not cover stay transparent.
// Bad bytes (no GIF signature, no colour table, truncated or corrupt LZW
// data, a colour index past the table, sides over 4096) give a null image;
// nothing is read out of bounds. Does not provide: the later frames,
// animation timing. A pure function.
#pragma once

#include <cstdint>
#include <span>

#include "pictures/image.h"

namespace dorvane {

Image DecodeGifFirstFrame(std::span<const std::uint8_t> bytes);

}  // namespace dorvane
