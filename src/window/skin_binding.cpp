#include "window/skin_binding.h"

#include "core/phase_timing.h"
#include "core/program_values.h"
#include "payloads/owned_text.h"
#include "payloads/payloads.h"

DORVANE_REQUIRE_GBK;

namespace dorvane {

std::string_view SkinBindingFailedText() {
    return "找不到动态链接库文件\"SkinH_EL.dll\"中的函数\"SkinH_AttachEx\"，程序无法继续运行。";
}

void SkinEngineBinding::Attach(LibraryLoader& libraries, ApplicationState& state) {
    if (attach_ == nullptr) {
        DORVANE_TIME_PHASE(SkinLibraryLoad);
        // a run directory that cannot be named is not tried
        OwnedText besideProgram = SkinLibraryPath(state);
        LibraryHandle library =
            besideProgram.IsNone() ? nullptr : libraries.Load(besideProgram.View());
        Free(besideProgram);
        if (library == nullptr) library = libraries.Load(SkinLibraryFileName);
        void* function = library ? libraries.Symbol(library, "SkinH_AttachEx") : nullptr;
        if (function == nullptr) {
            if (library != nullptr) libraries.Unload(library);
            RuntimeError(state, SkinBindingFailedText());
        }
        state.loadedLibraries.push_back(library);
        attach_ = reinterpret_cast<SkinAttachEx>(function);
    }
    DORVANE_TIME_PHASE(SkinAttachCall);
    attach_(SkinFilePath.data(), "");
}

}  // namespace dorvane
