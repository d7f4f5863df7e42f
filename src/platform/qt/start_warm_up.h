// Start-up work that the main thread would otherwise wait for, begun on a
// thread of its own once the web engine's shared state exists (QtProcess),
// while the window and its views are made. Not before: that bring-up sets
// environment variables, and every library here reads the environment. Provides, in the order the
// start needs them: the GBK converters (the file system's and Qt's, whose
// tables are loaded on first use), Qt's font database (the system's font list
// and the fallback fonts for Chinese text), the image format plugins (the
// contact button's GIF) and the session bus connection that the
// accessibility bridge and the tray icon use. Each is cached process-wide
// behind its library's own lock. Does not provide: anything the main thread
// depends on; whichever thread gets there first does the work and the other
// finds it done. Needs the QApplication, which must outlive it.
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
