// GDI painting of the skin's look: window backgrounds (the tile, aligned over
// the whole top-level window), push buttons in their states, group boxes with
// their titles, text labels. Every DC handed in has the control's client
// coordinates; each paint draws into a buffer first and copies it once.
// Each window is painted at its own dpi: the look's radii, borders, paddings,
// the caption pill's place and the tile are 96-dpi sizes, scaled at the
// paint, so a window at 200 % shows the look drawn twice as fine. Text comes
// in each control's own font, which its program makes at that dpi.
// Does not decide which windows are skinned or when (skin_windows.h does).
#pragma once

#include <windows.h>

#include <vector>

#include "skin_look.h"

namespace dorvane::skin {

// The skin's look and the GDI objects made from it, owned together: made by
// Make, every object released by Release.
struct Painter {
    // The window tile (or the window's colour) as a brush at one dpi.
    struct TileBrush {
        int dpi;
        HBRUSH brush;
        int side;  // the pattern's side in pixels
    };
    using DpiForWindow = UINT(WINAPI*)(HWND);

    Look look;
    HBRUSH groupBrush = nullptr;  // the group box's fill as one colour, for controls we leave alone
    // At 96 dpi from Make on; at another dpi made when a window there is
    // first painted (a few: one a monitor's scale).
    mutable std::vector<TileBrush> tiles;
    DpiForWindow dpiForWindow = nullptr;  // GetDpiForWindow where the system has it

    bool Make();  // after look is set; false (nothing held) when GDI refuses
    void Release();

    int Dpi(HWND window) const;  // the window's, within BaseDpi..MaxDpi
    const TileBrush& TileAt(int dpi) const;
};

enum class Kind : std::uint8_t { TopLevel, Button, Static };

// What the engine knows of a window: asked by the painter about parents.
struct WindowFacts {
    virtual bool IsSkinned(HWND window, Kind& kind) const = 0;
    virtual bool IsHot(HWND window) const = 0;
};

COLORREF ColourRef(std::uint32_t argb);

// The background a window shows, as its children see it behind them.
void PaintBackground(const Painter& painter, const WindowFacts& facts, HWND window, HDC dc);

// The brush and text colour for a control the engine does not paint itself.
HBRUSH ControlBrush(const Painter& painter, const WindowFacts& facts, HWND parent, HWND control,
                    HDC dc);
COLORREF DefaultTextColour(const Painter& painter, HWND control);

// Text push buttons and group boxes: not owner-drawn ones, nor push buttons
// showing a picture (BS_BITMAP, BS_ICON), which the system draws.
bool PaintsButton(HWND button);
bool PaintsStatic(HWND label);  // text kinds only
void PaintButton(const Painter& painter, const WindowFacts& facts, HWND button, HDC target);
void PaintStatic(const Painter& painter, const WindowFacts& facts, HWND label, HDC target);

}  // namespace dorvane::skin
