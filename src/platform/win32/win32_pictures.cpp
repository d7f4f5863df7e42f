#include "platform/win32/win32_pictures.h"

#include <cstring>
#include <vector>

#include "pictures/icon_reader.h"
#include "pictures/smooth_scale.h"

namespace dorvane {
namespace {

BITMAPINFO TopDownInfo(const Image& image) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;  // rows from the top, as Image has them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace

HICON IconFromIconFile(std::span<const std::uint8_t> file, int size) {
    const std::vector<Image> images = ReadIconImages(file);
    const Image* picked = PickIconImage(images, size, size);
    return picked ? IconFromImage(ScaledSmoothly(*picked, size, size)) : nullptr;
}

HICON IconFromImage(const Image& image) {
    if (image.IsNull()) return nullptr;
    const BITMAPINFO info = TopDownInfo(image);
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (colour == nullptr) return nullptr;
    // an icon's colour keeps straight alpha, as Image does
    std::memcpy(bits, image.pixels.data(), image.pixels.size() * sizeof(std::uint32_t));
    // the mask: set where the picture is clear, rows of whole 16-bit words
    const std::size_t rowBytes = (static_cast<std::size_t>(image.width) + 15) / 16 * 2;
    std::vector<std::uint8_t> maskBits(rowBytes * static_cast<std::size_t>(image.height), 0);
    for (std::int32_t y = 0; y < image.height; ++y) {
        for (std::int32_t x = 0; x < image.width; ++x) {
            if ((image.Pixel(x, y) >> 24) == 0) {
                maskBits[static_cast<std::size_t>(y) * rowBytes +
                         static_cast<std::size_t>(x) / 8] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    HBITMAP mask = CreateBitmap(image.width, image.height, 1, 1, maskBits.data());
    HICON icon = nullptr;
    if (mask != nullptr) {
        ICONINFO parts{};
        parts.fIcon = TRUE;
        parts.hbmMask = mask;
        parts.hbmColor = colour;
        icon = CreateIconIndirect(&parts);  // copies both bitmaps
        DeleteObject(mask);
    }
    DeleteObject(colour);
    return icon;
}

void StretchImage(HDC dc, const RECT& place, const Image& image) {
    if (image.IsNull()) return;
    const BITMAPINFO info = TopDownInfo(image);
    const int oldMode = SetStretchBltMode(dc, HALFTONE);
    POINT oldOrigin;
    SetBrushOrgEx(dc, 0, 0, &oldOrigin);
    StretchDIBits(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, 0,
                  0, image.width, image.height, image.pixels.data(), &info, DIB_RGB_COLORS,
                  SRCCOPY);
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    SetStretchBltMode(dc, oldMode);
}

Image StretchedImage(const Image& image, std::int32_t width, std::int32_t height) {
    Image stretched(width, height);
    if (image.IsNull() || stretched.IsNull()) return {};
    const BITMAPINFO info = TopDownInfo(stretched);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return {};
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    StretchImage(memory, RECT{0, 0, width, height}, image);
    GdiFlush();
    std::memcpy(stretched.pixels.data(), bits, stretched.pixels.size() * sizeof(std::uint32_t));
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return stretched;
}

void DrawImage(HDC dc, int x, int y, const Image& image) {
    if (image.IsNull()) return;
    const BITMAPINFO info = TopDownInfo(image);
    SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(image.width), static_cast<DWORD>(image.height),
                      0, 0, 0, static_cast<UINT>(image.height), image.pixels.data(), &info,
                      DIB_RGB_COLORS);
}

void BlendImage(HDC dc, int x, int y, const Image& image) {
    if (image.IsNull()) return;
    const BITMAPINFO info = TopDownInfo(image);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return;
    // AlphaBlend takes premultiplied colour; Image holds straight alpha
    auto* target = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t pixel = image.pixels[i];
        const std::uint32_t alpha = pixel >> 24;
        const auto times = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
        target[i] = alpha << 24 | times(pixel >> 16 & 0xff) << 16 | times(pixel >> 8 & 0xff) << 8 |
                    times(pixel & 0xff);
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, x, y, image.width, image.height, memory, 0, 0, image.width, image.height,
                  blend);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

}  // namespace dorvane
