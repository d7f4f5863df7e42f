#include "pictures/still_picture.h"

#include "pictures/gif_decoder.h"

namespace dorvane {

Image StillPicture(std::span<const std::uint8_t> gif, bool transparentFromTopLeft) {
    Image picture = DecodeGifFirstFrame(gif);
    if (transparentFromTopLeft) ClearTopLeftColour(picture);
    return picture;
}

}  // namespace dorvane
