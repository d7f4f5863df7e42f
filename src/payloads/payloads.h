// Unpacking the two files the program carries (the skin file and the skin
// engine library) at every start: where each goes, and how it is written.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "core/application_state.h"
#include "payloads/embedded_payload.h"
#include "payloads/file_system.h"
#include "payloads/owned_text.h"

namespace dorvane {

// Fixed, not derived from where Windows lives; also the skin call's first argument.
inline constexpr std::string_view SkinFilePath = "C:\\WINDOWS\\system32\\drivers\\kiss.she";
// "\" and the library's file name: after RunDirectory, SkinLibraryPath
inline constexpr const char* SkinLibraryInRunDirectory = "\\SkinH_EL.dll";
// the bare name, for the loader's own search
inline constexpr const char* SkinLibraryFileName = SkinLibraryInRunDirectory + 1;

// Writes the skin file, then the library at SkinLibraryPath (not when the run
// directory cannot be named). Failures are not reported. Always 0.
int StartupSubroutine(FileSystem& files, const ApplicationState& state,
                      const CarriedFiles& carried);

// Creates or truncates `name` and writes the payloads' bytes in order. false
// when the name is empty (the disk untouched), the open fails (nothing
// changed), or a write fails or comes short (the file keeps what was written).
bool WriteToFile(FileSystem& files, const char* name, std::span<const EmbeddedPayload> payloads);
inline bool WriteToFile(FileSystem& files, const char* name,
                        std::initializer_list<EmbeddedPayload> payloads) {
    return WriteToFile(files, name,
                       std::span<const EmbeddedPayload>(payloads.begin(), payloads.size()));
}

// A fresh copy of RunDirectory; none, allocating nothing, when it is empty
// or cannot be named.
OwnedText RunDirectoryQuery(const ApplicationState& state);

// RunDirectory + "\SkinH_EL.dll", where the library is written and first
// loaded from: a fresh text ("\SkinH_EL.dll" for an empty run directory);
// none when the run directory cannot be named.
OwnedText SkinLibraryPath(const ApplicationState& state);

}  // namespace dorvane
