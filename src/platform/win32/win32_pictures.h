// Pictures for the Win32 window. Provides: an icon of the size the system
// asks from the carried icon file (the shared reader's pick, ReadIconImages
// and PickIconImage, scaled smoothly when it is another size, made by
// CreateIconIndirect); a plain Image drawn into a DC stretched
// (StretchDIBits, halftone), stretched once and kept at the drawn size (the
// thumbnails' scaling), drawn as it is, or alpha-blended (GdiAlphaBlend of a
// premultiplied 32-bit DIB section, for pictures with transparent pixels).
// Does not provide: decoding of any file format (the shared readers in
// pictures/), animation.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "pictures/image.h"

namespace dorvane {

// The icon file's image of size x size pixels, nullptr when the bytes hold no
// usable image; the caller destroys it.
HICON IconFromIconFile(std::span<const std::uint8_t> file, int size);

// an icon of the picture as it is (its transparent pixels clear); nullptr
// for a null image
HICON IconFromImage(const Image& image);

// opaque pixels stretched over `place`
void StretchImage(HDC dc, const RECT& place, const Image& image);

// the pixels StretchImage would draw into a width x height place, kept: a
// picture shown at one size holds no more than that; null for a null image
Image StretchedImage(const Image& image, std::int32_t width, std::int32_t height);

// the pixels as they are, at x, y
void DrawImage(HDC dc, int x, int y, const Image& image);

// the pixels over what is below, by their alpha
void BlendImage(HDC dc, int x, int y, const Image& image);

}  // namespace dorvane
