// The layout at a display's scale. The layout stays one table at 96 dpi; a
// window shown at another dpi (a display at 125 %, 150 %, 200 %) takes its
// places from here, all by one rule:
//
//   every edge, in the window's client coordinates, is MulDiv(edge, dpi, 96):
//   the exact value rounded to the nearest pixel, halves away from zero, as
//   Windows' MulDiv rounds. A width or height is the difference of its two
//   scaled edges, and a place inside a group box is the scaled place in the
//   window less the group box's scaled place.
//
// So two boxes that meet at 96 dpi meet at every dpi (no gap, no overlap),
// a box inside another stays inside it, and at any dpi of 96 or more no two
// edges trade places. Scaling the width alone instead (left + MulDiv(width))
// would open or close one-pixel seams wherever the roundings differ.
// Plain logic: the platform tells the dpi, the frame's size and the area to
// centre on. A dpi of 0 or less (the system could not tell) counts as 96.
#pragma once

#include <cstdint>

#include "layout/main_window_layout.h"

namespace dorvane {

inline constexpr std::int32_t LayoutDpi = 96;

struct Rect {
    std::int32_t left, top, width, height;
    std::int32_t Right() const { return left + width; }
    std::int32_t Bottom() const { return top + height; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// length * toDpi / fromDpi, rounded as MulDiv rounds (64-bit product)
std::int32_t RescaleLength(std::int32_t length, std::int32_t fromDpi, std::int32_t toDpi);

// a length of the 96-dpi layout at `dpi`
std::int32_t ScaleToDpi(std::int32_t length, std::int32_t dpi);

// each edge scaled, the size from the scaled edges
Rect ScaleRect(Rect at96, std::int32_t dpi);

// the control's rectangle in the window's client area at `dpi`
Rect PlaceInWindowAtDpi(const MainWindowLayout& layout, const ControlLayout& control,
                        std::int32_t dpi);

// the control's rectangle in its parent's client area at `dpi`; `parent` is
// its group box's row, or none for a control of the window itself
Rect PlaceInParentAtDpi(const ControlLayout& control, const ControlLayout* parent,
                        std::int32_t dpi);

// The window's client area at `dpi`: the client area the layout's outer size
// leaves inside the 96-dpi frame (`frameAt96`: what the frame adds to a client
// size at 96 dpi), scaled. At 96 dpi the outer size is the layout's own.
Size ClientSizeAtDpi(const WindowSettings& window, Size frameAt96, std::int32_t dpi);

// The window's start place on a display at its scale: its outer size
// (`outerSize`, frame included) centred on `area` (the work area of the
// monitor it starts on), each half truncated toward zero; a window larger
// than the area starts partly off it, as on the primary screen at 96 dpi.
Point StartPlaceOnArea(Rect area, Size outerSize);

}  // namespace dorvane
