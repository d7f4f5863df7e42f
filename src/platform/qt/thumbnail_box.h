// A thumbnail picture box: a one-pixel border around the JPEG picture,
// stretched to fill the inside whatever its aspect ratio, on the 3-D face
// colour. It is drawn in device pixels: at a fractional pixel ratio (1.5)
// the border is a whole number of pixels on every side (the nearest to one
// pixel scaled) and the picture meets it without a seam. When the picture
// is made, at which size it is kept and when it is made again is
// ThumbnailBoxPicture's (pictures/thumbnail_box_picture.h); this box
// supplies Qt's smooth scaling, the inside's size in device pixels, and the
// pool thread on which a box that will show with the window has its picture
// made ahead (PrefetchPicture), so that the first paint finds it done.
// pressed() comes when the left button goes down on it; the second press of
// a double click does nothing.
#pragma once

#include <QWidget>
#include <cstdint>
#include <future>
#include <span>

#include "pictures/thumbnail_box_picture.h"

namespace dorvane {

class ThumbnailBox : public QWidget {
    Q_OBJECT
  public:
    // `jpeg` must outlive the box
    ThumbnailBox(std::span<const std::uint8_t> jpeg, bool border, QWidget* parent);
    // waits for a prefetch still under way: it reads the JPEG bytes
    ~ThumbnailBox() override;
    ThumbnailBox(const ThumbnailBox&) = delete;
    ThumbnailBox& operator=(const ThumbnailBox&) = delete;

    // Decodes and scales the picture for the box's present size and pixel
    // ratio on a pool thread; the first paint takes it over (or does the work
    // itself where the size has changed meanwhile). Once only.
    void PrefetchPicture();
    // the picture's decoding has begun, at a paint or by a prefetch
    bool PictureDecoded() const { return picture_.Made() || prefetched_.valid(); }

  signals:
    void pressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // the inside of the border, in device pixels at `ratio`
    QRect DeviceInside(qreal ratio) const;

    bool border_;
    ThumbnailBoxPicture picture_;  // at the size drawn, in device pixels
    std::future<MadePicture> prefetched_;
};

}  // namespace dorvane
