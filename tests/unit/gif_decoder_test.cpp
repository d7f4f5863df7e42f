// The image button's GIF reader: small GIFs built here code by code, so each
// case shows one rule of the format (code widths, the table's growth, a code
// not in the table yet, palettes, transparency, interlacing) and each kind of
// damage the reader must turn into a null image instead of reading on.
#include "pictures/gif_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace dorvane {
namespace {

using Bytes = std::vector<std::uint8_t>;
// an LZW code and the width it is written with
using Codes = std::vector<std::pair<int, int>>;

constexpr std::uint32_t Red = 0xffff0000u, Green = 0xff00ff00u, Blue = 0xff0000ffu,
                        White = 0xffffffffu, Black = 0xff000000u;

void Word(Bytes& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Palette(Bytes& out, const std::vector<std::uint32_t>& colours) {
    for (const std::uint32_t colour : colours) {
        out.push_back(static_cast<std::uint8_t>(colour >> 16));
        out.push_back(static_cast<std::uint8_t>(colour >> 8));
        out.push_back(static_cast<std::uint8_t>(colour));
    }
}

// the codes packed from the low bit up, in sub-blocks of at most 255 bytes
Bytes PackedCodes(const Codes& codes) {
    Bytes packed;
    std::uint32_t buffer = 0;
    int buffered = 0;
    for (const auto& [code, width] : codes) {
        buffer |= static_cast<std::uint32_t>(code) << buffered;
        buffered += width;
        while (buffered >= 8) {
            packed.push_back(static_cast<std::uint8_t>(buffer));
            buffer >>= 8;
            buffered -= 8;
        }
    }
    if (buffered > 0) packed.push_back(static_cast<std::uint8_t>(buffer));
    Bytes blocks;
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t size = std::min<std::size_t>(255, packed.size() - at);
        blocks.push_back(static_cast<std::uint8_t>(size));
        blocks.insert(blocks.end(), packed.begin() + at, packed.begin() + at + size);
    }
    blocks.push_back(0);
    return blocks;
}

struct Gif {
    int screenWidth = 2, screenHeight = 2;
    std::vector<std::uint32_t> global{Red, Green, Blue, White};  // 2, 4, ... colours or none
    int transparent = -1;                                        // a control extension if set
    int left = 0, top = 0, width = 2, height = 2;
    std::vector<std::uint32_t> local;
    bool interlaced = false;
    int minimumBits = 2;
    Codes codes;

    Bytes Encode() const {
        Bytes out{'G', 'I', 'F', '8', '9', 'a'};
        Word(out, screenWidth);
        Word(out, screenHeight);
        out.push_back(global.empty() ? 0 : static_cast<std::uint8_t>(0x80 | SizeBits(global)));
        out.push_back(0);
        out.push_back(0);
        Palette(out, global);
        // an extension the reader skips: a comment
        out.insert(out.end(), {0x21, 0xfe, 3, 'a', 'b', 'c', 0});
        if (transparent >= 0) {
            out.insert(out.end(),
                       {0x21, 0xf9, 4, 1, 0, 0, static_cast<std::uint8_t>(transparent), 0});
        }
        out.push_back(0x2c);
        Word(out, left);
        Word(out, top);
        Word(out, width);
        Word(out, height);
        std::uint8_t flags = interlaced ? 0x40 : 0;
        if (!local.empty()) flags |= static_cast<std::uint8_t>(0x80 | SizeBits(local));
        out.push_back(flags);
        Palette(out, local);
        out.push_back(static_cast<std::uint8_t>(minimumBits));
        const Bytes data = PackedCodes(codes);
        out.insert(out.end(), data.begin(), data.end());
        out.push_back(0x3b);
        return out;
    }

    static int SizeBits(const std::vector<std::uint32_t>& colours) {
        int bits = 0;
        while ((2u << bits) < colours.size()) ++bits;
        return bits;
    }
};

// minimum code size 2: clear 4, end 5, first free code 6; codes are 3 bits
// wide until code 7 is taken, then 4
const Codes FourLiterals{{4, 3}, {0, 3}, {1, 3}, {2, 3}, {3, 4}, {5, 4}};

Image Decoded(const Gif& gif) {
    return DecodeGifFirstFrame(gif.Encode());
}

std::vector<std::uint32_t> PixelsOf(const Gif& gif) {
    return Decoded(gif).pixels;
}

// Would catch: the code width grown one code too early or too late, codes
// read from the wrong end of the byte, a code not yet in the table (the
// previous string and its own first colour) refused or decoded wrongly,
// table strings written backwards, a clear that does not reset the width.
TEST(GifDecoder, DecodesTheLzwCodesItIsGiven) {
    struct Case {
        const char* what;
        int width, height;
        Codes codes;
        std::vector<std::uint32_t> pixels;
    };
    const std::vector<Case> cases{
        {"four colours, the fourth after the width grows",
         2,
         2,
         FourLiterals,
         {Red, Green, Blue, White}},
        // 6 is the next free code: 0 then 0 0
        {"a code not in the table yet", 3, 1, {{4, 3}, {0, 3}, {6, 3}, {5, 3}}, {Red, Red, Red}},
        // 6 = 1 2 is taken, then read back; taking 7 = 2 1 widens the end code
        {"a string from the table",
         4,
         1,
         {{4, 3}, {1, 3}, {2, 3}, {6, 3}, {5, 4}},
         {Green, Blue, Green, Blue}},
        {"a clear resets the width",
         2,
         2,
         {{4, 3}, {0, 3}, {1, 3}, {2, 3}, {4, 4}, {3, 3}, {5, 3}},
         {Red, Green, Blue, White}},
        {"the frame ends without an end code", 2, 1, {{4, 3}, {3, 3}, {2, 3}}, {White, Blue}},
    };
    for (const Case& c : cases) {
        Gif gif;
        gif.screenWidth = gif.width = c.width;
        gif.screenHeight = gif.height = c.height;
        gif.codes = c.codes;
        EXPECT_EQ(PixelsOf(gif), c.pixels) << c.what;
    }
}

// Would catch: a local palette ignored, a transparent index drawn, the frame
// not placed at its offset, the uncovered screen filled, interlaced rows
// left in stored order.
TEST(GifDecoder, PlacesTheFrameWithItsPaletteAndTransparency) {
    Gif local;
    local.local = {Black, White, Blue, Green};
    local.codes = FourLiterals;
    EXPECT_EQ(PixelsOf(local), (std::vector<std::uint32_t>{Black, White, Blue, Green}));

    Gif transparent;
    transparent.transparent = 1;
    transparent.codes = FourLiterals;
    EXPECT_EQ(PixelsOf(transparent), (std::vector<std::uint32_t>{Red, 0, Blue, White}));

    Gif placed;
    placed.screenWidth = 3;
    placed.screenHeight = 2;
    placed.left = 1;
    placed.top = 1;
    placed.width = 2;
    placed.height = 1;
    placed.codes = {{4, 3}, {2, 3}, {3, 3}, {5, 3}};
    EXPECT_EQ(PixelsOf(placed), (std::vector<std::uint32_t>{0, 0, 0, 0, Blue, White}));

    // five rows of one pixel, stored as rows 0, 4, 2, 1, 3
    Gif interlaced;
    interlaced.screenWidth = interlaced.width = 1;
    interlaced.screenHeight = interlaced.height = 5;
    interlaced.interlaced = true;
    interlaced.codes = {{4, 3}, {0, 3}, {4, 3}, {1, 3}, {4, 3},
                        {2, 3}, {4, 3}, {3, 3}, {4, 3}, {0, 3}};
    EXPECT_EQ(PixelsOf(interlaced), (std::vector<std::uint32_t>{Red, White, Blue, Red, Green}));
}

// Would catch: a damaged file read past its end or past the table, or
// turned into a picture of garbage instead of none.
TEST(GifDecoder, DamagedBytesGiveNoImage) {
    struct Case {
        const char* what;
        Gif gif;
    };
    Gif base;
    base.codes = FourLiterals;
    std::vector<Case> cases;
    auto with = [&](const char* what, auto change) {
        Gif gif = base;
        change(gif);
        cases.push_back({what, gif});
    };
    with("a code past the next free one", [](Gif& g) {
        g.codes = {{4, 3}, {0, 3}, {7, 3}, {5, 3}};
    });
    with("a table code first after a clear", [](Gif& g) { g.codes = {{4, 3}, {6, 3}, {5, 3}}; });
    with("fewer pixels than the frame", [](Gif& g) { g.codes = {{4, 3}, {0, 3}, {1, 3}, {5, 3}}; });
    with("no data at all", [](Gif& g) { g.codes = {}; });
    with("an index past a two-colour palette", [](Gif& g) { g.local = {Black, White}; });
    with("no palette anywhere", [](Gif& g) { g.global = {}; });
    with("a minimum code size of 1", [](Gif& g) { g.minimumBits = 1; });
    with("a minimum code size of 9", [](Gif& g) { g.minimumBits = 9; });
    with("a screen of width 0", [](Gif& g) { g.screenWidth = 0; });
    with("a frame wider than 4096", [](Gif& g) { g.width = 5000; });
    for (const Case& c : cases) EXPECT_TRUE(Decoded(c.gif).IsNull()) << c.what;

    const Bytes whole = base.Encode();
    ASSERT_FALSE(DecodeGifFirstFrame(whole).IsNull());
    // cut anywhere before the end of the data block (then come its closing
    // block and the trailer): never a picture, never a read past the end,
    // never a side used that was not read (a cut inside the frame's
    // descriptor; the sanitizer build's library checks stop at such a read)
    const std::size_t dataEnd = whole.size() - 2;
    for (std::size_t size = 0; size < dataEnd; ++size) {
        EXPECT_TRUE(DecodeGifFirstFrame(std::span(whole.data(), size)).IsNull()) << size;
    }
    Bytes notGif = whole;
    notGif[4] = '8';
    EXPECT_TRUE(DecodeGifFirstFrame(notGif).IsNull());
}

// Would catch: the committed button picture decoded at another size or with
// holes (its one frame covers the screen and has no transparent colour).
TEST(GifDecoder, TheContactButtonsPictureIsWholeAndOpaque) {
    std::ifstream file(std::string(DORVANE_ASSETS_DIR) + "/contact_button.gif", std::ios::binary);
    const Bytes bytes(std::istreambuf_iterator<char>(file), {});
    const Image image = DecodeGifFirstFrame(bytes);
    ASSERT_EQ(image.width, 61);
    ASSERT_EQ(image.height, 16);
    for (const std::uint32_t pixel : image.pixels) ASSERT_EQ(pixel >> 24, 0xffu);
}

}  // namespace
}  // namespace dorvane
