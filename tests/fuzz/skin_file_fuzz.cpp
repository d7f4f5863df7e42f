// libFuzzer target: any bytes as a skin file, and the same bytes as a body.
// The reader must return an error or a theme that keeps the limits, never
// read out of bounds, allocate without bound or abort. Seed with
// assets/kiss.she and its decompressed body.
#include <lzma.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "skin_reader.h"

namespace {

using namespace dorvane::skin;

bool BoxHolds(const Box& box) {
    return box.fill.count <= Fill::MaxStops && box.borderWidth <= MaxBorderWidth &&
           box.radius <= MaxRadius && box.paddingX <= MaxPadding && box.paddingY <= MaxPadding;
}

void CheckTheme(const ReadResult& result) {
    if (result.error == ReadError::None) {
        const Theme& theme = result.theme;
        const Look& look = theme.look;
        bool holds = !theme.baseStyle.empty() && theme.baseStyle.size() <= MaxStyleNameSize &&
                     theme.palette.size() <= MaxPaletteEntries &&
                     (look.tile.side == 0 ||
                      (look.tile.side >= MinTileSide && look.tile.side <= MaxTileSide));
        for (const Box& box : look.button) holds = holds && BoxHolds(box);
        for (const Box& box : look.flatButton) holds = holds && BoxHolds(box);
        for (const Box* box :
             {&look.groupBox, &look.groupTitle, &look.label, &look.messageText, &look.tip}) {
            holds = holds && BoxHolds(*box);
        }
        if (!holds) {
            __builtin_trap();
        }
    }
}

// The same bytes as a body whose size field and checksum are made to hold,
// so the section parser is reached without the fuzzer forging a CRC.
void ParseAsBody(const std::uint8_t* data, std::size_t size) {
    if (size < BodyHeaderSize) {
        return;
    }
    std::vector<std::uint8_t> body(data, data + size);
    const auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) body[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put(8, static_cast<std::uint32_t>(size));
    put(12, lzma_crc32(body.data() + ChecksumFrom, body.size() - ChecksumFrom, 0));
    CheckTheme(ParseBody(body, ""));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckTheme(ReadSkinFile(std::span(data, size), ""));
    ParseAsBody(data, size);
    return 0;
}
