#include "platform/null/null_platform.h"

namespace dorvane {

bool NullWindow::CreateMainWindow(const WindowSettings&, Point, MainWindowEvents&) {
    if (exists_) return false;
    exists_ = true;
    return true;
}

}  // namespace dorvane
