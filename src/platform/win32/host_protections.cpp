#include "platform/win32/host_protections.h"

#include <array>
#include <string>

namespace dorvane {
namespace {

// Each is on for Internet Explorer's own process; what it stops when on.
constexpr std::array<INTERNETFEATURELIST, 19> Protections = {
    // a page reaching objects another site's page made and cached
    FEATURE_OBJECT_CACHING,
    // a page moving, without the user, to a zone of more trust (the Internet
    // to the intranet or to the local machine)
    FEATURE_ZONE_ELEVATION,
    // a download opened by the program its file name claims when its
    // content type says otherwise
    FEATURE_MIME_HANDLING,
    // content shown as a type other than the one its bytes and header agree on
    FEATURE_MIME_SNIFFING,
    // script windows without a caption or status bar, moved off screen,
    // sized over the desktop, or hiding another window's
    FEATURE_WINDOW_RESTRICTIONS,
    // windows a page opens without the user's click (the pop-up blocker)
    FEATURE_WEBOC_POPUPMANAGEMENT,
    // binary behaviours run from the Internet zone
    FEATURE_BEHAVIORS,
    // the old mk: protocol, which reads from local storage files
    FEATURE_DISABLE_MK_PROTOCOL,
    // a blocked download, pop-up or control going by without a word: the
    // information bar says so and lets the user decide
    FEATURE_SECURITYBAND,
    // ActiveX controls installed without the user asking
    FEATURE_RESTRICT_ACTIVEXINSTALL,
    // navigation to malformed addresses
    FEATURE_VALIDATE_NAVIGATE_URL,
    // file downloads the user did not start
    FEATURE_RESTRICT_FILEDOWNLOAD,
    // add-ons the user turned off loading all the same
    FEATURE_ADDON_MANAGEMENT,
    // protocols locked down for a zone running in it (none by default: the
    // contact link's tencent: is not one)
    FEATURE_PROTOCOL_LOCKDOWN,
    // a user name and password in an http address (http://user:pw@host/),
    // a disguise for the host
    FEATURE_HTTP_USERNAME_PASSWORD_DISABLE,
    // controls bound from a page without the safety checks
    FEATURE_SAFE_BINDTOOBJECT,
    // a page saved from a network share running in the share's zone
    FEATURE_UNC_SAVEDFILECHECK,
    // telnet: links starting a terminal
    FEATURE_DISABLE_TELNET_PROTOCOL,
    // window.prompt boxes a page opens on its own: they wait behind the
    // information bar
    FEATURE_BLOCK_INPUT_PROMPTS,
};

using SetFeature = HRESULT(WINAPI*)(INTERNETFEATURELIST, DWORD, BOOL);

// urlmon from the system's folder alone: a urlmon.dll beside the program is
// never loaded. It stays loaded, holding the process's settings.
HMODULE SystemUrlmon() {
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    return LoadLibraryA((std::string(folder, length) + "\\urlmon.dll").c_str());
}

}  // namespace

bool TurnOnHostProtections() {
    const HMODULE urlmon = SystemUrlmon();
    const auto set = urlmon ? reinterpret_cast<SetFeature>(reinterpret_cast<void*>(
                                  GetProcAddress(urlmon, "CoInternetSetFeatureEnabled")))
                            : nullptr;
    if (!set) return false;
    bool all = true;
    for (const INTERNETFEATURELIST feature : Protections) {
        all = SUCCEEDED(set(feature, SET_FEATURE_ON_PROCESS, TRUE)) && all;
    }
    return all;
}

std::span<const INTERNETFEATURELIST> HostProtections() {
    return Protections;
}

}  // namespace dorvane
