#include "platform/win32/win32_dpi.h"

#include "layout/display_scale.h"

namespace dorvane {
namespace {

// user32's functions of Windows 10 1607, where this Windows has them
struct DpiFunctions {
    UINT(WINAPI* dpiForWindow)(HWND) = nullptr;
    UINT(WINAPI* dpiForSystem)() = nullptr;
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
    int(WINAPI* systemMetricsForDpi)(int, UINT) = nullptr;
    BOOL(WINAPI* enableNonClientDpiScaling)(HWND) = nullptr;
};

template <typename Function>
void LookUp(HMODULE user32, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

const DpiFunctions& Functions() {
    static const DpiFunctions functions = [] {
        DpiFunctions found;
        HMODULE user32 = GetModuleHandleA("user32.dll");
        if (user32 == nullptr) return found;
        LookUp(user32, "GetDpiForWindow", found.dpiForWindow);
        LookUp(user32, "GetDpiForSystem", found.dpiForSystem);
        LookUp(user32, "AdjustWindowRectExForDpi", found.adjustWindowRectExForDpi);
        LookUp(user32, "GetSystemMetricsForDpi", found.systemMetricsForDpi);
        LookUp(user32, "EnableNonClientDpiScaling", found.enableNonClientDpiScaling);
        return found;
    }();
    return functions;
}

}  // namespace

int WindowDpi(HWND window) {
    if (Functions().dpiForWindow != nullptr && window != nullptr) {
        if (const UINT dpi = Functions().dpiForWindow(window); dpi > 0)
            return static_cast<int>(dpi);
    }
    return SystemDpi();
}

int SystemDpi() {
    if (Functions().dpiForSystem != nullptr) return static_cast<int>(Functions().dpiForSystem());
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : LayoutDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : LayoutDpi;
}

Size FrameSizeAtDpi(DWORD style, DWORD extendedStyle, int dpi) {
    RECT frame{0, 0, 0, 0};
    if (Functions().adjustWindowRectExForDpi != nullptr) {
        Functions().adjustWindowRectExForDpi(&frame, style, FALSE, extendedStyle,
                                             static_cast<UINT>(dpi));
        return {frame.right - frame.left, frame.bottom - frame.top};
    }
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    const int system = SystemDpi();
    return {RescaleLength(frame.right - frame.left, system, dpi),
            RescaleLength(frame.bottom - frame.top, system, dpi)};
}

int SystemMetricAtDpi(int index, int dpi) {
    if (Functions().systemMetricsForDpi != nullptr) {
        return Functions().systemMetricsForDpi(index, static_cast<UINT>(dpi));
    }
    return RescaleLength(GetSystemMetrics(index), SystemDpi(), dpi);
}

void ScaleNonClientArea(HWND window) {
    if (Functions().enableNonClientDpiScaling != nullptr) {
        Functions().enableNonClientDpiScaling(window);
    }
}

}  // namespace dorvane
