#include "pictures/smooth_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace dorvane {
namespace {

// The source pixels one target pixel along an axis takes, with their weights
// (summing to 1).
struct Taps {
    std::int32_t first = 0;
    std::vector<double> weights;
};

std::vector<Taps> TapsOf(std::int32_t from, std::int32_t to) {
    const double scale = static_cast<double>(to) / from;
    // the filter's half width in source pixels: one pixel when enlarging,
    // every covered pixel when reducing
    const double radius = scale < 1 ? 1 / scale : 1;
    std::vector<Taps> taps(static_cast<std::size_t>(to));
    for (std::int32_t target = 0; target < to; ++target) {
        const double centre = (target + 0.5) / scale;  // in source coordinates
        const auto first = std::max(0, static_cast<std::int32_t>(std::floor(centre - radius)));
        const auto last = std::min(from - 1, static_cast<std::int32_t>(std::ceil(centre + radius)));
        Taps& tap = taps[static_cast<std::size_t>(target)];
        tap.first = first;
        double sum = 0;
        for (std::int32_t source = first; source <= last; ++source) {
            const double weight = std::max(0.0, 1 - std::abs(source + 0.5 - centre) / radius);
            tap.weights.push_back(weight);
            sum += weight;
        }
        for (double& weight : tap.weights) weight = sum > 0 ? weight / sum : 0;
    }
    return taps;
}

// alpha, then red, green and blue multiplied by alpha (0..1)
using Premultiplied = std::array<double, 4>;

Premultiplied Premultiply(std::uint32_t argb) {
    const double alpha = (argb >> 24) / 255.0;
    return {alpha, ((argb >> 16) & 0xff) * alpha, ((argb >> 8) & 0xff) * alpha,
            (argb & 0xff) * alpha};
}

std::uint32_t Straight(const Premultiplied& pixel) {
    const double alpha = std::clamp(pixel[0], 0.0, 1.0);
    const auto channel = [alpha](double value) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(value / alpha), 0L, 255L));
    };
    const auto opacity = static_cast<std::uint32_t>(std::lround(alpha * 255));
    if (opacity == 0) return 0;
    return Argb(opacity, channel(pixel[1]), channel(pixel[2]), channel(pixel[3]));
}

}  // namespace

Image ScaledSmoothly(const Image& image, std::int32_t width, std::int32_t height) {
    Image out(width, height);
    if (image.IsNull() || out.IsNull()) return {};
    if (width == image.width && height == image.height) return image;
    const std::vector<Taps> across = TapsOf(image.width, width);
    const std::vector<Taps> down = TapsOf(image.height, height);

    // rows first: every source row at the target width
    std::vector<Premultiplied> rows(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(image.height));
    for (std::int32_t y = 0; y < image.height; ++y) {
        const std::uint32_t* source = image.Row(y);
        for (std::int32_t x = 0; x < width; ++x) {
            const Taps& tap = across[static_cast<std::size_t>(x)];
            Premultiplied sum{};
            for (std::size_t i = 0; i < tap.weights.size(); ++i) {
                const Premultiplied pixel =
                    Premultiply(source[tap.first + static_cast<std::int32_t>(i)]);
                for (std::size_t c = 0; c < 4; ++c) sum[c] += pixel[c] * tap.weights[i];
            }
            rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)] = sum;
        }
    }
    // then the columns
    for (std::int32_t y = 0; y < height; ++y) {
        const Taps& tap = down[static_cast<std::size_t>(y)];
        std::uint32_t* target = out.Row(y);
        for (std::int32_t x = 0; x < width; ++x) {
            Premultiplied sum{};
            for (std::size_t i = 0; i < tap.weights.size(); ++i) {
                const Premultiplied& pixel =
                    rows[static_cast<std::size_t>(tap.first + static_cast<std::int32_t>(i)) *
                             static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)];
                for (std::size_t c = 0; c < 4; ++c) sum[c] += pixel[c] * tap.weights[i];
            }
            target[x] = Straight(sum);
        }
    }
    return out;
}

}  // namespace dorvane
