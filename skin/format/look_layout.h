// The "LOOK" section's bytes, field by field, in one place: the reader and
// the writer both walk a look through WalkLook, each with a visitor of its
// own, so the two cannot disagree on an offset. A fixed size (LookSize), all
// numbers little-endian; each byte-sized field has its bound, reserved bytes
// are zero.
//
//   per box, 48 bytes, in the order of WalkLook:
//     0  fill count (0..4)      1  1 when the fill runs left to right
//     2  border width (..16)    3  1 when the border is dashed
//     4  radius (..64)          5  padding across (..64)   6  padding down (..64)
//     7  0                      8  text colour             12 border colour
//     16 four stops of 8 bytes: place in 1/10000 (2 bytes, ..10000), 0 0,
//        colour; the stops past the count are all zero
//   then the look's own fields, 32 bytes: focus border, window, window text,
//   disabled text colours; frame top (..64), title left (..64), tile side
//   (0, or 8..128), 0; the tile's background, heart and second heart colours.
#pragma once

#include "skin_look.h"

namespace dorvane::skin {

inline constexpr std::size_t LookBoxSize = 48;
inline constexpr std::size_t LookBoxCount = 2 * ButtonStates + 5;
inline constexpr std::size_t LookSize = LookBoxCount * LookBoxSize + 32;
static_assert(LookSize == 656, "the skin file's layout says 656 bytes");

// visit.Byte(value, most), visit.Flag(bool), visit.Half(value, most),
// visit.Colour(value), visit.Zero(count); BoxT and LookT are const for writing.
template <typename Visit, typename BoxT>
void WalkBox(Visit& visit, BoxT& box) {
    visit.Byte(box.fill.count, static_cast<std::uint8_t>(Fill::MaxStops));
    visit.Flag(box.fill.horizontal);
    visit.Byte(box.borderWidth, MaxBorderWidth);
    visit.Flag(box.dashed);
    visit.Byte(box.radius, MaxRadius);
    visit.Byte(box.paddingX, MaxPadding);
    visit.Byte(box.paddingY, MaxPadding);
    visit.Zero(1);
    visit.Colour(box.text);
    visit.Colour(box.borderColour);
    for (auto& stop : box.fill.stops) {
        visit.Half(stop.at, StopScale);
        visit.Zero(2);
        visit.Colour(stop.argb);
    }
}

template <typename Visit, typename LookT>
void WalkLook(Visit& visit, LookT& look) {
    for (auto& box : look.button) WalkBox(visit, box);
    for (auto& box : look.flatButton) WalkBox(visit, box);
    WalkBox(visit, look.groupBox);
    WalkBox(visit, look.groupTitle);
    WalkBox(visit, look.label);
    WalkBox(visit, look.messageText);
    WalkBox(visit, look.tip);
    visit.Colour(look.focusBorder);
    visit.Colour(look.window);
    visit.Colour(look.windowText);
    visit.Colour(look.disabledText);
    visit.Byte(look.groupFrameTop, MaxPadding);
    visit.Byte(look.titleLeft, MaxPadding);
    visit.Byte(look.tile.side, MaxTileSide);
    visit.Zero(1);
    visit.Colour(look.tile.background);
    visit.Colour(look.tile.heart);
    visit.Colour(look.tile.secondHeart);
}

}  // namespace dorvane::skin
