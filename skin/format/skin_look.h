// The skin's look as plain data: what each kind of control wears in each of
// its states (fills, text and border colours, border widths, radii,
// paddings), the group box's caption pill, the window's colours and its
// tile. The generator makes it from the theme source, the skin file carries
// it (section "LOOK"), and both engines paint from it, each with its own
// toolkit. Sizes are pixels at 96 dpi: an engine scales them to the dpi it
// paints at. No platform header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dorvane::skin {

// A colour at a place along a fill, in ten-thousandths of its length, so
// that the theme source's decimals (0.45) stay exact.
struct GradientStop {
    std::uint16_t at = 0;
    std::uint32_t argb = 0;  // 0xAARRGGBB, not premultiplied
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};
inline constexpr std::uint16_t StopScale = 10000;

struct Fill {
    static constexpr std::size_t MaxStops = 4;
    std::uint8_t count = 0;   // 0: no fill, 1: one colour, more: a linear gradient
    bool horizontal = false;  // a gradient runs left to right, else top to bottom
    std::array<GradientStop, MaxStops> stops{};

    // 0xAARRGGBB at t (0..1) along the fill; transparent without stops
    std::uint32_t ColourAt(float t) const;
    friend bool operator==(const Fill&, const Fill&) = default;
};

struct Box {
    Fill fill;
    std::uint32_t text = 0;  // the colour of text on the box
    std::uint32_t borderColour = 0;
    std::uint8_t borderWidth = 0;
    bool dashed = false;  // a dash four border widths long, a gap of two
    std::uint8_t radius = 0;
    std::uint8_t paddingX = 0;  // between the border and the contents
    std::uint8_t paddingY = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

enum class ButtonState : std::uint8_t { Normal, Hover, Pressed, Disabled, Count };
inline constexpr std::size_t ButtonStates = static_cast<std::size_t>(ButtonState::Count);

// The window's tile: hearts on a plain square (heart_tile.h draws it at any size).
struct TileRecipe {
    std::uint8_t side = 0;  // 0: no tile, the window is plain
    std::uint32_t background = 0, heart = 0, secondHeart = 0;
    friend bool operator==(const TileRecipe&, const TileRecipe&) = default;
};

struct Look {
    std::array<Box, ButtonStates> button;      // push buttons
    std::array<Box, ButtonStates> flatButton;  // flat and tool buttons: a pill
    std::uint32_t focusBorder = 0;             // a focused push button's border
    Box groupBox;                              // its frame, from groupFrameTop down
    Box groupTitle;                            // the caption's pill
    Box label;                                 // a word-wrapped label's card
    Box messageText;                           // a message box's word-wrapped text
    Box tip;                                   // a tool tip
    std::uint8_t groupFrameTop = 0;            // the frame's top below the box's top
    std::uint8_t titleLeft = 0;                // the caption pill from the box's left
    std::uint32_t window = 0;                  // the window's colour (under the tile)
    std::uint32_t windowText = 0;              // text of controls without a box
    std::uint32_t disabledText = 0;
    TileRecipe tile;
    friend bool operator==(const Look&, const Look&) = default;
};

// The bounds the reader holds every look to, so that no engine meets a size
// it cannot scale or a tile it cannot afford to draw.
inline constexpr std::uint8_t MaxBorderWidth = 16;
inline constexpr std::uint8_t MaxRadius = 64;
inline constexpr std::uint8_t MaxPadding = 64;
inline constexpr std::uint8_t MinTileSide = 8;
inline constexpr std::uint8_t MaxTileSide = 128;

// Blends a colour with alpha over an opaque one; the result is opaque.
std::uint32_t Over(std::uint32_t top, std::uint32_t below);

}  // namespace dorvane::skin
