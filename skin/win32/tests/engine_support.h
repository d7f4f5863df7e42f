// What the Windows engine's tests share: where the built library and the
// carried skin are (build-tree paths arrive as POSIX paths; Wine's Z: drive
// is the root), files read and written whole, and a window's paint read back
// through WM_PRINTCLIENT into a memory DC, so the checks do not depend on the
// screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace dorvane::skin {

using AttachFunction = int(__stdcall*)(const char*, const char*);
using DetachFunction = int(__stdcall*)();

inline std::string WindowsPath(const char* posix) {
    std::string path = std::string("Z:") + posix;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

inline const std::string LibraryPath = WindowsPath(DORVANE_SKIN_LIBRARY);
inline const std::string SkinPath = WindowsPath(DORVANE_ASSETS_DIR "/kiss.she");

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::uint8_t buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
        std::fclose(f);
    }
    return bytes;
}

// A captioned top-level window of a class of the test's own, ANSI as the
// program's is, not shown.
inline HWND TestTopLevel(const char* className, WNDPROC procedure, int width, int height) {
    WNDCLASSEXA cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = procedure;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.lpszClassName = className;
    RegisterClassExA(&cls);
    return CreateWindowExA(0, className, className,
                           WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 40, 40,
                           width, height, nullptr, nullptr, cls.hInstance, nullptr);
}

// What a window paints (its background, then its client area), on black.
class Snapshot {
  public:
    explicit Snapshot(HWND window) {
        RECT r;
        GetClientRect(window, &r);
        width_ = r.right;
        height_ = r.bottom;
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, r.right, r.bottom);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        RECT all{0, 0, r.right, r.bottom};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc_), 0);
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
    }
    ~Snapshot() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    int width_ = 0, height_ = 0;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

}  // namespace dorvane::skin
