// A box of the look as pixels at a dpi: its fill (one colour or a gradient),
// its border (solid or dashed) and its rounded corners, smoothed at the
// edges, the look's 96-dpi sizes scaled to the dpi. Plain C++; the painter
// blends the result onto a DC.
#pragma once

#include <cstdint>

#include "skin_look.h"

namespace dorvane::skin {

// The dpis the engine paints at: 100 % to 500 %, as Windows offers them.
inline constexpr int BaseDpi = 96;
inline constexpr int MaxDpi = 480;

// A size of the look (96-dpi pixels, never negative) at a dpi, rounded as
// MulDiv(pixels, dpi, 96) rounds it, half away from zero.
constexpr int AtDpi(int pixels, int dpi) {
    return (pixels * dpi + BaseDpi / 2) / BaseDpi;
}

// Whether painting the box would change anything at all.
bool IsVisible(const Box& box);

// Part of a box: the pixels from (x, y), width by height.
struct Area {
    int x, y, width, height;
};

// The part's pixels of a box of width by height (pixels at dpi), rows top
// down, 0xAARRGGBB premultiplied by alpha (as GdiAlphaBlend takes them);
// zero outside the rounded outline. Only the part is computed: a control asks
// for the bit of its parent's box behind it.
void RasteriseBox(const Box& box, int dpi, int width, int height, const Area& part,
                  std::uint32_t* pixels);

}  // namespace dorvane::skin
