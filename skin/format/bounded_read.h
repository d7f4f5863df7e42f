// The skin file's read, bounded: both engines open the file their system's
// way and ask for its size, then read it whole through this, so that neither
// a size over MaxFileSize nor a file that grows while it is read gets more
// than MaxFileSize + 1 bytes of memory.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "skin_format.h"

namespace dorvane::skin {

// readSome(into, most) reads up to `most` bytes and returns how many, 0 at
// the end and below 0 on an error (a read interrupted by a signal is the
// caller's to retry). none when the file is over the limit, grew, or a read
// failed: a file cut short by an error is not the file.
template <typename ReadSome>
std::optional<std::vector<std::uint8_t>> ReadBounded(std::uint64_t reportedSize,
                                                     ReadSome readSome) {
    if (reportedSize > MaxFileSize) {
        return std::nullopt;
    }
    // One byte more than the size says, to notice a file that grew meanwhile.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(reportedSize) + 1);
    std::size_t used = 0;
    while (used < buffer.size()) {
        const long got = readSome(buffer.data() + used, buffer.size() - used);
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        used += static_cast<std::size_t>(got);
    }
    if (used >= buffer.size()) {
        return std::nullopt;
    }
    buffer.resize(used);
    return buffer;
}

}  // namespace dorvane::skin
