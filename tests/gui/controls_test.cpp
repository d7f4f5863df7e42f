// The window's own control looks, one widget at a time: the type buttons'
// wrapping captions, the contact button's still picture as Qt would read it, a
// thumbnail whose bytes give no picture.
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "pictures/still_picture.h"
#include "platform/qt/flat_image_button.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/thumbnail_box.h"
#include "platform/qt/wrapping_push_button.h"

namespace dorvane {
namespace {

using testing::AssetBytes;

// rows of `image` holding a pixel much darker than the button's face
std::vector<bool> InkedRows(const QImage& image, QRect area) {
    std::vector<bool> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right(); ++x)
            inked = inked || qGray(image.pixel(x, y)) < 110;
        rows.push_back(inked);
    }
    return rows;
}

int Bands(const std::vector<bool>& rows) {
    int bands = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) bands += rows[i] && (i == 0 || !rows[i - 1]);
    return bands;
}

// Would catch: QPushButton's own caption drawing, which never wraps.
TEST(Controls, APushButtonCaptionThatDoesNotFitWraps) {
    WrappingPushButton fits(QStringLiteral(u"免费可爱"), nullptr);
    WrappingPushButton wraps(QStringLiteral(u"免费可爱QQ秀 免费恶搞QQ秀"), nullptr);
    for (WrappingPushButton* button : {&fits, &wraps}) button->resize(96, 48);
    const QRect inside(4, 4, 88, 40);
    EXPECT_EQ(Bands(InkedRows(fits.grab().toImage(), inside)), 1);
    EXPECT_EQ(Bands(InkedRows(wraps.grab().toImage(), inside)), 2);
    EXPECT_FALSE(wraps.autoDefault());
    EXPECT_FALSE(wraps.isDefault());
}

// Would catch: our GIF reader, which both editions draw the contact button's
// picture with, and Qt's own reader disagreeing on any pixel of it.
TEST(Controls, TheContactPictureReadsAsQtsOwnReaderReadsIt) {
    const std::vector<std::uint8_t> gif = AssetBytes("contact_button.gif");
    QImage byQt;
    ASSERT_TRUE(byQt.loadFromData(gif.data(), static_cast<int>(gif.size()), "GIF"));
    const QImage ours = QImageOf(StillPicture(gif, false));
    ASSERT_EQ(ours.size(), QSize(61, 16));
    EXPECT_EQ(ours, byQt.convertToFormat(QImage::Format_ARGB32));
}

// Would catch: the image button flat, or not, whatever its row says.
TEST(Controls, TheImageButtonIsFlatAsItsRowSays) {
    KindSettings look{.flat = true, .focusRectangle = false};
    EXPECT_TRUE(FlatImageButton(QImage(), look, nullptr).isFlat());
    look.flat = false;
    EXPECT_FALSE(FlatImageButton(QImage(), look, nullptr).isFlat());
}

// Would catch: a crash or garbage when a thumbnail's bytes are damaged.
TEST(Controls, AThumbnailWithoutAPictureShowsItsBackground) {
    const std::vector<std::uint8_t> junk(200, 0x33);
    ThumbnailBox box(junk, true, nullptr);
    box.resize(72, 136);
    const QImage look = box.grab().toImage();
    EXPECT_TRUE(box.PictureDecoded());
    EXPECT_EQ(look.pixelColor(36, 68), box.palette().color(QPalette::Button));
}

}  // namespace
}  // namespace dorvane
