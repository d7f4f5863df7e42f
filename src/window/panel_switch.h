// The type buttons' panel switch as plain data: the five visibility writes
// that leave one panel showing. Which panel a button shows stands in its
// layout row.
#pragma once

#include <array>
#include <string_view>

#include "layout/outfit_entries.h"

namespace dorvane {

struct PanelWrite {
    std::string_view panel;
    bool shown;
    friend constexpr bool operator==(const PanelWrite&, const PanelWrite&) = default;
};

// The five writes in panel order, shown only for `panel`; all five hidden for
// a name that is no panel.
std::array<PanelWrite, PanelCount> PanelSwitch(std::string_view panel);

}  // namespace dorvane
