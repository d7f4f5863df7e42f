// The skin file from its readable source, as make_skin writes it: the theme
// source and the style sheet to the look, the body padded to exactly
// CarriedBodySize, the file to exactly CarriedFileSize, and the file read
// back as its theme. A function, so that tests make skins of their own from
// an edited source.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvane::skin {

struct MadeSkin {
    std::vector<std::uint8_t> file;  // empty when error says why
    std::string error;
    std::size_t streamSize = 0;
};

// The password's GBK form, or none when it has none.
using ToGbk = std::optional<std::string> (*)(std::string_view utf8);

MadeSkin MakeSkin(std::string_view themeText, std::string_view styleSheet, ToGbk toGbk);

}  // namespace dorvane::skin
