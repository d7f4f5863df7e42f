// The skin's readable source, skin/theme/theme.txt, read into a theme: one
// "key = value" setting a line, "#" comments. The style sheet comes from its
// own file (style_sheet.h). Errors name the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "skin_format.h"

namespace dorvane::skin {

struct ThemeSource {
    Theme theme;           // style and palette; the look comes from the style sheet
    std::string password;  // UTF-8
    TileRecipe tile;       // side 0: none
};

struct ThemeSourceResult {
    std::optional<ThemeSource> source;
    std::string error;  // "line N: ..." when source is none
};

ThemeSourceResult ParseThemeSource(std::string_view text);

}  // namespace dorvane::skin
