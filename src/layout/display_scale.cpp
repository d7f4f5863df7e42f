#include "layout/display_scale.h"

#include <limits>

namespace dorvane {
namespace {

std::int32_t KnownDpi(std::int32_t dpi) {
    return dpi > 0 ? dpi : LayoutDpi;
}

}  // namespace

std::int32_t RescaleLength(std::int32_t length, std::int32_t fromDpi, std::int32_t toDpi) {
    const std::int64_t from = KnownDpi(fromDpi);
    const std::int64_t product = static_cast<std::int64_t>(length) * KnownDpi(toDpi);
    // halves away from zero: the magnitude rounded, the sign put back
    const std::int64_t magnitude = (product < 0 ? -product : product) + from / 2;
    const std::int64_t rounded = (product < 0 ? -1 : 1) * (magnitude / from);
    constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded < Lowest    ? Lowest
                                     : rounded > Highest ? Highest
                                                         : rounded);
}

std::int32_t ScaleToDpi(std::int32_t length, std::int32_t dpi) {
    return RescaleLength(length, LayoutDpi, dpi);
}

Rect ScaleRect(Rect at96, std::int32_t dpi) {
    const std::int32_t left = ScaleToDpi(at96.left, dpi);
    const std::int32_t top = ScaleToDpi(at96.top, dpi);
    return {left, top, ScaleToDpi(at96.Right(), dpi) - left, ScaleToDpi(at96.Bottom(), dpi) - top};
}

Rect PlaceInWindowAtDpi(const MainWindowLayout& layout, const ControlLayout& control,
                        std::int32_t dpi) {
    const Point place = PlaceInWindow(layout, control);
    return ScaleRect({place.x, place.y, control.width, control.height}, dpi);
}

Rect PlaceInParentAtDpi(const ControlLayout& control, const ControlLayout* parent,
                        std::int32_t dpi) {
    const Point origin = parent ? Point{parent->left, parent->top} : Point{0, 0};
    const Rect inWindow = ScaleRect(
        {origin.x + control.left, origin.y + control.top, control.width, control.height}, dpi);
    const Point scaledOrigin{ScaleToDpi(origin.x, dpi), ScaleToDpi(origin.y, dpi)};
    return {inWindow.left - scaledOrigin.x, inWindow.top - scaledOrigin.y, inWindow.width,
            inWindow.height};
}

Size ClientSizeAtDpi(const WindowSettings& window, Size frameAt96, std::int32_t dpi) {
    const Rect client = ScaleRect({0, 0, window.outerSize.width - frameAt96.width,
                                   window.outerSize.height - frameAt96.height},
                                  dpi);
    return {client.width, client.height};
}

Point StartPlaceOnArea(Rect area, Size outerSize) {
    // built-in division truncates toward zero, as the primary screen's rule does
    return {area.left + (area.width - outerSize.width) / 2,
            area.top + (area.height - outerSize.height) / 2};
}

}  // namespace dorvane
