// The theme's style sheet (skin/theme/dorvane.qss) read into the look the
// skin file carries: the palette's colours first, then each kind of control's
// rules laid over them in the sheet's order, as Qt would lay them. The
// engines never see the sheet; they paint the look this makes.
//
// Understands of the style sheet only what the Dorvane skin uses: the
// selectors named in MakeLook; the properties color, background(-color) (a
// colour or a two-point qlineargradient with up to four stops), border,
// border-color, border-width, border-style, border-radius, margin-top, left
// and padding; colours as #rgb, #rrggbb, #aarrggbb, rgb(), rgba(),
// transparent, white and black. Anything else is skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skin_format.h"

namespace dorvane::skin {

// A box as the sheet's rules set it: what a rule set, so later rules lay
// over earlier ones. Sizes as written, bounded only when made into a Box.
struct SheetBox {
    enum Field : std::uint16_t {
        HasFill = 1,
        HasText = 2,
        HasBorderWidth = 4,
        HasBorderColour = 8,
        HasDashed = 16,
        HasRadius = 32,
        HasMarginTop = 64,
        HasLeft = 128,
        HasPadding = 256,
    };
    std::uint16_t set = 0;
    Fill fill;
    std::uint32_t text = 0;
    int borderWidth = 0;
    std::uint32_t borderColour = 0;
    bool dashed = false;
    int radius = 0;
    int marginTop = 0;
    int left = 0;
    int paddingX = 0;
    int paddingY = 0;

    bool Has(Field f) const { return (set & f) != 0; }
    void LayOver(const SheetBox& later);  // the later box's fields win where it sets them
};

struct LookResult {
    std::optional<Look> look;
    std::string error;  // what does not fit the skin file, when look is none
};

// The look of a theme: its palette (roles left out take a plain light look's
// colours), its tile, and the style sheet's boxes.
LookResult MakeLook(const std::vector<PaletteEntry>& palette, const TileRecipe& tile,
                    std::string_view styleSheet);

// One declaration block's properties laid over a box; exposed for the tests.
void ReadDeclarations(std::string_view declarations, SheetBox& box);

// The colour a style sheet value starts with, or false.
bool ReadColour(std::string_view& text, std::uint32_t& argb);

}  // namespace dorvane::skin
