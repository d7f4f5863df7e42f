// The Windows engine's boxes as pixels: corners, borders, dashes and the
// fill's alpha, computed without a DC. Plain C++, so these run with the
// Linux edition's tests too.
#include "skin_raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace dorvane::skin {
namespace {

// A box with a red border one pixel wide around a dark blue fill, corners of 6.
Box RedOnBlue() {
    Box box;
    box.fill.count = 1;
    box.fill.stops[0] = {0, 0xFF204060};
    box.borderWidth = 1;
    box.borderColour = 0xFFFF0000;
    box.radius = 6;
    return box;
}

// Pixels of a rasterised box: corners, border, dashes, the fill's alpha.
TEST(SkinRaster, PaintsRoundedBordersDashesAndPremultipliedFill) {
    Box box = RedOnBlue();
    const int w = 40, h = 20;
    std::vector<std::uint32_t> px(w * h, 0xDEADBEEF);
    RasteriseBox(box, BaseDpi, w, h, {0, 0, w, h}, px.data());
    const auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; };
    EXPECT_EQ(at(0, 0), 0u) << "outside the rounded corner";
    EXPECT_EQ(at(20, 0), 0xFFFF0000u) << "top edge";
    EXPECT_EQ(at(0, 10), 0xFFFF0000u) << "left edge";
    EXPECT_EQ(at(20, 10), 0xFF204060u) << "inside";
    EXPECT_GT(at(2, 2) >> 24, 0u);
    EXPECT_LT(at(1, 1) >> 24, 255u) << "the corner is smoothed";

    box.dashed = true;
    RasteriseBox(box, BaseDpi, w, h, {0, 0, w, h}, px.data());
    EXPECT_EQ(at(8, 0), 0xFFFF0000u) << "a dash";
    EXPECT_EQ(at(10, 0), 0xFF204060u) << "a gap shows the fill";

    Box glass;
    glass.fill.count = 1;
    glass.fill.stops[0] = {0, 0x80FFFFFF};
    glass.radius = 100;  // more than half the box: a pill, not a failure
    RasteriseBox(glass, BaseDpi, w, h, {0, 0, w, h}, px.data());
    EXPECT_EQ(at(20, 10), 0x80808080u) << "premultiplied";
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_FALSE(IsVisible(Box{}));

    // a part is the same pixels as the whole has there
    std::vector<std::uint32_t> whole(w * h), part(5 * 4);
    RasteriseBox(box, BaseDpi, w, h, {0, 0, w, h}, whole.data());
    RasteriseBox(box, BaseDpi, w, h, {30, 14, 5, 4}, part.data());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(part[y * 5 + x], whole[(14 + y) * w + 30 + x]) << x << "," << y;
        }
    }
}

// The look's 96-dpi sizes at a dpi, rounded as MulDiv rounds (half away
// from zero): a rounding of its own would put a border a pixel off the
// program's own scaled layout.
TEST(SkinRaster, SizesScaleToTheDpiAsMulDivRounds) {
    const struct {
        int pixels, dpi, scaled;
    } cases[] = {
        {1, 96, 1},   {1, 120, 1},   {1, 144, 2},  {1, 192, 2}, {9, 120, 11},
        {9, 144, 14}, {10, 144, 15}, {9, 192, 18}, {0, 480, 0}, {64, 480, 320},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AtDpi(c.pixels, c.dpi), c.scaled) << c.pixels << " at " << c.dpi;
    }
}

// A box at 192 dpi: its border twice as wide, its corner twice as round.
TEST(SkinRaster, PaintsTheBoxAtTheDpi) {
    const Box box = RedOnBlue();
    const int w = 80, h = 40;
    std::vector<std::uint32_t> px(w * h);
    RasteriseBox(box, 2 * BaseDpi, w, h, {0, 0, w, h}, px.data());
    const auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; };
    EXPECT_EQ(at(40, 0), 0xFFFF0000u);
    EXPECT_EQ(at(40, 1), 0xFFFF0000u) << "two pixels of border";
    EXPECT_EQ(at(40, 2), 0xFF204060u);
    EXPECT_EQ(at(2, 2), 0u) << "outside a corner of radius 12";
    EXPECT_EQ(at(12, 0), 0xFFFF0000u) << "where the corner ends";
}

}  // namespace
}  // namespace dorvane::skin
