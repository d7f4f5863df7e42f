#include "pictures/gif_decoder.h"

#include <array>
#include <optional>
#include <vector>

namespace dorvane {
namespace {

constexpr std::int32_t MaxSide = 4096;
constexpr int MaxCodeBits = 12;
constexpr int TableSize = 1 << MaxCodeBits;

// Reads forward through the bytes; every read past the end fails.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> Byte() {
        if (at_ >= bytes_.size()) return std::nullopt;
        return bytes_[at_++];
    }
    std::optional<std::uint16_t> Word() {
        if (bytes_.size() - at_ < 2) return std::nullopt;
        const auto word = static_cast<std::uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
        at_ += 2;
        return word;
    }
    std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
        if (bytes_.size() - at_ < count) return std::nullopt;
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }
    // a chain of sub-blocks up to its empty one, appended to `into` if given;
    // false when the bytes end first
    bool SubBlocks(std::vector<std::uint8_t>* into) {
        while (const auto size = Byte()) {
            if (*size == 0) return true;
            const auto block = Take(*size);
            if (!block) return false;
            if (into != nullptr) into->insert(into->end(), block->begin(), block->end());
        }
        return false;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

using Palette = std::vector<std::uint32_t>;

std::optional<Palette> ReadPalette(Reader& reader, std::uint8_t flags) {
    const std::size_t count = std::size_t{2} << (flags & 7);
    const auto bytes = reader.Take(3 * count);
    if (!bytes) return std::nullopt;
    Palette palette(count);
    for (std::size_t i = 0; i < count; ++i) {
        palette[i] = Argb(255, (*bytes)[3 * i], (*bytes)[3 * i + 1], (*bytes)[3 * i + 2]);
    }
    return palette;
}

// The frame's colour indices, `count` of them, from its LZW data; none when the
// data is corrupt or ends before `count` indices.
std::optional<std::vector<std::uint8_t>> DecodeLzw(std::span<const std::uint8_t> data,
                                                   int minimumBits, std::size_t count) {
    const int clear = 1 << minimumBits;
    const int end = clear + 1;
    std::array<std::uint16_t, TableSize> prefix{};
    std::array<std::uint8_t, TableSize> suffix{};
    std::array<std::uint8_t, TableSize> first{};
    std::array<std::uint8_t, TableSize> stack{};
    for (int code = 0; code < clear; ++code) {
        suffix[code] = first[code] = static_cast<std::uint8_t>(code);
    }
    std::vector<std::uint8_t> out;
    out.reserve(count);

    int bits = minimumBits + 1;
    int next = clear + 2;
    int previous = -1;
    std::uint32_t buffer = 0;
    int buffered = 0;
    std::size_t at = 0;
    while (out.size() < count) {
        while (buffered < bits) {
            if (at == data.size()) return std::nullopt;
            buffer |= static_cast<std::uint32_t>(data[at++]) << buffered;
            buffered += 8;
        }
        const int code = static_cast<int>(buffer & ((1u << bits) - 1));
        buffer >>= bits;
        buffered -= bits;

        if (code == clear) {
            bits = minimumBits + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end) break;
        if (previous < 0) {
            if (code > clear) return std::nullopt;  // the first after a clear is a colour
            out.push_back(static_cast<std::uint8_t>(code));
            previous = code;
            continue;
        }
        if (code > next || (code == next && next == TableSize)) return std::nullopt;

        // a code not in the table yet is the previous string and its own first colour
        const std::uint8_t head = code == next ? first[previous] : first[code];
        std::size_t depth = 0;
        int walk = code;
        if (code == next) {
            stack[depth++] = head;
            walk = previous;
        }
        while (walk >= clear) {
            stack[depth++] = suffix[walk];
            walk = prefix[walk];
        }
        stack[depth++] = static_cast<std::uint8_t>(walk);
        while (depth > 0 && out.size() < count) out.push_back(stack[--depth]);

        if (next < TableSize) {  // a full table stays as it is until the next clear
            prefix[next] = static_cast<std::uint16_t>(previous);
            suffix[next] = head;
            first[next] = first[previous];
            ++next;
            if (next == 1 << bits && bits < MaxCodeBits) ++bits;
        }
        previous = code;
    }
    if (out.size() < count) return std::nullopt;
    return out;
}

// the order an interlaced frame stores its rows in: every 8th from 0, every
// 8th from 4, every 4th from 2, every 2nd from 1
std::vector<std::int32_t> RowOrder(std::int32_t height, bool interlaced) {
    std::vector<std::int32_t> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (std::int32_t y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> passes{
        {{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [start, step] : passes) {
        for (std::int32_t y = start; y < height; y += step) rows.push_back(y);
    }
    return rows;
}

}  // namespace

Image DecodeGifFirstFrame(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    const auto signature = reader.Take(6);
    if (!signature) return {};
    const std::span<const std::uint8_t> s = *signature;
    if (s[0] != 'G' || s[1] != 'I' || s[2] != 'F' || s[3] != '8' || (s[4] != '7' && s[4] != '9') ||
        s[5] != 'a') {
        return {};
    }
    // A read that fails leaves the reader where it was, so the reads after it
    // may still succeed on the wrong bytes: each one is checked.
    const auto screenWidth = reader.Word();
    const auto screenHeight = reader.Word();
    const auto screenFlags = reader.Byte();
    if (!screenWidth || !screenHeight || !screenFlags || !reader.Take(2)) {
        return {};  // the last two: background colour, aspect
    }
    if (*screenWidth == 0 || *screenHeight == 0 || *screenWidth > MaxSide ||
        *screenHeight > MaxSide) {
        return {};
    }
    std::optional<Palette> global;
    if (*screenFlags & 0x80) {
        global = ReadPalette(reader, *screenFlags);
        if (!global) return {};
    }

    int transparent = -1;
    for (;;) {
        const auto introducer = reader.Byte();
        if (!introducer || *introducer == 0x3b) return {};  // no frame at all
        if (*introducer == 0x21) {
            const auto label = reader.Byte();
            if (!label) return {};
            if (*label == 0xf9) {
                std::vector<std::uint8_t> control;
                if (!reader.SubBlocks(&control)) return {};
                // the last control before the frame is the frame's
                transparent = control.size() >= 4 && (control[0] & 1) ? control[3] : -1;
            } else if (!reader.SubBlocks(nullptr)) {
                return {};
            }
            continue;
        }
        if (*introducer != 0x2c) return {};
        break;
    }

    const auto left = reader.Word();
    const auto top = reader.Word();
    const auto width = reader.Word();
    const auto height = reader.Word();
    const auto flags = reader.Byte();
    if (!left || !top || !width || !height || !flags) return {};
    if (*width > MaxSide || *height > MaxSide) return {};
    std::optional<Palette> local;
    if (*flags & 0x80) {
        local = ReadPalette(reader, *flags);
        if (!local) return {};
    }
    const Palette* palette = local ? &*local : global ? &*global : nullptr;
    if (palette == nullptr) return {};
    const auto minimumBits = reader.Byte();
    if (!minimumBits || *minimumBits < 2 || *minimumBits > 8) return {};
    std::vector<std::uint8_t> data;
    // data that ends without its closing block still counts if it holds the frame
    reader.SubBlocks(&data);

    const std::size_t count = std::size_t{*width} * *height;
    const auto indices = DecodeLzw(data, *minimumBits, count);
    if (!indices) return {};

    Image image(*screenWidth, *screenHeight);
    const std::vector<std::int32_t> rows = RowOrder(*height, (*flags & 0x40) != 0);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::int32_t y = *top + rows[row];
        for (std::int32_t x = 0; x < *width; ++x) {
            const std::uint8_t index = (*indices)[row * *width + static_cast<std::size_t>(x)];
            if (index >= palette->size()) return {};
            if (y >= image.height || *left + x >= image.width || index == transparent) continue;
            image.Row(y)[*left + x] = (*palette)[index];
        }
    }
    return image;
}

}  // namespace dorvane
