#include "real_window_fixture.h"

#include <QtCore/qtestsupport_core.h>
#include <QtWidgets/qtestsupport_widgets.h>

#include <QApplication>

#include "layout/main_window_layout.h"
#include "platform/qt/web_engine.h"
#include "window/main_window_build.h"
#include "window/window_keys.h"

namespace dorvane::testing {

bool RecordingEvents::KeyDown(Key key, Modifiers modifiers) {
    return window != nullptr && CarryOutKey(*window, TheMainWindowLayout(), key, modifiers);
}

void RecordingEvents::FocusLeaving(bool forward) {
    if (window != nullptr) MoveFocusAlong(*window, TheMainWindowLayout(), forward);
}

void RealWindow::SetUp() {
    const MainWindowLayout& layout = TheMainWindowLayout();
    events_.window = platform_.get();
    ASSERT_TRUE(BuildMainWindow(*platform_, layout,
                                StartPlace(layout, platform_->PrimaryScreenSize()), events_));
    platform_->ShowWindow();
    platform_->FocusControl(StartFocusOrder(layout).front()->name, FocusCause::Direct);
    window_ = platform_->Window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
}

void RealWindow::TearDown() {
    platform_.reset();  // the window and its panes go before the engine's profile
    ShutdownWebEngine();
}

QWidget* RealWindow::Control(const std::string& name) const {
    QWidget* control = window_ ? window_->Control(name) : nullptr;
    EXPECT_NE(control, nullptr) << name;
    return control;
}

std::string RealWindow::Focused() const {
    const ControlLayout* row = window_ ? window_->FocusedRow() : nullptr;
    return row ? std::string(row->name) : std::string();
}

bool RealWindow::WaitForFocusOn(const std::string& name) const {
    return QTest::qWaitFor([&] { return Focused() == name; }, 5000);
}

bool RealWindow::WaitForWindowGone() const {
    return QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window_.isNull();
        },
        5000);
}

}  // namespace dorvane::testing
