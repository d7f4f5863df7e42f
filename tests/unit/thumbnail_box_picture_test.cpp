// When a ThumbnailBox's picture is made, from what, at which size it is kept
// and when it is made again, with a recording stand-in for the platform's
// smooth scaling; and the smooth scaling the Windows edition's icons and
// image button use.
#include "pictures/thumbnail_box_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "layout/embedded_pictures.h"
#include "pictures/smooth_scale.h"

namespace dorvane {
namespace {

// What the scaling was asked for, in order.
struct Scaling {
    std::int32_t fromWidth, fromHeight, toWidth, toHeight;
    friend bool operator==(const Scaling&, const Scaling&) = default;
};
std::vector<Scaling> scalings;

// a picture of the asked size whose every pixel names the call
Image RecordingScaler(const Image& picture, std::int32_t width, std::int32_t height) {
    scalings.push_back({picture.width, picture.height, width, height});
    Image out(width, height);
    for (std::uint32_t& pixel : out.pixels)
        pixel = 0xff000000u | static_cast<std::uint32_t>(scalings.size());
    return out;
}

class ThumbnailBoxPictures : public ::testing::Test {
  protected:
    void SetUp() override { scalings.clear(); }
    // 图片框1's JPEG: 139 x 225
    const std::span<const std::uint8_t> box1 = embedded::Thumbnails[0];
};

// Would catch: a picture scaled from a box-sized copy rather than the whole
// JPEG (a blown-up picture at 200 %), the scaling asked for another size
// than the inside's.
TEST_F(ThumbnailBoxPictures, MadeFromTheWholeJpegAtTheInsidesSize) {
    ThumbnailBoxPicture picture(box1, RecordingScaler);
    EXPECT_FALSE(picture.Made());
    ASSERT_TRUE(picture.Wants(140, 268));
    picture.Keep(140, 268);
    EXPECT_EQ(scalings, (std::vector<Scaling>{{139, 225, 140, 268}}));
    EXPECT_TRUE(picture.Made());
    EXPECT_EQ(picture.Current().width, 140);
    EXPECT_EQ(picture.Current().height, 268);
}

// Would catch: a decode at every paint, a picture kept at its old size on a
// screen of another scale, both sizes kept.
TEST_F(ThumbnailBoxPictures, MadeOnceForASizeAgainForAnother) {
    ThumbnailBoxPicture picture(box1, RecordingScaler);
    picture.Keep(70, 134);
    EXPECT_FALSE(picture.Wants(70, 134));
    ASSERT_TRUE(picture.Wants(105, 201));  // the window moved to a 150 % screen
    picture.Keep(105, 201);
    EXPECT_EQ(scalings.size(), 2u);
    EXPECT_EQ(picture.Current().width, 105);
    EXPECT_TRUE(picture.Wants(70, 134));  // and back
}

// Would catch: a picture made ahead for a size the box no longer has drawn
// stretched, or one of the right size made a second time.
TEST_F(ThumbnailBoxPictures, APictureMadeAheadIsTakenOnlyAtItsSize) {
    ThumbnailBoxPicture picture(box1, RecordingScaler);
    MadePicture ahead = picture.Make(70, 134);
    EXPECT_FALSE(picture.Made());  // making ahead keeps nothing
    const std::uint32_t firstCall = ahead.image.Pixel(0, 0);
    picture.Keep(70, 134, std::move(ahead));
    EXPECT_EQ(scalings.size(), 1u);
    EXPECT_EQ(picture.Current().Pixel(0, 0), firstCall);

    ThumbnailBoxPicture moved(box1, RecordingScaler);
    moved.Keep(140, 268, moved.Make(70, 134));
    EXPECT_EQ(scalings.back(), (Scaling{139, 225, 140, 268}));
    EXPECT_EQ(moved.Current().width, 140);
}

// Would catch: damaged bytes decoded again at every paint, or a stale
// picture shown for them.
TEST_F(ThumbnailBoxPictures, BytesThatGiveNoPictureAreGivenUpForGood) {
    const std::vector<std::uint8_t> junk = {0xff, 0xd8, 0xff, 0x00, 0x12};
    ThumbnailBoxPicture picture(junk, RecordingScaler);
    picture.Keep(70, 134);
    EXPECT_TRUE(picture.Made());
    EXPECT_TRUE(picture.Current().IsNull());
    EXPECT_FALSE(picture.Wants(70, 134));
    EXPECT_FALSE(picture.Wants(140, 268));
    EXPECT_TRUE(scalings.empty());
}

TEST_F(ThumbnailBoxPictures, AnEmptyInsideWantsNothing) {
    ThumbnailBoxPicture picture(box1, RecordingScaler);
    EXPECT_FALSE(picture.Wants(0, 134));
    EXPECT_FALSE(picture.Wants(70, -1));
}

// ---- smooth scaling with transparency

std::uint32_t Alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

// Would catch: the colour of clear pixels bleeding into the edge (scaling
// straight colour), a reduction that drops pixels rather than averaging
// them, an enlargement that repeats pixels (blocks), alpha lost.
TEST(SmoothScale, KeepsTransparencyAndAveragesColour) {
    // left half opaque red, right half clear but with a green colour
    Image picture(4, 2);
    for (std::int32_t y = 0; y < 2; ++y) {
        for (std::int32_t x = 0; x < 4; ++x) {
            picture.Row(y)[x] = x < 2 ? Argb(255, 255, 0, 0) : Argb(0, 0, 255, 0);
        }
    }
    const Image larger = ScaledSmoothly(picture, 8, 4);
    ASSERT_EQ(larger.width, 8);
    EXPECT_EQ(larger.Pixel(0, 0), Argb(255, 255, 0, 0));
    EXPECT_EQ(larger.Pixel(7, 3), 0u);
    const std::uint32_t edge = larger.Pixel(4, 1);  // half covered
    EXPECT_GT(Alpha(edge), 0u);
    EXPECT_LT(Alpha(edge), 255u);
    EXPECT_EQ(edge & 0x00ffffffu, 0x00ff0000u);  // red, no green from the clear side

    // a checkerboard reduced to one pixel is its average, not one of its pixels
    Image checker(2, 2);
    checker.pixels = {Argb(255, 0, 0, 0), Argb(255, 255, 255, 255), Argb(255, 255, 255, 255),
                      Argb(255, 0, 0, 0)};
    const Image one = ScaledSmoothly(checker, 1, 1);
    ASSERT_EQ(one.pixels.size(), 1u);
    EXPECT_EQ(one.Pixel(0, 0), Argb(255, 128, 128, 128));
}

TEST(SmoothScale, ItsOwnSizeIsACopyAndNothingGivesNothing) {
    Image picture(3, 2);
    picture.pixels = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ScaledSmoothly(picture, 3, 2), picture);
    EXPECT_TRUE(ScaledSmoothly(Image(), 4, 4).IsNull());
    EXPECT_TRUE(ScaledSmoothly(picture, 0, 4).IsNull());
}

}  // namespace
}  // namespace dorvane
