// Pictures for the Win32 window. Provides: an icon of one size from the
// carried icon file (its directory's image of that size, else the nearest,
// made by CreateIconFromResourceEx, which scales); a plain Image drawn into
// a DC stretched (StretchDIBits, halftone), stretched once and kept at the
// drawn size, drawn as it is, or alpha-blended (GdiAlphaBlend of
// a 32-bit DIB section, for pictures with transparent pixels).
// Does not provide: JPEG and GIF decoding (the shared decoders in pictures/),
// icon images by the program's own reader, animation.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "pictures/image.h"

namespace dorvane {

// nullptr when the bytes hold no usable image; the caller destroys it
HICON IconFromIconFile(std::span<const std::uint8_t> file, int size);

// opaque pixels stretched over `place`
void StretchImage(HDC dc, const RECT& place, const Image& image);

// the pixels StretchImage would draw into a width x height place, kept: a
// picture shown at one size holds no more than that; null for a null image
Image StretchedImage(const Image& image, std::int32_t width, std::int32_t height);

// the pixels as they are, at x, y
void DrawImage(HDC dc, int x, int y, const Image& image);

// pixels whose alpha is 0 leave what is below; others are drawn opaque
void BlendImage(HDC dc, int x, int y, const Image& image);

}  // namespace dorvane
