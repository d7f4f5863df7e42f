// The null platform: the window and the library loader the window's handlers
// talk through, each operation doing nothing and recording nothing. The
// benchmarks use it to measure the handlers alone, and the GUI tests give it
// to handlers driven by a real window.
// Provides: a window that can be built (controls "exist" and show as told
// nowhere), a loader that loads nothing.
// Does not provide: any record of the calls (tests/unit's recording platform
// does), a process or a file system (nothing runs the start-up sequence on it).
#pragma once

#include "core/library_loader.h"
#include "window/window_platform.h"

namespace dorvane {

class NullWindow : public WindowPlatform {
  public:
    Size PrimaryScreenSize() override { return {1024, 768}; }
    bool CreateMainWindow(const WindowSettings&, Point, MainWindowEvents&) override;
    bool CreateControl(const ControlLayout&) override { return exists_; }
    void RaiseControl(std::string_view) override {}
    void SetControlShown(std::string_view, bool) override {}
    bool ControlShowsNow(std::string_view) override { return false; }
    void FocusControl(std::string_view, FocusCause) override {}
    std::string_view FocusedControl() override { return {}; }
    void CloseWindow() override { exists_ = false; }
    bool WindowExists() override { return exists_; }
    void ShowWindow() override {}
    // no events come in: the window closes at once
    void RunMessageLoop() override { exists_ = false; }
    std::optional<std::vector<std::uint8_t>> IconFileBytes() override { return std::nullopt; }
    bool SetTrayIcon(std::span<const std::uint8_t>, std::string_view) override { return false; }
    void RemoveTrayIcon() override {}
    void ShowNoticeBox(std::string_view, std::string_view) override {}
    void Navigate(std::string_view, std::string_view) override {}

  private:
    bool exists_ = false;
};

class NullLibraries : public LibraryLoader {
  public:
    LibraryHandle Load(std::string_view) override { return nullptr; }
    void* Symbol(LibraryHandle, const char*) override { return nullptr; }
    void Unload(LibraryHandle) override {}
};

}  // namespace dorvane
