// The body: header, checksum, password, then each section into the theme.
// Every offset and length is checked against the body before it is read.
#include <lzma.h>

#include <algorithm>
#include <initializer_list>

#include "look_layout.h"
#include "password_check.h"
#include "skin_reader.h"

namespace dorvane::skin {
namespace {

using Bytes = std::span<const std::uint8_t>;

bool IsStyleName(Bytes bytes) {
    if (bytes.empty() || bytes.size() > MaxStyleNameSize) {
        return false;
    }
    for (std::uint8_t c : bytes) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool ParseStyle(Bytes bytes, Theme& theme) {
    if (!IsStyleName(bytes)) {
        return false;
    }
    theme.baseStyle.assign(bytes.begin(), bytes.end());
    return true;
}

bool ParsePalette(Bytes bytes, Theme& theme) {
    if (bytes.size() % PaletteEntrySize != 0 ||
        bytes.size() / PaletteEntrySize > MaxPaletteEntries) {
        return false;
    }
    for (std::size_t at = 0; at < bytes.size(); at += PaletteEntrySize) {
        const std::uint8_t* e = bytes.data() + at;
        if (e[0] >= static_cast<std::uint8_t>(PaletteRole::Count) ||
            e[1] >= static_cast<std::uint8_t>(PaletteGroup::Count) || e[2] != 0 || e[3] != 0) {
            return false;
        }
        theme.palette.push_back(
            {static_cast<PaletteRole>(e[0]), static_cast<PaletteGroup>(e[1]), ReadLe32(e + 4)});
    }
    return true;
}

// Reads the look's fields in the section's order, each against its bound;
// past the section's end every read fails and gives zero.
class LookReader {
  public:
    explicit LookReader(Bytes bytes) : bytes_(bytes) {}

    void Byte(std::uint8_t& value, std::uint8_t most) {
        value = Next();
        ok_ = ok_ && value <= most;
    }
    void Flag(bool& value) {
        const std::uint8_t byte = Next();
        ok_ = ok_ && byte <= 1;
        value = byte == 1;
    }
    void Half(std::uint16_t& value, std::uint16_t most) {
        value = static_cast<std::uint16_t>(Next() | Next() << 8);
        ok_ = ok_ && value <= most;
    }
    void Colour(std::uint32_t& value) {
        value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            value |= static_cast<std::uint32_t>(Next()) << shift;
        }
    }
    void Zero(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            ok_ = ok_ && Next() == 0;
        }
    }
    bool Whole() const { return ok_ && at_ == bytes_.size(); }

  private:
    std::uint8_t Next() {
        if (at_ >= bytes_.size()) {
            ok_ = false;
            return 0;
        }
        return bytes_[at_++];
    }

    Bytes bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// What the field bounds alone cannot say: stops in order, none past the
// count, and a tile big enough to hold its hearts.
bool FillHolds(const Fill& fill) {
    for (std::size_t i = 0; i < Fill::MaxStops; ++i) {
        const GradientStop& stop = fill.stops[i];
        if (i >= fill.count ? !(stop == GradientStop{}) : i > 0 && stop.at < fill.stops[i - 1].at) {
            return false;
        }
    }
    return true;
}

bool ParseLook(Bytes bytes, Theme& theme) {
    if (bytes.size() != LookSize) {
        return false;
    }
    Look look;
    LookReader reader(bytes);
    WalkLook(reader, look);
    bool fills = true;
    const auto check = [&](const Box& box) { fills = fills && FillHolds(box.fill); };
    for (const Box& box : look.button) check(box);
    for (const Box& box : look.flatButton) check(box);
    for (const Box* box :
         {&look.groupBox, &look.groupTitle, &look.label, &look.messageText, &look.tip}) {
        check(*box);
    }
    if (!reader.Whole() || !fills || (look.tile.side != 0 && look.tile.side < MinTileSide)) {
        return false;
    }
    theme.look = look;
    return true;
}

struct SectionKind {
    std::uint32_t tag;
    bool required;
    bool (*parse)(Bytes, Theme&);
};

constexpr SectionKind SectionKinds[] = {
    {StyleTag, true, ParseStyle},
    {PaletteTag, true, ParsePalette},
    {LookTag, true, ParseLook},
};
constexpr std::size_t KindCount = std::size(SectionKinds);

bool HeaderHolds(Bytes body) {
    return body.size() >= BodyHeaderSize &&
           std::equal(BodyMagic.begin(), BodyMagic.end(), body.begin()) &&
           ReadLe16(body.data() + 4) == BodyVersion && ReadLe16(body.data() + 6) <= MaxSections &&
           ReadLe32(body.data() + 8) == body.size() &&
           ReadLe32(body.data() + 12) ==
               lzma_crc32(body.data() + ChecksumFrom, body.size() - ChecksumFrom, 0);
}

std::uint64_t ReadLe64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(ReadLe32(p)) | static_cast<std::uint64_t>(ReadLe32(p + 4))
                                                         << 32;
}

}  // namespace

ReadResult ParseBody(Bytes body, std::string_view password) {
    if (!HeaderHolds(body)) {
        return {ReadError::BadBody, {}};
    }
    if (ReadLe64(body.data() + 16) != PasswordDigest(password)) {
        return {ReadError::WrongPassword, {}};
    }
    const std::size_t count = ReadLe16(body.data() + 6);
    const std::size_t tableEnd = BodyHeaderSize + count * SectionEntrySize;
    if (tableEnd > body.size()) {
        return {ReadError::BadBody, {}};
    }
    ReadResult result;
    bool seen[KindCount] = {};
    for (std::size_t s = 0; s < count; ++s) {
        const std::uint8_t* entry = body.data() + BodyHeaderSize + s * SectionEntrySize;
        const std::uint32_t tag = ReadLe32(entry);
        const std::uint64_t offset = ReadLe32(entry + 4);
        const std::uint64_t length = ReadLe32(entry + 8);
        if (offset < tableEnd || offset + length > body.size()) {
            return {ReadError::BadBody, {}};
        }
        for (std::size_t k = 0; k < KindCount; ++k) {
            if (SectionKinds[k].tag != tag) {
                continue;
            }
            if (seen[k] || !SectionKinds[k].parse(body.subspan(offset, length), result.theme)) {
                return {ReadError::BadBody, {}};
            }
            seen[k] = true;
        }
        // a tag we do not know is a later addition: skipped
    }
    for (std::size_t k = 0; k < KindCount; ++k) {
        if (SectionKinds[k].required && !seen[k]) {
            return {ReadError::BadBody, {}};
        }
    }
    return result;
}

}  // namespace dorvane::skin
