#include "pictures/icon_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace dorvane {
namespace {

// Icons hold 256 x 256 at most; a larger bitmap header is damage.
constexpr std::int32_t MaxSide = 256;
constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::uint32_t UncompressedRgb = 0;
constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint16_t SupportedDepths[] = {1, 4, 8, 24, 32};

// Little-endian reads that callers have bounds-checked with Has().
class Bytes {
  public:
    explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
    bool Has(std::size_t offset, std::size_t count) const {
        return offset <= data_.size() && count <= data_.size() - offset;
    }
    std::uint8_t U8(std::size_t at) const { return data_[at]; }
    std::uint16_t U16(std::size_t at) const {
        return static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8);
    }
    std::uint32_t U32(std::size_t at) const {
        return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
    }
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    std::span<const std::uint8_t> Sub(std::size_t offset, std::size_t count) const {
        return data_.subspan(offset, count);
    }
    std::size_t Size() const { return data_.size(); }

  private:
    std::span<const std::uint8_t> data_;
};

std::size_t RowBytes(std::int32_t width, std::uint16_t depth) {
    return (static_cast<std::size_t>(width) * depth + 31) / 32 * 4;
}

// One pixel's colour (alpha still opaque) from a bitmap row of any supported
// depth. An index past the colour table is damage: none.
std::optional<std::uint32_t> PixelOf(const Bytes& dib, std::size_t row, std::int32_t x,
                                     std::uint16_t depth, std::size_t palette,
                                     std::size_t colours) {
    const auto column = static_cast<std::size_t>(x);
    if (depth >= 24) {
        const std::size_t at = row + column * (depth / 8);
        return Argb(0xff, dib.U8(at + 2), dib.U8(at + 1), dib.U8(at));
    }
    const std::size_t bit = column * depth;
    const unsigned shift = 8 - depth - bit % 8;
    const unsigned index = (dib.U8(row + bit / 8) >> shift) & ((1u << depth) - 1);
    if (index >= colours) return std::nullopt;
    const std::size_t entry = palette + index * 4;
    return Argb(0xff, dib.U8(entry + 2), dib.U8(entry + 1), dib.U8(entry));
}

// What a bitmap's header says, checked against the bitmap's bytes.
struct BitmapLayout {
    std::int32_t width, height;
    std::uint16_t depth;
    std::size_t palette, colours;  // where the colour table starts; the entries it holds
    std::size_t colourRows, colourStride;
    std::size_t maskRows, maskStride;
    bool hasMask;
};

std::optional<BitmapLayout> LayoutOf(const Bytes& dib) {
    if (!dib.Has(0, InfoHeaderSize)) return std::nullopt;
    const std::uint32_t headerSize = dib.U32(0);
    const std::int32_t width = dib.I32(4);
    const std::int32_t doubledHeight = dib.I32(8);  // the colour rows, then the mask rows
    const std::uint16_t depth = dib.U16(14);
    const std::uint32_t usedColours = dib.U32(32);
    if (headerSize < InfoHeaderSize || !dib.Has(0, headerSize)) return std::nullopt;
    if (width < 1 || width > MaxSide || doubledHeight < 2 || doubledHeight > 2 * MaxSide ||
        doubledHeight % 2 != 0) {
        return std::nullopt;
    }
    if (dib.U32(16) != UncompressedRgb ||
        std::ranges::find(SupportedDepths, depth) == std::end(SupportedDepths)) {
        return std::nullopt;
    }
    // Up to 8 bits a pixel is an index into the table; deeper pixels are
    // colours, and a table (a hint for screens with a palette) only lies
    // between the header and the pixels.
    std::size_t tableEntries = usedColours;
    if (depth <= 8) {
        if (usedColours == 0) tableEntries = std::size_t{1} << depth;
        if (tableEntries > std::size_t{1} << depth) return std::nullopt;
    }
    if (tableEntries > (dib.Size() - headerSize) / 4) return std::nullopt;

    BitmapLayout layout{};
    layout.width = width;
    layout.height = doubledHeight / 2;
    layout.depth = depth;
    layout.palette = headerSize;
    layout.colours = depth <= 8 ? tableEntries : 0;
    layout.colourRows = headerSize + tableEntries * 4;
    layout.colourStride = RowBytes(width, depth);
    layout.maskRows =
        layout.colourRows + layout.colourStride * static_cast<std::size_t>(layout.height);
    layout.maskStride = RowBytes(width, 1);
    if (!dib.Has(layout.colourRows, layout.maskRows - layout.colourRows)) return std::nullopt;
    layout.hasMask =
        dib.Has(layout.maskRows, layout.maskStride * static_cast<std::size_t>(layout.height));
    // A 32-bit image's alpha says what shows, so its mask may be left out;
    // shallower images need theirs.
    if (!layout.hasMask && depth != 32) return std::nullopt;
    return layout;
}

Image ReadBitmap(std::span<const std::uint8_t> image) {
    const Bytes dib(image);
    const std::optional<BitmapLayout> layout = LayoutOf(dib);
    if (!layout) return {};
    const std::int32_t width = layout->width, height = layout->height;
    const std::uint16_t depth = layout->depth;
    const std::size_t colourRows = layout->colourRows, colourStride = layout->colourStride;
    const std::size_t maskRows = layout->maskRows, maskStride = layout->maskStride;
    const bool hasMask = layout->hasMask;

    const auto maskBit = [&](std::size_t maskRow, std::int32_t x) {
        return (dib.U8(maskRow + static_cast<std::size_t>(x) / 8) >> (7 - x % 8) & 1) != 0;
    };
    Image out(width, height);
    bool anyAlpha = false;
    for (std::int32_t y = 0; y < height; ++y) {
        const auto stored = static_cast<std::size_t>(height - 1 - y);  // rows run bottom-up
        const std::size_t row = colourRows + stored * colourStride;
        const std::size_t maskRow = maskRows + stored * maskStride;
        std::uint32_t* line = out.Row(y);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::optional<std::uint32_t> colour =
                PixelOf(dib, row, x, depth, layout->palette, layout->colours);
            if (!colour) return {};
            const std::uint32_t alpha = depth == 32
                                            ? dib.U8(row + static_cast<std::size_t>(x) * 4 + 3)
                                            : (maskBit(maskRow, x) ? 0 : 255);
            anyAlpha = anyAlpha || alpha != 0;
            line[x] = (*colour & 0x00ffffffu) | alpha << 24;
        }
    }
    // A 32-bit image whose alpha bytes are all zero is an old-style one: its
    // mask says which pixels show; without a mask they all do.
    if (depth == 32 && !anyAlpha) {
        for (std::int32_t y = 0; y < height; ++y) {
            const std::size_t maskRow =
                maskRows + static_cast<std::size_t>(height - 1 - y) * maskStride;
            std::uint32_t* line = out.Row(y);
            for (std::int32_t x = 0; x < width; ++x) {
                line[x] = hasMask && maskBit(maskRow, x) ? 0u : (line[x] | 0xff000000u);
            }
        }
    }
    return out;
}

bool IsPng(std::span<const std::uint8_t> image) {
    return image.size() >= PngSignature.size() &&
           std::ranges::equal(image.first(PngSignature.size()), PngSignature);
}

// The bytes of pixels an image's header promises, before anything is
// decoded; none when the header gives no image an icon can hold. A PNG's
// sides are in its first chunk, big-endian; without one it is the
// decoder's to refuse, and counts as the largest image.
std::optional<std::size_t> PixelBytesOf(std::span<const std::uint8_t> image) {
    const Bytes bytes(image);
    std::int64_t width = MaxSide, height = MaxSide;
    if (IsPng(image)) {
        constexpr std::array<std::uint8_t, 4> Header = {'I', 'H', 'D', 'R'};
        if (!bytes.Has(8, 16) || !std::ranges::equal(image.subspan(12, 4), Header)) {
            return MaxSide * MaxSide * sizeof(std::uint32_t);
        }
        const auto bigEndian = [&](std::size_t at) {
            return std::int64_t{bytes.U8(at)} << 24 | bytes.U8(at + 1) << 16 |
                   bytes.U8(at + 2) << 8 | bytes.U8(at + 3);
        };
        width = bigEndian(16);
        height = bigEndian(20);
        if (width < 1 || width > MaxSide || height < 1 || height > MaxSide) return std::nullopt;
    } else {
        const std::optional<BitmapLayout> layout = LayoutOf(bytes);
        if (!layout) return std::nullopt;
        width = layout->width;
        height = layout->height;
    }
    return static_cast<std::size_t>(width * height) * sizeof(std::uint32_t);
}

}  // namespace

std::vector<Image> ReadIconImages(std::span<const std::uint8_t> file, PngDecoder decodePng) {
    const Bytes icon(file);
    if (!icon.Has(0, DirectorySize) || icon.U16(0) != 0 || icon.U16(2) != 1) return {};
    const std::size_t count = icon.U16(4);
    if (count == 0 || !icon.Has(DirectorySize, count * EntrySize)) return {};

    // The work is bounded by the file's size, however many entries name the
    // same bytes: a bitmap of 1 bit a pixel with its mask stores a quarter
    // byte a pixel, 16 times less than its image, so no honest file needs
    // more; one largest image comes on top, for a PNG that packs a plain
    // picture into a few bytes.
    std::uint64_t budget =
        std::uint64_t{16} * file.size() + MaxSide * MaxSide * sizeof(std::uint32_t);
    std::vector<Image> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = DirectorySize + i * EntrySize;
        const std::uint32_t size = icon.U32(entry + 8);
        const std::uint32_t offset = icon.U32(entry + 12);
        if (!icon.Has(offset, size)) continue;
        const std::span<const std::uint8_t> image = icon.Sub(offset, size);
        const bool png = IsPng(image);
        if (png && decodePng == nullptr) continue;
        // spent whether or not the image then decodes
        const std::optional<std::size_t> cost = PixelBytesOf(image);
        if (!cost || *cost > budget) continue;
        budget -= *cost;
        Image read = png ? decodePng(image) : ReadBitmap(image);
        if (read.IsNull() || read.width > MaxSide || read.height > MaxSide) continue;
        images.push_back(std::move(read));
    }
    return images;
}

const Image* PickIconImage(const std::vector<Image>& images, std::int32_t width,
                           std::int32_t height) {
    const auto area = [](const Image* image) {
        return static_cast<std::int64_t>(image->width) * image->height;
    };
    const Image* larger = nullptr;
    const Image* smaller = nullptr;
    for (const Image& image : images) {
        if (image.width == width && image.height == height) return &image;
        const bool covers = image.width >= width && image.height >= height;
        if (covers && (!larger || area(&image) < area(larger))) larger = &image;
        if (!covers && (!smaller || area(&image) > area(smaller))) smaller = &image;
    }
    return larger ? larger : smaller;
}

}  // namespace dorvane
