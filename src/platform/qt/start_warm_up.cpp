#include "platform/qt/start_warm_up.h"

#include <QDBusConnection>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

namespace dorvane {
namespace {

void WarmUp() {
    // Metrics of Chinese text in the application's font fill the font list
    // and look up the fallbacks for Han script, as the first caption would.
    const QFontMetrics metrics(QGuiApplication::font());
    metrics.horizontalAdvance(QString::fromUtf8("意境"));
    QDBusConnection::sessionBus();
}

}  // namespace

StartWarmUp::StartWarmUp() : thread_(WarmUp) {}

StartWarmUp::~StartWarmUp() {
    thread_.join();
}

}  // namespace dorvane
