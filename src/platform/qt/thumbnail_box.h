// A thumbnail picture box: a one-pixel border around the JPEG picture,
// stretched to fill the inside whatever its aspect ratio, on the 3-D face
// colour. The picture is decoded the first time the box is painted, so the
// boxes of hidden panels cost nothing at start, and scaled smoothly from its
// full size for the screen's pixel ratio, so it stays sharp; only that
// scaled copy is kept. A box that will show with the window can have that
// work begun on a pool thread (PrefetchPicture), so that the first paint
// finds it done. pressed() comes when the left button goes down on it; the
// second press of a double click does nothing.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <future>
#include <span>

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
    bool PictureDecoded() const { return decoded_ || prefetched_.valid(); }

  signals:
    void pressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QRect Inside() const;

    QSize DevicePixels(qreal ratio) const;
    const QImage& Picture(QSize devicePixels, qreal ratio);

    std::span<const std::uint8_t> jpeg_;
    bool border_;
    bool decoded_ = false;
    bool undecodable_ = false;
    QImage picture_;  // at the size drawn, in device pixels
    std::future<QImage> prefetched_;
};

}  // namespace dorvane
