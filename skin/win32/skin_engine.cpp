// The exports and the library's entry: read the skin file (bounded), read the
// skin as a pure function over its bytes, make the GDI objects, and only then
// touch the thread's windows. Unloading takes everything off again.
#include "skin_engine.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "bounded_read.h"
#include "skin_reader.h"
#include "skin_windows.h"

namespace dorvane::skin {
namespace {

// Disk files only, so a pipe or device name cannot hang the caller.
std::optional<std::vector<std::uint8_t>> ReadSmallFile(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    LARGE_INTEGER size{};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) && size.QuadPart >= 0) {
        bytes = ReadBounded(static_cast<std::uint64_t>(size.QuadPart),
                            [file](std::uint8_t* into, std::size_t most) -> long {
                                DWORD got = 0;
                                return ReadFile(file, into, static_cast<DWORD>(most), &got, nullptr)
                                           ? static_cast<long>(got)
                                           : -1;
                            });
    }
    CloseHandle(file);
    return bytes;
}

int Attach(const char* skinFile, const char* password) {
    const DWORD attachedOn = SkinThread();
    if (attachedOn != 0 && attachedOn != GetCurrentThreadId()) {
        return SkinH_WrongThread;
    }
    if (skinFile == nullptr || skinFile[0] == 0) {
        return SkinH_BadPath;
    }
    const std::optional<std::vector<std::uint8_t>> file = ReadSmallFile(skinFile);
    if (!file) {
        return SkinH_Unreadable;
    }
    ReadResult skin = ReadSkinFile(*file, password == nullptr ? "" : password);
    if (skin.error != ReadError::None) {
        return ResultOf(skin.error);
    }
    auto* painter = new Painter;
    painter->look = skin.theme.look;
    if (!painter->Make()) {
        delete painter;
        return SkinH_Failed;
    }
    if (attachedOn != 0) {
        SwapPainter(painter);
        return SkinH_Attached;
    }
    return InstallSkin(painter) ? SkinH_Attached : SkinH_Failed;
}

}  // namespace
}  // namespace dorvane::skin

extern "C" int __stdcall SkinH_AttachEx(const char* skinFile, const char* password) {
    return dorvane::skin::Attach(skinFile, password);
}

extern "C" int __stdcall SkinH_Detach(void) {
    return dorvane::skin::RemoveSkin() ? 0 : 1;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    // At process exit (reserved set) the windows and the hook go with the process.
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        dorvane::skin::RemoveSkin();
    }
    return TRUE;
}
