// MainWindow's plain logic: its created actions (tray icon, then skin), the
// type buttons' panel switch and notice, the dispatch of each bound control
// event to its one handler with what its row names, and the key rules and
// focus moves the window raises. The window itself is the platform's.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/application_state.h"
#include "core/library_loader.h"
#include "window/panel_switch.h"
#include "window/skin_binding.h"
#include "window/window_platform.h"

namespace dorvane {

// "DorvaneV6.0,作者TamselQQ" + AuthorContactNumber, GBK
std::string_view TrayTipText();
// the custom-work notice of 按钮6, GBK
std::string_view NoticeCaption();
std::string_view NoticeText();

class MainWindow : public MainWindowEvents {
  public:
    MainWindow(WindowPlatform& window, LibraryLoader& libraries, ApplicationState& state);

    void Created() override;
    void ControlEvent(const ControlLayout& row) override;
    bool KeyDown(Key key, Modifiers modifiers) override;
    void FocusLeaving(bool forward) override;

    // 1. the icon's bytes (or none) to the tray with the tip, 2. release them, 3. AttachSkin
    void CreatedActions();
    // the skin engine's call (window/skin_binding); a failed binding is fatal
    void AttachSkin();

    // the five writes, in panel order, every time
    void ShowOnlyPanel(std::string_view panel);
    // 按钮6's custom-work notice; returns when it is dismissed
    void ShowNotice();
    // the stored visible flag of a panel, as the last write left it
    bool PanelVisible(std::string_view panel) const;

  private:
    void WritePanelVisibility(std::size_t panel, bool shown);

    WindowPlatform& window_;
    LibraryLoader& libraries_;
    ApplicationState& state_;
    SkinEngineBinding skin_;
    std::array<bool, PanelCount> panelVisible_{};
};

}  // namespace dorvane
