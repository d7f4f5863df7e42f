#include "payloads/embedded_payload.h"

#include <algorithm>

namespace dorvane {

namespace {

std::uint32_t ReadLittleEndian32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

std::uint32_t EmbeddedPayload::DimensionCount() const {
    return carried_.size() >= HeaderSize ? ReadLittleEndian32(carried_.first(4)) : 0;
}

std::int32_t EmbeddedPayload::ElementCount() const {
    return carried_.size() >= HeaderSize
               ? static_cast<std::int32_t>(ReadLittleEndian32(carried_.subspan(4, 4)))
               : 0;
}

std::span<const std::uint8_t> EmbeddedPayload::Content() const {
    const std::int32_t count = ElementCount();
    if (count <= 0) return {};
    // never past the carried bytes, whatever the count field says
    const std::size_t available = carried_.size() - HeaderSize;
    return carried_.subspan(HeaderSize, std::min<std::size_t>(count, available));
}

}  // namespace dorvane
