#include "payloads/payloads.h"

#include "core/phase_timing.h"

namespace dorvane {

bool WriteToFile(FileSystem& files, const char* name, std::span<const EmbeddedPayload> payloads) {
    if (name == nullptr || *name == '\0') return false;
    std::unique_ptr<WritableFile> file = files.CreateAlways(name);
    if (!file) return false;
    for (const EmbeddedPayload& payload : payloads) {
        const std::span<const std::uint8_t> content = payload.Content();
        if (content.empty()) continue;
        if (file->Write(content) != content.size()) {
            file->Close();
            return false;
        }
    }
    return file->Close();
}

OwnedText RunDirectoryQuery(const ApplicationState& state) {
    if (!state.runDirectory || state.runDirectory->empty()) return {};
    return OwnedText(*state.runDirectory);
}

OwnedText SkinLibraryPath(const ApplicationState& state) {
    // a run directory that cannot be named gets no library path at all
    if (!state.runDirectory) return {};
    OwnedText directory = RunDirectoryQuery(state);
    OwnedText path = JoinTexts({directory.CStr(), SkinLibraryInRunDirectory});
    Free(directory);
    return path;
}

int StartupSubroutine(FileSystem& files, const ApplicationState& state,
                      const CarriedFiles& carried) {
    {
        DORVANE_TIME_PHASE(SkinFileWrite);
        WriteToFile(files, SkinFilePath.data(), {carried.skinFile});
    }
    OwnedText libraryPath = SkinLibraryPath(state);
    {
        DORVANE_TIME_PHASE(LibraryWrite);
        WriteToFile(files, libraryPath.IsNone() ? "" : libraryPath.CStr(), {carried.skinLibrary});
    }
    Free(libraryPath);
    return 0;
}

}  // namespace dorvane
