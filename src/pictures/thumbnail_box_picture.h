// The picture a ThumbnailBox draws, and when it is made, the same in both
// editions: decoded from the box's whole JPEG (libjpeg-turbo's SIMD decode at
// full size beats its DCT scaling to these boxes, bench/thumbnails_bench.cpp)
// and scaled smoothly, by the platform, to the inside of the box in device
// pixels, so a box at 200 % holds twice the detail of one at 100 %, never a
// blown-up copy. Only that scaled copy is kept. It is made at the first paint
// (the boxes of hidden panels cost nothing) or ahead, on another thread, for
// a box about to show; it is made again only when the inside's size in
// device pixels changes (another dpi, another screen's pixel ratio); bytes
// that give no picture are never decoded again, and the box then shows its
// face colour.
// Plain logic: the platform supplies the smooth scaling only.
#pragma once

#include <cstdint>
#include <span>

#include "pictures/image.h"

namespace dorvane {

// The platform's smooth scaling of an opaque picture to width x height.
// Reentrant: a thread making a picture ahead calls it too.
using SmoothScaler = Image (*)(const Image& picture, std::int32_t width, std::int32_t height);

// A picture made for an inside of width x height device pixels; a null image
// when the bytes give none.
struct MadePicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    Image image;
};

class ThumbnailBoxPicture {
  public:
    // `jpeg` must outlive this
    ThumbnailBoxPicture(std::span<const std::uint8_t> jpeg, SmoothScaler scale)
        : jpeg_(jpeg), scale_(scale) {}

    // The picture for an inside of width x height, made once: pure, so a
    // thread can make it ahead while the box waits to show.
    MadePicture Make(std::int32_t width, std::int32_t height) const;

    // Whether a paint at width x height must have a picture made first: none
    // is kept of that size, and the bytes are not known to give none. An
    // empty inside wants nothing.
    bool Wants(std::int32_t width, std::int32_t height) const;

    // Keeps the picture for width x height: `ahead` when it was made for that
    // size, else one made now. The one kept before is let go.
    void Keep(std::int32_t width, std::int32_t height, MadePicture ahead = {});

    // what the box draws: null while none is kept, or when the bytes give none
    const Image& Current() const { return kept_.image; }

    // a picture was made for this box at least once
    bool Made() const { return made_; }

  private:
    std::span<const std::uint8_t> jpeg_;
    SmoothScaler scale_;
    MadePicture kept_;
    bool made_ = false;
    bool undecodable_ = false;
};

}  // namespace dorvane
