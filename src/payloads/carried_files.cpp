#include "payloads/carried_files.h"

namespace dorvane {

// made by cmake/EmbedFile.cmake in the carried layout; the sizes count the whole layout
namespace embedded {
extern const std::uint8_t SkinFilePayload[];
extern const std::size_t SkinFilePayload_size;
extern const std::uint8_t SkinLibraryPayload[];
extern const std::size_t SkinLibraryPayload_size;
}  // namespace embedded

EmbeddedPayload SkinFilePayload() {
    return EmbeddedPayload({embedded::SkinFilePayload, embedded::SkinFilePayload_size});
}

EmbeddedPayload SkinLibraryPayload() {
    return EmbeddedPayload({embedded::SkinLibraryPayload, embedded::SkinLibraryPayload_size});
}

CarriedFiles TheCarriedFiles() {
    return {SkinFilePayload(), SkinLibraryPayload()};
}

}  // namespace dorvane
