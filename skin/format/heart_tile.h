// The window tile: two large and two small hearts on a plain square, drawn
// with 4 x 4 supersampling so the edges are smooth. The hearts are placed in
// parts of the tile's side, so a tile drawn at twice the side is the same
// pattern twice as fine (an engine painting at 192 dpi draws it so). Plain
// arithmetic: the same recipe and side always give the same pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "skin_look.h"

namespace dorvane::skin {

// The largest side a tile is drawn at: the recipe's largest at 400 %.
inline constexpr int MaxDrawnTileSide = 4 * MaxTileSide;

// side x side pixels, rows top down, 0xAARRGGBB as the recipe's colours
// blend; none (empty) for a side outside 1..MaxDrawnTileSide.
std::vector<std::uint32_t> DrawTile(const TileRecipe& recipe, int side);

}  // namespace dorvane::skin
