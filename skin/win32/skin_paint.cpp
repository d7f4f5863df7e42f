#include "skin_paint.h"

#include <algorithm>
#include <vector>

#include "heart_tile.h"
#include "skin_raster.h"

namespace dorvane::skin {
namespace {

// Draws into a bitmap of the target's client size, then copies it once, so a
// control never shows half-painted.
class Buffer {
  public:
    Buffer(HDC target, int width, int height)
        : target_(target),
          width_(width),
          height_(height),
          dc_(CreateCompatibleDC(target)),
          bitmap_(CreateCompatibleBitmap(target, width > 0 ? width : 1, height > 0 ? height : 1)),
          old_(dc_ && bitmap_ ? SelectObject(dc_, bitmap_) : nullptr) {}
    ~Buffer() {
        if (old_) SelectObject(dc_, old_);
        if (bitmap_) DeleteObject(bitmap_);
        if (dc_) DeleteDC(dc_);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    bool Ready() const { return old_ != nullptr; }
    HDC Dc() const { return dc_; }
    void CopyOut() const { BitBlt(target_, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY); }

  private:
    HDC target_;
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// A box of the look blended over what the DC already shows.
// Only the part the DC can show is computed.
void PaintBox(HDC dc, const RECT& r, const Box& box, int dpi) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    RECT shown;
    if (w <= 0 || h <= 0 || !IsVisible(box) || GetClipBox(dc, &shown) == ERROR ||
        !IntersectRect(&shown, &shown, &r)) {
        return;
    }
    const Area part{shown.left - r.left, shown.top - r.top, shown.right - shown.left,
                    shown.bottom - shown.top};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = part.width;
    info.bmiHeader.biHeight = -part.height;  // rows top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) {
        return;
    }
    RasteriseBox(box, dpi, w, h, part, static_cast<std::uint32_t*>(bits));
    HDC source = CreateCompatibleDC(dc);
    if (source) {
        HGDIOBJ old = SelectObject(source, bitmap);
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        GdiAlphaBlend(dc, shown.left, shown.top, part.width, part.height, source, 0, 0, part.width,
                      part.height, blend);
        SelectObject(source, old);
        DeleteDC(source);
    }
    DeleteObject(bitmap);
}

int Modulo(int value, int by) {
    const int m = value % by;
    return m < 0 ? m + by : m;
}

// The tile lies from the top-level window's client origin, so it runs on
// unbroken across every control that shows it.
HBRUSH AlignTile(const Painter& painter, HWND window, HDC dc) {
    const Painter::TileBrush& tile = painter.TileAt(painter.Dpi(window));
    POINT origin{0, 0};
    MapWindowPoints(GetAncestor(window, GA_ROOT), window, &origin, 1);
    POINT viewport{};
    GetViewportOrgEx(dc, &viewport);
    SetBrushOrgEx(dc, Modulo(origin.x + viewport.x, tile.side),
                  Modulo(origin.y + viewport.y, tile.side), nullptr);
    return tile.brush;
}

void FillTile(const Painter& painter, HWND window, HDC dc, const RECT& r) {
    POINT old{};
    GetBrushOrgEx(dc, &old);
    FillRect(dc, &r, AlignTile(painter, window, dc));
    SetBrushOrgEx(dc, old.x, old.y, nullptr);
}

// The tile drawn at the dpi (or the window's colour), as a brush. A packed
// DIB, which the brush copies: the brush is the only object held.
Painter::TileBrush MakeTile(const Look& look, int dpi) {
    if (look.tile.side == 0) {
        return {dpi, CreateSolidBrush(ColourRef(look.window)), 1};
    }
    const int side = std::min(AtDpi(look.tile.side, dpi), MaxDrawnTileSide);
    const std::vector<std::uint32_t> tile = DrawTile(look.tile, side);
    std::vector<std::uint8_t> packed(sizeof(BITMAPINFOHEADER) + tile.size() * 4);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(packed.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = side;
    header->biHeight = side;  // bottom up: not every brush takes a top-down DIB
    header->biPlanes = 1;
    header->biBitCount = 32;
    auto* pixels = reinterpret_cast<std::uint32_t*>(packed.data() + sizeof(BITMAPINFOHEADER));
    for (std::size_t y = 0; y < static_cast<std::size_t>(side); ++y) {
        const std::uint32_t* row = tile.data() + (side - 1 - y) * side;
        for (std::size_t x = 0; x < static_cast<std::size_t>(side); ++x) {
            pixels[y * side + x] = Over(row[x], look.window) & 0xFFFFFFu;
        }
    }
    return {dpi, CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS), side};
}

// Brushes kept for dpis other than 96; beyond these the 96-dpi one serves.
constexpr std::size_t MaxTileBrushes = 8;

// The parent's background under a child, in the child's coordinates.
void PaintParentBackground(const Painter& painter, const WindowFacts& facts, HWND child, HDC dc) {
    HWND parent = GetParent(child);
    if (!parent || (GetWindowLongW(child, GWL_STYLE) & WS_CHILD) == 0) {
        RECT r;
        GetClientRect(child, &r);
        FillTile(painter, child, dc, r);
        return;
    }
    POINT at{0, 0};
    MapWindowPoints(child, parent, &at, 1);
    POINT old{};
    OffsetViewportOrgEx(dc, -at.x, -at.y, &old);
    PaintBackground(painter, facts, parent, dc);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

HFONT FontOf(HWND window) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// The window's text, cut at the buffer's size: captions here are short.
int TextOf(HWND window, wchar_t (&text)[512]) {
    text[0] = 0;
    return GetWindowTextW(window, text, 512);
}

// The text colour the control's parent asks for: the program's own colour
// when it sets one, the skin's otherwise (the parent, if skinned, answers so).
COLORREF AskedTextColour(const Painter& painter, const WindowFacts& facts, HWND control,
                         UINT message, HDC dc) {
    HWND parent = GetParent(control);
    Kind kind;
    if (!parent || !facts.IsSkinned(parent, kind)) {
        return DefaultTextColour(painter, control);
    }
    SendMessageW(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    return GetTextColor(dc);
}

bool InMessageBox(HWND control) {
    wchar_t name[8];
    return GetClassNameW(GetAncestor(control, GA_ROOT), name, 8) == 6 &&
           lstrcmpW(name, L"#32770") == 0;
}

// The group box's frame and title in its own coordinates.
void PaintGroupFrame(const Painter& painter, const WindowFacts& facts, HWND group, HDC dc,
                     bool withText) {
    const Look& look = painter.look;
    RECT client;
    GetClientRect(group, &client);
    wchar_t text[512];
    const int length = TextOf(group, text);
    HGDIOBJ oldFont = SelectObject(dc, FontOf(group));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE extent{0, 0};
    if (length > 0) {
        RECT measure{0, 0, 0, 0};
        DrawTextW(dc, text, length, &measure, DT_CALCRECT | DT_SINGLELINE);
        extent = {measure.right, measure.bottom};
    }
    const Box& title = look.groupTitle;
    const int dpi = painter.Dpi(group);
    const int acrossTitle = AtDpi(title.borderWidth + title.paddingX, dpi);
    const int downTitle = AtDpi(title.borderWidth + title.paddingY, dpi);
    const int titleHeight = metrics.tmHeight + 2 * downTitle;
    RECT frame = client;
    frame.top = std::min<LONG>(AtDpi(look.groupFrameTop, dpi), client.bottom);
    PaintBox(dc, frame, look.groupBox, dpi);
    if (length == 0) {
        SelectObject(dc, oldFont);
        return;
    }
    const int titleLeft = AtDpi(look.titleLeft, dpi);
    RECT titleBox{titleLeft, 0, titleLeft + extent.cx + 2 * acrossTitle, titleHeight};
    PaintBox(dc, titleBox, title, dpi);
    if (withText) {
        const COLORREF colour = IsWindowEnabled(group)
                                    ? AskedTextColour(painter, facts, group, WM_CTLCOLORSTATIC, dc)
                                    : ColourRef(look.disabledText);
        RECT textBox = titleBox;
        InflateRect(&textBox, -acrossTitle, -AtDpi(title.borderWidth, dpi));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, colour);
        DrawTextW(dc, text, length, &textBox, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    SelectObject(dc, oldFont);
}

bool IsGroupBox(HWND button) {
    return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// Children drawn over the group box keep their pixels when it paints.
void ExcludeChildren(HWND window, HDC dc) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) {
            continue;
        }
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
}

UINT ButtonTextFormat(LONG style) {
    UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    switch (style & BS_CENTER) {
        case BS_LEFT:
            format |= DT_LEFT;
            break;
        case BS_RIGHT:
            format |= DT_RIGHT;
            break;
        default:
            format |= DT_CENTER;
            break;
    }
    return format;
}

// Text centred vertically in r, wrapped or on one line as the format says.
void DrawTextIn(HDC dc, const wchar_t* text, int length, RECT r, UINT format, bool centre) {
    if (centre) {
        RECT measure = r;
        DrawTextW(dc, text, length, &measure, format | DT_CALCRECT);
        const int height = measure.bottom - measure.top;
        r.top += ((r.bottom - r.top) - height) / 2;
        r.bottom = r.top + height;
    }
    DrawTextW(dc, text, length, &r, format);
}

void PaintPushButton(const Painter& painter, const WindowFacts& facts, HWND button, HDC dc,
                     const RECT& client) {
    const LONG style = GetWindowLongW(button, GWL_STYLE);
    const bool enabled = IsWindowEnabled(button);
    const LRESULT state = SendMessageW(button, BM_GETSTATE, 0, 0);
    ButtonState shown = !enabled               ? ButtonState::Disabled
                        : (state & BST_PUSHED) ? ButtonState::Pressed
                        : facts.IsHot(button)  ? ButtonState::Hover
                                               : ButtonState::Normal;
    const auto& boxes = (style & BS_FLAT) ? painter.look.flatButton : painter.look.button;
    Box box = boxes[static_cast<std::size_t>(shown)];
    if (enabled && GetFocus() == button && shown != ButtonState::Pressed) {
        box.borderColour = painter.look.focusBorder;
    }
    // the text keeps clear of the border as the system's buttons keep it
    const int dpi = painter.Dpi(button);
    PaintBox(dc, client, box, dpi);
    RECT inside = client;
    InflateRect(&inside, -AtDpi(box.borderWidth + box.paddingX + 2, dpi),
                -AtDpi(box.borderWidth + box.paddingY + 1, dpi));
    wchar_t text[512];
    const int length = TextOf(button, text);
    if (length == 0) {
        return;
    }
    HGDIOBJ oldFont = SelectObject(dc, FontOf(button));
    SetBkMode(dc, TRANSPARENT);
    COLORREF colour = ColourRef(box.text);
    if (enabled) {
        // a colour the program sets for its buttons stays theirs
        const COLORREF asked = AskedTextColour(painter, facts, button, WM_CTLCOLORBTN, dc);
        if (asked != DefaultTextColour(painter, button)) {
            colour = asked;
        }
    }
    SetTextColor(dc, colour);
    const UINT format = ButtonTextFormat(style);
    const bool oneLine = (format & DT_SINGLELINE) != 0;
    DrawTextIn(dc, text, length, inside, oneLine ? format | DT_VCENTER : format, !oneLine);
    SelectObject(dc, oldFont);
}

}  // namespace

COLORREF ColourRef(std::uint32_t argb) {
    return RGB(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
}

bool Painter::Make() {
    // Where the system has no GetDpiForWindow (before Windows 10), every
    // window is at the system's dpi.
    dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    tiles.push_back(MakeTile(look, BaseDpi));
    const Box& group = look.groupBox;
    groupBrush = CreateSolidBrush(ColourRef(Over(group.fill.ColourAt(0.5f), look.window)));
    if (!tiles.front().brush || !groupBrush) {
        Release();
        return false;
    }
    return true;
}

void Painter::Release() {
    for (const TileBrush& tile : tiles) {
        if (tile.brush) DeleteObject(tile.brush);
    }
    tiles.clear();
    if (groupBrush) DeleteObject(groupBrush);
    groupBrush = nullptr;
}

int Painter::Dpi(HWND window) const {
    UINT dpi = dpiForWindow ? dpiForWindow(window) : 0;
    if (dpi == 0) {
        HDC screen = GetDC(nullptr);
        dpi = screen ? static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY)) : BaseDpi;
        if (screen) ReleaseDC(nullptr, screen);
    }
    return std::clamp(static_cast<int>(dpi), BaseDpi, MaxDpi);
}

const Painter::TileBrush& Painter::TileAt(int dpi) const {
    for (const TileBrush& tile : tiles) {
        if (tile.dpi == dpi) return tile;
    }
    if (tiles.size() < MaxTileBrushes) {
        const TileBrush made = MakeTile(look, dpi);
        if (made.brush) {
            tiles.push_back(made);
            return tiles.back();
        }
    }
    return tiles.front();
}

void PaintBackground(const Painter& painter, const WindowFacts& facts, HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    Kind kind;
    if (!facts.IsSkinned(window, kind)) {
        // Not ours: its class's own background, as the system would erase it.
        auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND));
        if (reinterpret_cast<UINT_PTR>(brush) > 0 &&
            reinterpret_cast<UINT_PTR>(brush) <= COLOR_MENUBAR + 1) {
            brush = GetSysColorBrush(static_cast<int>(reinterpret_cast<UINT_PTR>(brush)) - 1);
        }
        FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    if (kind == Kind::TopLevel) {
        FillTile(painter, window, dc, client);
        return;
    }
    PaintParentBackground(painter, facts, window, dc);
    if (kind == Kind::Button && IsGroupBox(window)) {
        PaintGroupFrame(painter, facts, window, dc, false);
    }
}

HBRUSH ControlBrush(const Painter& painter, const WindowFacts& facts, HWND parent, HWND control,
                    HDC dc) {
    Kind kind;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, DefaultTextColour(painter, control));
    if (facts.IsSkinned(parent, kind) && kind == Kind::Button) {
        return painter.groupBrush;
    }
    return AlignTile(painter, control, dc);
}

COLORREF DefaultTextColour(const Painter& painter, HWND control) {
    const Look& look = painter.look;
    if (!IsWindowEnabled(control)) {
        return ColourRef(look.disabledText);
    }
    wchar_t name[8];
    const int length = GetClassNameW(control, name, 8);
    if (length == 6 && lstrcmpiW(name, L"Button") == 0) {
        const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            return ColourRef(look.groupTitle.text);
        }
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            return ColourRef(look.button[0].text);
        }
    } else if (length == 6 && lstrcmpiW(name, L"Static") == 0) {
        return ColourRef(InMessageBox(control) ? look.messageText.text : look.label.text);
    }
    return ColourRef(look.windowText);
}

bool PaintsButton(HWND button) {
    const LONG style = GetWindowLongW(button, GWL_STYLE);
    switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return (style & (BS_BITMAP | BS_ICON)) == 0;  // a picture's button is the system's
        case BS_GROUPBOX:
            return true;
        default:
            return false;
    }
}

bool PaintsStatic(HWND label) {
    switch (GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return true;
        default:
            return false;
    }
}

void PaintButton(const Painter& painter, const WindowFacts& facts, HWND button, HDC target) {
    RECT client;
    GetClientRect(button, &client);
    Buffer buffer(target, client.right, client.bottom);
    if (!buffer.Ready()) {
        return;
    }
    PaintParentBackground(painter, facts, button, buffer.Dc());
    if (IsGroupBox(button)) {
        PaintGroupFrame(painter, facts, button, buffer.Dc(), true);
        const int saved = SaveDC(target);
        ExcludeChildren(button, target);
        buffer.CopyOut();
        RestoreDC(target, saved);
        return;
    }
    PaintPushButton(painter, facts, button, buffer.Dc(), client);
    buffer.CopyOut();
}

void PaintStatic(const Painter& painter, const WindowFacts& facts, HWND label, HDC target) {
    RECT client;
    GetClientRect(label, &client);
    Buffer buffer(target, client.right, client.bottom);
    if (!buffer.Ready()) {
        return;
    }
    HDC dc = buffer.Dc();
    PaintParentBackground(painter, facts, label, dc);
    const LONG style = GetWindowLongW(label, GWL_STYLE);
    const LONG type = style & SS_TYPEMASK;
    const bool wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    const Box* box = nullptr;
    const int dpi = painter.Dpi(label);
    if (wraps) {
        box = InMessageBox(label) ? &painter.look.messageText : &painter.look.label;
        PaintBox(dc, client, *box, dpi);
    }
    wchar_t text[512];
    const int length = TextOf(label, text);
    if (length > 0) {
        HGDIOBJ oldFont = SelectObject(dc, FontOf(label));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, IsWindowEnabled(label)
                             ? AskedTextColour(painter, facts, label, WM_CTLCOLORSTATIC, dc)
                             : ColourRef(painter.look.disabledText));
        UINT format = DT_EXPANDTABS;
        format |= type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
        format |= wraps ? DT_WORDBREAK : 0;
        format |= type == SS_SIMPLE ? DT_SINGLELINE : 0;
        format |= (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
        format |= (style & SS_EDITCONTROL) ? DT_EDITCONTROL : 0;
        RECT inside = client;
        if (box) {
            const int border = (box->borderColour >> 24) != 0 ? box->borderWidth : 0;
            InflateRect(&inside, -AtDpi(border + box->paddingX, dpi),
                        -AtDpi(border + box->paddingY, dpi));
        }
        const bool centre = (style & SS_CENTERIMAGE) != 0;
        DrawTextIn(dc, text, length, inside,
                   centre ? (format & ~DT_WORDBREAK) | DT_SINGLELINE : format, centre);
        SelectObject(dc, oldFont);
    }
    buffer.CopyOut();
}

}  // namespace dorvane::skin
