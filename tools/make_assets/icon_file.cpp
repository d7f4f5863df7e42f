#include "icon_file.h"

#include "byte_writer.h"

namespace dorvane::assets {

namespace {

constexpr std::uint32_t HeaderBytes = 40;
constexpr std::uint32_t DirectoryBytes = 6;
constexpr std::uint32_t EntryBytes = 16;

std::uint32_t MaskRowBytes(int size) {
    return ((static_cast<std::uint32_t>(size) + 31) / 32) * 4;
}

}  // namespace

std::uint32_t IconFile::ImageBytes(int size) {
    const auto s = static_cast<std::uint32_t>(size);
    return HeaderBytes + s * s * 4 + MaskRowBytes(size) * s;
}

std::vector<std::uint8_t> IconFile::Write(const std::vector<IconImage>& images) {
    ByteWriter out;
    out.U16(0);  // reserved
    out.U16(1);  // an icon, not a cursor
    out.U16(static_cast<std::uint16_t>(images.size()));
    std::uint32_t offset = DirectoryBytes + EntryBytes * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        out.U8(static_cast<std::uint8_t>(image.size >= 256 ? 0 : image.size));
        out.U8(static_cast<std::uint8_t>(image.size >= 256 ? 0 : image.size));
        out.U8(0);    // no palette
        out.U8(0);    // reserved
        out.U16(1);   // planes
        out.U16(32);  // bits a pixel
        out.U32(ImageBytes(image.size));
        out.U32(offset);
        offset += ImageBytes(image.size);
    }
    for (const IconImage& image : images) {
        const int n = image.size;
        out.U32(HeaderBytes);
        out.U32(static_cast<std::uint32_t>(n));
        out.U32(static_cast<std::uint32_t>(2 * n));  // colour rows and mask rows
        out.U16(1);
        out.U16(32);
        out.U32(0);  // BI_RGB
        out.U32(ImageBytes(n) - HeaderBytes);
        out.U32(0);
        out.U32(0);
        out.U32(0);
        out.U32(0);
        for (int y = n - 1; y >= 0; --y)
            for (int x = 0; x < n; ++x) {
                const std::uint32_t p = image.argb[static_cast<std::size_t>(y * n + x)];
                out.U8(static_cast<std::uint8_t>(p));        // blue
                out.U8(static_cast<std::uint8_t>(p >> 8));   // green
                out.U8(static_cast<std::uint8_t>(p >> 16));  // red
                out.U8(static_cast<std::uint8_t>(p >> 24));  // alpha
            }
        // The mask marks the fully transparent pixels, for readers that ignore alpha.
        for (int y = n - 1; y >= 0; --y) {
            std::vector<std::uint8_t> row(MaskRowBytes(n), 0);
            for (int x = 0; x < n; ++x)
                if ((image.argb[static_cast<std::size_t>(y * n + x)] >> 24) == 0)
                    row[static_cast<std::size_t>(x / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (x % 8));
            out.Bytes(row);
        }
    }
    return out.Take();
}

}  // namespace dorvane::assets
