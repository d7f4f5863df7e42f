#include "pictures/thumbnail_box_picture.h"

#include <utility>

#include "pictures/jpeg_decoder.h"

namespace dorvane {

MadePicture ThumbnailBoxPicture::Make(std::int32_t width, std::int32_t height) const {
    MadePicture made{width, height, {}};
    const Image full = DecodeJpeg(jpeg_);
    if (!full.IsNull() && width > 0 && height > 0) made.image = scale_(full, width, height);
    return made;
}

bool ThumbnailBoxPicture::Wants(std::int32_t width, std::int32_t height) const {
    if (width <= 0 || height <= 0 || undecodable_) return false;
    return !made_ || kept_.width != width || kept_.height != height;
}

void ThumbnailBoxPicture::Keep(std::int32_t width, std::int32_t height, MadePicture ahead) {
    if (ahead.width == width && ahead.height == height) {
        kept_ = std::move(ahead);
    } else {
        kept_ = {};  // the old picture goes before the new one is made
        kept_ = Make(width, height);
    }
    made_ = true;
    undecodable_ = kept_.image.IsNull();
}

}  // namespace dorvane
