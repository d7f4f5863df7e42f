// ProcessPlatform on this machine. Provides: the web engine's bring-up (and
// the start-up warm-up thread right after it, StartWarmUp) and shut-down, the executable's path
// from /proc/self/exe as a Z:\ path, the current directory, the fatal error box (QMessageBox) and
// the immediate exit. Needs a QApplication for the engine and the box.
#pragma once

#include <optional>

#include "app/process_platform.h"
#include "platform/qt/start_warm_up.h"

class QString;

namespace dorvane {

// The fatal error box: no owner, OK and the stop icon; returns when dismissed.
void ShowStopBox(const QString& text);

class QtProcess : public ProcessPlatform {
  public:
    void InitialiseComponent() override;
    void ShutdownComponent() override;
    // empty when the path cannot be read or has no GBK form
    std::optional<std::string> ExecutablePath() override;
    bool SetWorkingDirectory(std::string_view windowsPath) override;
    void ShowErrorBox(std::string_view gbkText) override;
    // stdio is flushed, nothing else runs: no destructors, no atexit handlers
    [[noreturn]] void ExitProcess(int code) override;

  private:
    // joined when the process object goes, before the application
    std::optional<StartWarmUp> warmUp_;
};

}  // namespace dorvane
