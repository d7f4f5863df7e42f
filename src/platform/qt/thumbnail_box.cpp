#include "platform/qt/thumbnail_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "core/phase_timing.h"

namespace dorvane {
namespace {

// Qt's smooth scaling of the decoder's opaque words (0xffRRGGBB, Qt's RGB32),
// read in place. Reentrant: a pool thread runs it as well.
Image SmoothlyScaled(const Image& picture, std::int32_t width, std::int32_t height) {
    const QImage full(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                      picture.height, static_cast<qsizetype>(picture.width) * 4,
                      QImage::Format_RGB32);
    const QImage scaled =
        full.scaled(QSize(width, height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    Image out(scaled.width(), scaled.height());
    for (std::int32_t y = 0; y < out.height; ++y) {
        std::memcpy(out.Row(y), scaled.constScanLine(y), static_cast<std::size_t>(out.width) * 4);
    }
    return out;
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

// the border's width in device pixels: one logical pixel, made whole
int BorderPixels(bool border, qreal ratio) {
    return border ? std::max(1, qRound(ratio)) : 0;
}

}  // namespace

ThumbnailBox::ThumbnailBox(std::span<const std::uint8_t> jpeg, bool border, QWidget* parent)
    : QWidget(parent), border_(border), picture_(jpeg, SmoothlyScaled) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ThumbnailBox::~ThumbnailBox() {
    if (prefetched_.valid()) prefetched_.wait();
}

QRect ThumbnailBox::DeviceInside(qreal ratio) const {
    const int border = BorderPixels(border_, ratio);
    return QRect(0, 0, qRound(width() * ratio), qRound(height() * ratio))
        .adjusted(border, border, -border, -border);
}

void ThumbnailBox::PrefetchPicture() {
    const QRect inside = DeviceInside(devicePixelRatioF());
    if (PictureDecoded() || inside.isEmpty()) return;
    const QSize size = inside.size();
    // Make reads only the JPEG bytes, and the destructor waits for the task
    auto task = std::make_shared<std::packaged_task<MadePicture()>>(
        [picture = &picture_, size] { return picture->Make(size.width(), size.height()); });
    prefetched_ = task->get_future();
    PicturePool().start([task] { (*task)(); });
}

void ThumbnailBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);  // from here on, device pixels
    const QRect inside = DeviceInside(ratio);
    const int border = BorderPixels(border_, ratio);
    const QRect box = inside.adjusted(-border, -border, border, border);
    if (border > 0) painter.fillRect(box, palette().color(QPalette::WindowText));
    painter.fillRect(inside, palette().color(QPalette::Button));
    if (inside.isEmpty()) return;
    if (picture_.Wants(inside.width(), inside.height())) {
        DORVANE_TIME_PHASE(Pictures);  // with a prefetch, what the paint still waits for
        MadePicture ahead;
        if (prefetched_.valid()) ahead = prefetched_.get();
        picture_.Keep(inside.width(), inside.height(), std::move(ahead));
    }
    const Image& kept = picture_.Current();
    if (kept.IsNull()) return;
    const QImage picture(reinterpret_cast<const uchar*>(kept.pixels.data()), kept.width,
                         kept.height, static_cast<qsizetype>(kept.width) * 4, QImage::Format_RGB32);
    painter.drawImage(inside.topLeft(), picture);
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
