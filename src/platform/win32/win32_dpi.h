// The window's dpi on every Windows the program runs on. Provides: the dpi
// of a window (GetDpiForWindow where there is one, Windows 10 1607 on), the
// system's dpi, the size a window's frame adds at a dpi
// (AdjustWindowRectExForDpi), a system metric at a dpi
// (GetSystemMetricsForDpi), the non-client area scaled for a per-monitor
// window where only the first per-monitor awareness is had
// (EnableNonClientDpiScaling). Each is looked up in user32 at run time, so
// the program still starts on Windows 7; there, and on 8 and 8.1, a window's
// dpi is the system's, and a metric or frame at another dpi is the system's
// scaled.
// Does not provide: the process's awareness (the manifest declares it), any
// layout (layout/display_scale decides the places).
#pragma once

#include <windows.h>

#include "layout/main_window_layout.h"

namespace dorvane {

// the dpi the window is shown at
int WindowDpi(HWND window);

// the dpi of the screen at logon: stock fonts and the notification area's
// icons are made at it
int SystemDpi();

// what a frame of `style` adds to a client area at `dpi`
Size FrameSizeAtDpi(DWORD style, DWORD extendedStyle, int dpi);

// GetSystemMetrics(index) as at `dpi`
int SystemMetricAtDpi(int index, int dpi);

// for WM_NCCREATE: a per-monitor (first version) window's caption and frame
// follow its dpi; nothing where the system does it by itself or cannot
void ScaleNonClientArea(HWND window);

}  // namespace dorvane
