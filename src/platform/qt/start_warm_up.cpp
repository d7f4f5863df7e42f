#include "platform/qt/start_warm_up.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QString>
#include <QStringDecoder>

#include "platform/posix/gbk.h"

namespace dorvane {
namespace {

void WarmUp() {
    gbk::ToUtf8("");
    QStringDecoder fromGbk("GBK");
    const QString chinese = fromGbk(QByteArray("\xd2\xe2\xbe\xb3"));  // 意境
    // Metrics of Chinese text in the application's font fill the font list
    // and look up the fallbacks for Han script, as the first caption would.
    const QFontMetrics metrics(QGuiApplication::font());
    metrics.horizontalAdvance(chinese);
    QImageReader::supportedImageFormats();
    QDBusConnection::sessionBus();
}

}  // namespace

StartWarmUp::StartWarmUp() : thread_(WarmUp) {}

StartWarmUp::~StartWarmUp() {
    thread_.join();
}

}  // namespace dorvane
