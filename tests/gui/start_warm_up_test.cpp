// The start-up warm-up thread beside the application.
#include "platform/qt/start_warm_up.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

namespace dorvane {
namespace {

// Catches a thread left running past its owner (std::terminate, or a crash
// once the application is gone) and a warm-up that leaves the font list or
// Chinese text unusable on the main thread afterwards.
TEST(StartWarmUp, EndsWithItsScopeAndLeavesTheFontsUsable) {
    for (int round = 0; round < 3; ++round) {
        const StartWarmUp warmUp;  // ended at once, while its thread may still run
    }
    const StartWarmUp finished;
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_GT(QFontMetrics(QGuiApplication::font()).horizontalAdvance(QString::fromUtf8("意境")),
              0);
}

}  // namespace
}  // namespace dorvane
