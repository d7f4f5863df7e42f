// Mouse input on the real window: a thumbnail acts when the left button goes
// down, a double click acts once, the right button not at all; the buttons'
// clicks reach their handlers.
#include <gtest/gtest.h>

#include "real_window_fixture.h"
#include "window_input.h"

namespace dorvane::testing {
namespace {

using MainWindowMouse = RealWindow;
using Fired = std::vector<std::string>;

// Would catch: a thumbnail acting on the release (a click) instead of the
// press, or acting twice.
TEST_F(MainWindowMouse, AThumbnailActsWhenTheLeftButtonGoesDown) {
    Press(Control(ThumbnailBoxName(7)), Qt::LeftButton);
    EXPECT_EQ(events_.fired, Fired{ThumbnailBoxName(7)});
    Release(Control(ThumbnailBoxName(7)), Qt::LeftButton);
    EXPECT_EQ(events_.fired, Fired{ThumbnailBoxName(7)}) << "the release does nothing more";
}

// Would catch: QWidget's own double-click handling, which presses again.
TEST_F(MainWindowMouse, ADoubleClickActsOnceAThirdQuickPressAgain) {
    QWidget* box = Control(ThumbnailBoxName(3));
    Click(box, Qt::LeftButton);
    Click(box, Qt::LeftButton);
    EXPECT_EQ(events_.fired, Fired{ThumbnailBoxName(3)});
    Click(box, Qt::LeftButton);
    EXPECT_EQ(events_.fired, (Fired{ThumbnailBoxName(3), ThumbnailBoxName(3)}));
    WaitOutDoubleClick();
    Click(box, Qt::LeftButton);
    EXPECT_EQ(events_.fired.size(), 3u) << "a slow press is a press";
}

// Would catch: other buttons pressing a thumbnail, a held modifier stopping it.
TEST_F(MainWindowMouse, TheRightButtonDoesNothingModifiersChangeNothing) {
    QWidget* box = Control(ThumbnailBoxName(12));
    Click(box, Qt::RightButton);
    Click(box, Qt::MiddleButton);
    EXPECT_TRUE(events_.fired.empty());
    for (const Qt::KeyboardModifier modifier :
         {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier}) {
        WaitOutDoubleClick();
        Click(box, Qt::LeftButton, modifier);
    }
    EXPECT_EQ(events_.fired,
              (Fired{ThumbnailBoxName(12), ThumbnailBoxName(12), ThumbnailBoxName(12)}));
}

// Would catch: a button's click not bound, or bound for a control that has
// no handler.
TEST_F(MainWindowMouse, ButtonClicksReachTheirHandlers) {
    Click(Control(Button(4)), Qt::LeftButton);
    WaitOutDoubleClick();
    Click(Control(Contact), Qt::LeftButton);
    WaitOutDoubleClick();
    Click(Control(Label2), Qt::LeftButton);  // bound to nothing
    EXPECT_EQ(events_.fired, (Fired{Button(4), Contact}));
}

}  // namespace
}  // namespace dorvane::testing
