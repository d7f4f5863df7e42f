// LibraryLoader on Windows: LoadLibrary, GetProcAddress, FreeLibrary.
// Provides: the process's safe library search (UseSafeLibrarySearch, at the
// process start: every library loaded by name, by the program or by the
// system's components on its behalf, then comes from the system folder only,
// never from the program's folder or the current one, where anyone may have
// dropped a DLL); a path with a backslash loads that file; a bare name goes
// through the system's standard search order, which the skin engine's search
// asks for and which the safe search would otherwise replace: the program's
// folder, the folder SetDllDirectory named, the system folders, the Windows
// folder, the current folder, then PATH. Does not provide: hardening of that
// one search (it is the second place the program looks for its engine, after
// its own folder, by design).
#pragma once

#include "core/library_loader.h"

namespace dorvane {

// Once, first thing in the process: SetDefaultDllDirectories with the
// system folder alone.
void UseSafeLibrarySearch();

class Win32LibraryLoader : public LibraryLoader {
  public:
    LibraryHandle Load(std::string_view gbkPathOrName) override;
    void* Symbol(LibraryHandle library, const char* name) override;
    void Unload(LibraryHandle library) override;
};

}  // namespace dorvane
