// The carried payload layout: how a file the program carries is held in its
// constant data. The program never reads the files themselves: it only
// writes their bytes out unchanged (payloads/payloads).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace dorvane {

// A byte array in the carried layout: dimension count (always 1) and element
// count N, both 32-bit little-endian, then N bytes. Only the N bytes are written.
class EmbeddedPayload {
  public:
    // the two counts before the bytes
    static constexpr std::size_t HeaderSize = 8;

    // `carried` holds the whole layout, counts included
    explicit EmbeddedPayload(std::span<const std::uint8_t> carried) : carried_(carried) {}
    std::uint32_t DimensionCount() const;
    std::int32_t ElementCount() const;
    // the N content bytes; empty when N is not positive or the layout is short
    std::span<const std::uint8_t> Content() const;

  private:
    std::span<const std::uint8_t> carried_;
};

// The two files as the program carries them. The bytes are linked into the
// program (payloads/carried_files.cpp, with the built engine), not into the
// plain logic, which gets them handed in.
struct CarriedFiles {
    EmbeddedPayload skinFile;
    EmbeddedPayload skinLibrary;
};

}  // namespace dorvane
