#include "window/panel_switch.h"

namespace dorvane {

std::array<PanelWrite, PanelCount> PanelSwitch(std::string_view panel) {
    std::array<PanelWrite, PanelCount> writes{};
    for (std::size_t i = 0; i < PanelCount; ++i)
        writes[i] = {PanelOrder()[i], PanelOrder()[i] == panel};
    return writes;
}

}  // namespace dorvane
