// The skin file and its body as bytes: the constants, limits and plain theme
// data that the engines, the generator and the tests share. No Qt here, so the
// reader can be fuzzed on its own.
//
// The skin file (all numbers little-endian):
//
//   offset  size  field
//   0       4     ".SHE" (2E 53 48 45)
//   4       2     00 03
//   6       4     body size after decompression; at most 4 MiB
//   10      5     LZMA properties: lc/lp/pb byte, dictionary size
//   15      ...   raw LZMA1 stream of exactly the body size (an end marker
//                 after it is allowed), then anything (our file: zeros)
//
// The body:
//
//   offset  size  field
//   0       4     "DVTH"
//   4       2     version, 2
//   6       2     section count, at most 16
//   8       4     body size, equal to the size declared in the file header
//   12      4     CRC-32 of the body from offset 16 to its end
//   16      8     password check: FNV-1a 64 of "dorvane skin password:"
//                 followed by the password's GBK bytes
//   24      8     reserved, zero
//   32      12*n  section table: tag (4 ASCII), offset, length; each section
//                 lies after the table and inside the body
//   ...           the sections, then zero padding (our body: 175,192 bytes)
//
// Sections (each tag at most once; tags not listed here are skipped):
//
//   "STYL"  required; the base style's name in ASCII (letters, digits, - _;
//           at most 32 bytes), made with QStyleFactory, e.g. "Fusion"
//   "PALT"  required; 8 bytes an entry, at most 128: role, group, 0, 0, then
//           the colour as 0xAARRGGBB. Roles: 0 Window, 1 WindowText, 2 Base,
//           3 AlternateBase, 4 ToolTipBase, 5 ToolTipText, 6 PlaceholderText,
//           7 Text, 8 Button, 9 ButtonText, 10 BrightText, 11 Light,
//           12 Midlight, 13 Dark, 14 Mid, 15 Shadow, 16 Highlight,
//           17 HighlightedText, 18 Link, 19 LinkVisited. Groups: 0 all,
//           1 active, 2 inactive, 3 disabled. The Linux engine lays them
//           over the base style's standard palette, in order; the look
//           carries the colours the Windows engine needs.
//   "LOOK"  required; the look both engines paint (skin_look.h): a box for
//           each kind of control and state, the caption pill's place, the
//           window's colours and the tile's recipe; 656 bytes, field by
//           field in look_layout.h
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "skin_look.h"

namespace dorvane::skin {

// The file: magic, version, body size, LZMA properties, then the stream.
inline constexpr std::array<std::uint8_t, 4> FileMagic{0x2E, 0x53, 0x48, 0x45};  // ".SHE"
inline constexpr std::array<std::uint8_t, 2> FileVersion{0x00, 0x03};
inline constexpr std::size_t BodySizeOffset = 6;
inline constexpr std::size_t PropertiesOffset = 10;
inline constexpr std::size_t PropertiesSize = 5;
inline constexpr std::size_t StreamOffset = 15;
// lc 3, lp 0, pb 2, an 8 MiB dictionary, as the properties bytes 5D 00 00 80 00 say
inline constexpr std::uint32_t LiteralContextBits = 3;
inline constexpr std::uint32_t LiteralPositionBits = 0;
inline constexpr std::uint32_t PositionBits = 2;
inline constexpr std::uint32_t DictionarySize = 8u << 20;

// What our own skin file is made to: the carried file and its body.
inline constexpr std::size_t CarriedFileSize = 13192;
inline constexpr std::uint32_t CarriedBodySize = 175192;

// Bounds the reader checks before it allocates anything.
inline constexpr std::uint32_t MaxBodySize = 4u << 20;
inline constexpr std::size_t MaxFileSize = 1u << 20;
inline constexpr std::uint64_t DecoderMemoryLimit = 16u << 20;

// The body: a header, a section table, the sections, zero padding.
inline constexpr std::array<std::uint8_t, 4> BodyMagic{'D', 'V', 'T', 'H'};
inline constexpr std::uint16_t BodyVersion = 2;
inline constexpr std::size_t BodyHeaderSize = 32;
inline constexpr std::size_t SectionEntrySize = 12;
inline constexpr std::size_t MaxSections = 16;
inline constexpr std::size_t ChecksumFrom = 16;  // the CRC-32 covers the body from here on

constexpr std::uint32_t Tag(const char (&name)[5]) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(name[0])) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(name[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(name[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(name[3])) << 24;
}
inline constexpr std::uint32_t StyleTag = Tag("STYL");
inline constexpr std::uint32_t PaletteTag = Tag("PALT");
inline constexpr std::uint32_t LookTag = Tag("LOOK");

inline constexpr std::size_t MaxStyleNameSize = 32;
inline constexpr std::size_t PaletteEntrySize = 8;
inline constexpr std::size_t MaxPaletteEntries = 128;

// Palette roles by our own numbers, so the file does not depend on Qt's.
enum class PaletteRole : std::uint8_t {
    Window,
    WindowText,
    Base,
    AlternateBase,
    ToolTipBase,
    ToolTipText,
    PlaceholderText,
    Text,
    Button,
    ButtonText,
    BrightText,
    Light,
    Midlight,
    Dark,
    Mid,
    Shadow,
    Highlight,
    HighlightedText,
    Link,
    LinkVisited,
    Count
};
inline constexpr std::array<std::string_view, static_cast<std::size_t>(PaletteRole::Count)>
    PaletteRoleNames{"Window",
                     "WindowText",
                     "Base",
                     "AlternateBase",
                     "ToolTipBase",
                     "ToolTipText",
                     "PlaceholderText",
                     "Text",
                     "Button",
                     "ButtonText",
                     "BrightText",
                     "Light",
                     "Midlight",
                     "Dark",
                     "Mid",
                     "Shadow",
                     "Highlight",
                     "HighlightedText",
                     "Link",
                     "LinkVisited"};

enum class PaletteGroup : std::uint8_t { All, Active, Inactive, Disabled, Count };
inline constexpr std::array<std::string_view, static_cast<std::size_t>(PaletteGroup::Count)>
    PaletteGroupNames{"All", "Active", "Inactive", "Disabled"};

struct PaletteEntry {
    PaletteRole role;
    PaletteGroup group;
    std::uint32_t argb;  // 0xAARRGGBB
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

struct Theme {
    std::string baseStyle;  // a style Qt makes by name, e.g. "Fusion"
    std::vector<PaletteEntry> palette;
    Look look;
    friend bool operator==(const Theme&, const Theme&) = default;
};

inline std::uint32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline std::uint16_t ReadLe16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace dorvane::skin
