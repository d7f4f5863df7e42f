#include "platform/qt/thumbnail_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>
#include <memory>

#include "core/phase_timing.h"
#include "pictures/jpeg_decoder.h"
#include "platform/qt/qt_image.h"

namespace dorvane {
namespace {

// Full size, then a smooth scale: libjpeg-turbo's SIMD full-size decode beats
// its DCT scaling to these boxes (bench/thumbnails_bench.cpp). Null for bytes
// that give no picture. Reentrant: a pool thread runs it as well.
QImage ScaledPicture(std::span<const std::uint8_t> jpeg, QSize devicePixels) {
    const QImage full = QImageOf(DecodeJpeg(jpeg), QImage::Format_RGB32);
    if (full.isNull()) return {};
    return full.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// One thread makes the pictures ahead, one after the other: the start's
// main thread, the display server and the web engine need the other core.
// Two threads finished no sooner and slowed the main thread's tray icon, whose
// X and bus round trips then waited for the servers (measured).
QThreadPool& PicturePool() {
    struct OneThreadPool : QThreadPool {
        OneThreadPool() { setMaxThreadCount(1); }
    };
    static OneThreadPool pool;
    return pool;
}

}  // namespace

ThumbnailBox::ThumbnailBox(std::span<const std::uint8_t> jpeg, bool border, QWidget* parent)
    : QWidget(parent), jpeg_(jpeg), border_(border) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ThumbnailBox::~ThumbnailBox() {
    if (prefetched_.valid()) prefetched_.wait();
}

QRect ThumbnailBox::Inside() const {
    return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

QSize ThumbnailBox::DevicePixels(qreal ratio) const {
    const QRect inside = Inside();
    return {qRound(inside.width() * ratio), qRound(inside.height() * ratio)};
}

void ThumbnailBox::PrefetchPicture() {
    if (PictureDecoded() || Inside().isEmpty()) return;
    auto task = std::make_shared<std::packaged_task<QImage()>>(
        [jpeg = jpeg_, size = DevicePixels(devicePixelRatioF())] {
            return ScaledPicture(jpeg, size);
        });
    prefetched_ = task->get_future();
    PicturePool().start([task] { (*task)(); });
}

const QImage& ThumbnailBox::Picture(QSize devicePixels, qreal ratio) {
    // Only the drawn pixels are kept; a new size (another screen's pixel
    // ratio) decodes again.
    if (undecodable_ || picture_.size() == devicePixels) return picture_;
    DORVANE_TIME_PHASE(Pictures);  // with a prefetch, what the paint still waits for
    QImage made;
    if (prefetched_.valid()) made = prefetched_.get();
    if (made.size() != devicePixels) made = ScaledPicture(jpeg_, devicePixels);
    decoded_ = true;
    undecodable_ = made.isNull();
    picture_ = std::move(made);
    picture_.setDevicePixelRatio(ratio);
    return picture_;
}

void ThumbnailBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (border_) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect inside = Inside();
    if (inside.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    const QImage& picture = Picture(DevicePixels(ratio), ratio);
    if (!picture.isNull()) painter.drawImage(inside.topLeft(), picture);
}

void ThumbnailBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    // not consumed: the box sees the press as usual, which does nothing more
    QWidget::mousePressEvent(event);
}

// QWidget's own version treats the second press of a double click as a press.
void ThumbnailBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->ignore();
}

}  // namespace dorvane
