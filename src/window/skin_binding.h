// The skin engine's one function as the program binds and calls it:
// SkinH_AttachEx, looked up once in SkinH_EL.dll from the run directory
// (SkinLibraryPath), else by the loader's own search, then called with the
// skin file and an empty password. A library that cannot be bound is fatal;
// one that is bound stays loaded, in the state's list, until the end clean-up.
#pragma once

#include <string_view>

#include "core/application_state.h"
#include "core/library_loader.h"

namespace dorvane {

// the fatal report when the skin engine cannot be bound, GBK
std::string_view SkinBindingFailedText();

class SkinEngineBinding {
  public:
    // binds SkinH_AttachEx on the first call, then calls it; its result is ignored
    void Attach(LibraryLoader& libraries, ApplicationState& state);

  private:
    // The engine's export uses the standard Windows calling convention: on
    // 32-bit Windows the callee pops its arguments, so a C-convention call
    // would leave the stack 8 bytes off. Elsewhere there is one convention.
#if defined(_WIN32) && defined(__i386__)
    using SkinAttachEx = int(__attribute__((stdcall)) *)(const char* skinFile,
                                                         const char* password);
#else
    using SkinAttachEx = int (*)(const char* skinFile, const char* password);
#endif

    SkinAttachEx attach_ = nullptr;
};

}  // namespace dorvane
