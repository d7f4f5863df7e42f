#include "skin_look.h"

namespace dorvane::skin {
namespace {

// NaN gives 0 too: never a float-to-integer cast out of range.
std::uint8_t Clamp255(float v) {
    return !(v > 0) ? 0 : v >= 255 ? 255 : static_cast<std::uint8_t>(v + 0.5f);
}

float Place(const GradientStop& stop) {
    return static_cast<float>(stop.at) / StopScale;
}

}  // namespace

std::uint32_t Fill::ColourAt(float t) const {
    if (count == 0) {
        return 0;
    }
    if (count == 1 || t <= Place(stops[0])) {
        return stops[0].argb;
    }
    for (std::size_t i = 1; i < count; ++i) {
        if (t <= Place(stops[i])) {
            const GradientStop& a = stops[i - 1];
            const GradientStop& b = stops[i];
            const float span = Place(b) - Place(a);
            const float f = span <= 0 ? 1 : (t - Place(a)) / span;
            std::uint32_t result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const float from = static_cast<float>(a.argb >> shift & 0xFF);
                const float to = static_cast<float>(b.argb >> shift & 0xFF);
                result |= std::uint32_t{Clamp255(from + (to - from) * f)} << shift;
            }
            return result;
        }
    }
    return stops[count - 1].argb;
}

std::uint32_t Over(std::uint32_t top, std::uint32_t below) {
    const std::uint32_t a = top >> 24;
    std::uint32_t result = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t t = top >> shift & 0xFF, b = below >> shift & 0xFF;
        result |= ((t * a + b * (255 - a) + 127) / 255) << shift;
    }
    return result;
}

}  // namespace dorvane::skin
