#include "byte_writer.h"

namespace dorvane::assets {

void ByteWriter::U8(std::uint8_t value) {
    bytes_.push_back(value);
}

void ByteWriter::U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value & 0xff));
    U8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value & 0xffff));
    U16(static_cast<std::uint16_t>(value >> 16));
}

void ByteWriter::Text(std::string_view ascii) {
    bytes_.insert(bytes_.end(), ascii.begin(), ascii.end());
}

void ByteWriter::Bytes(const std::vector<std::uint8_t>& data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

}  // namespace dorvane::assets
