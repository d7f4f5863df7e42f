// A picture scaled smoothly to another size, for the platforms that have no
// scaling of their own that keeps transparency (the Windows edition's icons
// and image button). Provides: a separable triangle filter (bilinear when
// enlarging, averaging over every source pixel a target pixel covers when
// reducing) on premultiplied colour, so the colour of transparent pixels
// never bleeds into the edge of what is drawn; straight alpha in and out, as
// Image holds it. Does not provide: gamma-correct averaging, sharpening. A
// pure function.
#pragma once

#include <cstdint>

#include "pictures/image.h"

namespace dorvane {

// `image` at width x height; a copy when the size is its own; null for a
// null image or a side below 1
Image ScaledSmoothly(const Image& image, std::int32_t width, std::int32_t height);

}  // namespace dorvane
