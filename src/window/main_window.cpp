#include "window/main_window.h"

#include <optional>
#include <vector>

#include "browser/browser_handlers.h"
#include "core/phase_timing.h"
#include "core/program_values.h"
#include "window/window_keys.h"

DORVANE_REQUIRE_GBK;

namespace dorvane {

std::string_view TrayTipText() {
    return "DorvaneV6.0,作者TamselQQ" DORVANE_AUTHOR_CONTACT_NUMBER;
}
std::string_view NoticeCaption() {
    return "非诚勿扰";
}
std::string_view NoticeText() {
    return "代做真人秀,联系TamselQQ" DORVANE_AUTHOR_CONTACT_NUMBER "(Tamsel是做生意,不是做慈善)";
}

MainWindow::MainWindow(WindowPlatform& window, LibraryLoader& libraries, ApplicationState& state)
    : window_(window), libraries_(libraries), state_(state) {
    const MainWindowLayout& layout = TheMainWindowLayout();
    for (std::size_t i = 0; i < PanelCount; ++i) {
        const ControlLayout* panel = FindControl(layout, PanelOrder()[i]);
        panelVisible_[i] = panel && panel->visible;
    }
}

void MainWindow::Created() {
    CreatedActions();
}

void MainWindow::ControlEvent(const ControlLayout& row) {
    switch (row.handler) {
        case EventHandler::ShowPanel:
            ShowOnlyPanel(row.target);
            break;
        case EventHandler::ShowNotice:
            ShowNotice();
            break;
        case EventHandler::ThumbnailPressed:
            ThumbnailPressed(window_, row.name, row.target);
            break;
        case EventHandler::ContactClicked:
            ContactClicked(window_, row.target);
            break;
        case EventHandler::None:
            break;
    }
}

bool MainWindow::KeyDown(Key key, Modifiers modifiers) {
    return CarryOutKey(window_, TheMainWindowLayout(), key, modifiers);
}

void MainWindow::FocusLeaving(bool forward) {
    MoveFocusAlong(window_, TheMainWindowLayout(), forward);
}

void MainWindow::CreatedActions() {
    {
        DORVANE_TIME_PHASE(TrayIcon);
        std::vector<std::uint8_t> icon =
            window_.IconFileBytes().value_or(std::vector<std::uint8_t>{});
        window_.SetTrayIcon(icon, TrayTipText());
        icon = {};
    }
    AttachSkin();
}

void MainWindow::AttachSkin() {
    skin_.Attach(libraries_, state_);
}

void MainWindow::ShowOnlyPanel(std::string_view panel) {
    const std::array<PanelWrite, PanelCount> writes = PanelSwitch(panel);
    for (std::size_t i = 0; i < PanelCount; ++i) WritePanelVisibility(i, writes[i].shown);
}

void MainWindow::ShowNotice() {
    window_.ShowNoticeBox(NoticeCaption(), NoticeText());
}

void MainWindow::WritePanelVisibility(std::size_t panel, bool shown) {
    panelVisible_[panel] = shown;  // the stored flag first, then the panel's window
    window_.SetControlShown(PanelOrder()[panel], shown);
}

bool MainWindow::PanelVisible(std::string_view panel) const {
    for (std::size_t i = 0; i < PanelCount; ++i) {
        if (PanelOrder()[i] == panel) return panelVisible_[i];
    }
    return false;
}

}  // namespace dorvane
