// The yardstick bench/startup measures the Windows edition against: the least
// a Win32 program can do to show the site in a window. One top-level window
// whose client area is one WebBrowser control of the main pane's size,
// through the program's own container (CreateBrowserPane), loading the same
// start address, so the two differ only by what the program does besides
// showing the site.
#include <ole2.h>
#include <windows.h>

#include "core/program_values.h"
#include "platform/win32/browser_pane.h"

namespace {

constexpr char WindowClass[] = "DorvaneStartupBaseline";
constexpr int PaneWidth = 632;
constexpr int PaneHeight = 600;
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // the pane goes with the window, and the message loop with both
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (FAILED(OleInitialize(nullptr))) return 1;

    WNDCLASSEXA type{};
    type.cbSize = sizeof(type);
    type.lpfnWndProc = WindowProc;
    type.hInstance = instance;
    type.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    type.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    type.lpszClassName = WindowClass;
    RECT frame{0, 0, PaneWidth, PaneHeight};
    AdjustWindowRectEx(&frame, WindowStyle, FALSE, 0);
    HWND window =
        RegisterClassExA(&type) == 0
            ? nullptr
            : CreateWindowExA(0, WindowClass, "startup baseline", WindowStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                              nullptr, nullptr, instance, nullptr);
    // as the program does: the pane made and loading before the window shows
    dorvane::PaneSettings settings;
    settings.startAddress = dorvane::ShowSiteHomeAddress;
    if (window == nullptr ||
        dorvane::CreateBrowserPane(window, 0, 0, PaneWidth, PaneHeight, settings) == nullptr) {
        OleUninitialize();
        return 1;
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    OleUninitialize();  // the window and its pane are gone: the control is released
    return static_cast<int>(message.wParam);
}
