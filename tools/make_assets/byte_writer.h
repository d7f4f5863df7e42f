// Appends little-endian integers and raw bytes to a growing file image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace dorvane::assets {

class ByteWriter {
  public:
    void U8(std::uint8_t value);
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void Text(std::string_view ascii);
    void Bytes(const std::vector<std::uint8_t>& data);

    std::size_t Size() const { return bytes_.size(); }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace dorvane::assets
