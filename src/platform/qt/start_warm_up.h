// Start-up work that the window's first text and its tray icon would
// otherwise wait for on the main thread, begun on a thread of its own while
// the web engine starts. Provides: Qt's font database (the system's font list
// and the fallback fonts for Chinese text, both cached process-wide behind
// Qt's own lock) and the session bus connection that the accessibility bridge
// and the tray icon use. Does not provide: anything the main thread depends
// on; whichever thread gets there first does the work, under the same locks,
// and the other finds it done. Needs the QApplication, which must outlive it.
#pragma once

#include <thread>

namespace dorvane {

class StartWarmUp {
  public:
    StartWarmUp();
    // joins the thread: it never outlives the application
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

  private:
    std::thread thread_;
};

}  // namespace dorvane
