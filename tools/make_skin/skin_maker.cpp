#include "skin_maker.h"

#include "skin_reader.h"
#include "skin_writer.h"
#include "style_sheet.h"
#include "theme_source.h"

namespace dorvane::skin {

MadeSkin MakeSkin(std::string_view themeText, std::string_view styleSheet, ToGbk toGbk) {
    MadeSkin made;
    ThemeSourceResult parsed = ParseThemeSource(themeText);
    if (!parsed.source) {
        made.error = "theme source: " + parsed.error;
        return made;
    }
    Theme& theme = parsed.source->theme;
    const std::optional<std::string> password = toGbk(parsed.source->password);
    if (!password) {
        made.error = "the password has no GBK form";
        return made;
    }
    LookResult look = MakeLook(theme.palette, parsed.source->tile, styleSheet);
    if (!look.look) {
        made.error = "style sheet: " + look.error;
        return made;
    }
    theme.look = *look.look;

    const std::optional<std::vector<std::uint8_t>> body =
        BuildBody(SectionsOf(theme), *password, CarriedBodySize);
    if (!body) {
        made.error = "the theme does not fit in " + std::to_string(CarriedBodySize) + " bytes";
        return made;
    }
    const std::optional<std::vector<std::uint8_t>> stream = CompressBody(*body);
    if (!stream) {
        made.error = "compression failed";
        return made;
    }
    made.streamSize = stream->size();
    std::optional<std::vector<std::uint8_t>> file =
        PackSkinFile(CarriedBodySize, *stream, CarriedFileSize);
    if (!file) {
        made.error = "the stream is " + std::to_string(stream->size()) + " bytes, over the " +
                     std::to_string(CarriedFileSize - StreamOffset) + " that fit";
        return made;
    }
    // What we write must read back as the same theme.
    const ReadResult back = ReadSkinFile(*file, *password);
    if (back.error != ReadError::None || !(back.theme == theme)) {
        made.error = "the file does not read back as its theme";
        return made;
    }
    made.file = std::move(*file);
    return made;
}

}  // namespace dorvane::skin
