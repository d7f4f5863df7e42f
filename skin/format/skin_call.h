// What both engines share of the one call they export, SkinH_AttachEx: its
// results, the result of each read error, and the name of the one property
// the Linux engine's style sets for the program (a flat button that paints
// its own fill and frame reads it and leaves them to the skin). No platform
// header: the engines, the program and the tests include it alike.
#pragma once

#include <cstdint>

extern "C" {

enum SkinH_Result {
    SkinH_Attached = 0,
    SkinH_WrongThread = 1,  // Linux: no QApplication, or not its thread;
                            // Windows: a skin is attached on another thread
    SkinH_BadPath = 2,      // null, empty, not GBK, or a drive that does not exist here
    SkinH_Unreadable = 3,   // missing, not a regular (disk) file, unreadable, over 1 MiB
    SkinH_BadHeader = 4,    // not a skin file: short header, wrong magic or version
    SkinH_BadBodySize = 5,  // declared body size out of bounds
    SkinH_BadStream = 6,    // LZMA properties or stream invalid, or the wrong size came out
    SkinH_BadBody = 7,      // the body's header, checksum or sections do not hold
    SkinH_WrongPassword = 8,
    SkinH_NoStyle = 9,  // Linux: the base style cannot be made here
    SkinH_Failed = 10   // anything else: the system refused an object, memory ran out
};
}

namespace dorvane::skin {

enum class ReadError : std::uint8_t;

// What SkinH_AttachEx returns for a file the reader refused.
int ResultOf(ReadError error);

inline constexpr char PaintsPanelProperty[] = "dorvaneSkinPaintsPanel";

}  // namespace dorvane::skin
