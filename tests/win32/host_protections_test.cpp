// Internet Explorer's protections for hosts, read back from the process that
// turned them on, as the program's start does: urlmon's own answer for the
// process (CoInternetIsFeatureEnabled).
#include "platform/win32/host_protections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dorvane {
namespace {

// urlmon's answer, from the system folder's urlmon as the program takes it:
// linked, the test program would import a DLL that is not a known one
bool OnForProcess(INTERNETFEATURELIST feature) {
    using IsFeatureEnabled = HRESULT(WINAPI*)(INTERNETFEATURELIST, DWORD);
    static const IsFeatureEnabled isEnabled = [] {
        char folder[MAX_PATH];
        const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
        const HMODULE urlmon = LoadLibraryA((std::string(folder, length) + "\\urlmon.dll").c_str());
        return urlmon ? reinterpret_cast<IsFeatureEnabled>(reinterpret_cast<void*>(
                            GetProcAddress(urlmon, "CoInternetIsFeatureEnabled")))
                      : nullptr;
    }();
    return isEnabled != nullptr && isEnabled(feature, GET_FEATURE_FROM_PROCESS) == S_OK;
}

// Off for a host until the start turns them on, then each one on. Catches a
// call that does not reach urlmon (no effect), one set for the thread only,
// and a feature urlmon refuses.
TEST(HostProtectionsTest, OnForTheProcessOnceTurnedOn) {
    EXPECT_FALSE(OnForProcess(FEATURE_WEBOC_POPUPMANAGEMENT)) << "on before the call";
    EXPECT_FALSE(OnForProcess(FEATURE_RESTRICT_FILEDOWNLOAD)) << "on before the call";
    ASSERT_TRUE(TurnOnHostProtections());
    for (const INTERNETFEATURELIST feature : HostProtections()) {
        EXPECT_TRUE(OnForProcess(feature)) << "feature " << feature;
    }
}

// The ones a host most needs are in the list. Catches one left out.
TEST(HostProtectionsTest, TheListHoldsWhatInternetExplorerTurnsOnForItself) {
    const auto listed = HostProtections();
    for (const INTERNETFEATURELIST feature : std::vector<INTERNETFEATURELIST>{
             FEATURE_WEBOC_POPUPMANAGEMENT, FEATURE_SECURITYBAND, FEATURE_RESTRICT_FILEDOWNLOAD,
             FEATURE_ZONE_ELEVATION, FEATURE_MIME_HANDLING, FEATURE_MIME_SNIFFING,
             FEATURE_WINDOW_RESTRICTIONS, FEATURE_PROTOCOL_LOCKDOWN,
             FEATURE_RESTRICT_ACTIVEXINSTALL, FEATURE_HTTP_USERNAME_PASSWORD_DISABLE}) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), feature), listed.end())
            << "feature " << feature;
    }
}

}  // namespace
}  // namespace dorvane
