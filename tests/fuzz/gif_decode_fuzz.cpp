// libFuzzer target: any bytes as the image button's GIF. The reader must give
// a null image or a whole one of at most 4096 x 4096, and never read out of
// bounds. Seed with assets/contact_button.gif.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pictures/gif_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const dorvane::Image image = dorvane::DecodeGifFirstFrame(std::span(data, size));
    if (!image.IsNull() &&
        (image.width < 1 || image.height < 1 || image.width > 4096 || image.height > 4096 ||
         image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)) {
        __builtin_trap();
    }
    return 0;
}
