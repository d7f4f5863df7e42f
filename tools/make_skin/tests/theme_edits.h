// One colour changed in the theme source, for the tests that show that a
// change there reaches both editions' windows with nothing else edited: the
// cases, and the skin file the generator makes from the edited source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "skin_maker.h"

namespace dorvane::skin {

struct ThemeEdit {
    const char* what;
    bool inStyleSheet;  // else in theme.txt
    std::string_view from, to;
    std::uint32_t was, now;  // the colour where the edit shows, before and after
};

// The push button's border (the style sheet) and the tile's background
// (theme.txt): each text stands once in its file.
inline constexpr ThemeEdit ThemeEdits[] = {
    {"the push button's border", true, "border: 1px solid #df86b0;", "border: 1px solid #10c020;",
     0xFFDF86B0, 0xFF10C020},
    {"the tile's background", false, "tile = 64 #fdeef5", "tile = 64 #2080f0", 0xFFFDEEF5,
     0xFF2080F0},
};

// The skin file from the theme source with the edit made; the error says
// when the edit's text does not stand exactly once in its file.
inline MadeSkin MakeEditedSkin(std::string theme, std::string styleSheet, const ThemeEdit& edit,
                               ToGbk toGbk) {
    std::string& text = edit.inStyleSheet ? styleSheet : theme;
    const std::size_t at = text.find(edit.from);
    if (at == std::string::npos || text.find(edit.from, at + 1) != std::string::npos) {
        return {{}, std::string(edit.from) + " does not stand exactly once in the source", 0};
    }
    text.replace(at, edit.from.size(), edit.to);
    return MakeSkin(theme, styleSheet, toGbk);
}

}  // namespace dorvane::skin
