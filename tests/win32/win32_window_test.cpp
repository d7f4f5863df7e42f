// The Win32 window and controls as the program builds them (the plain
// logic's build walk on Win32Window), read back through the Win32 API at the
// display scale of the prefix they run in (tests/win32/at_dpi.sh sets
// LogPixels and DORVANE_EXPECTED_DPI): the window's client area and every
// control at the layout's place at that dpi, what shows, the stacking, the
// kinds and styles, the fonts and captions, the thumbnails, the icons, the
// key rules, mouse and clicks, and a move to a monitor of another dpi.
#include "platform/win32/win32_window.h"

#include <gtest/gtest.h>
#include <ole2.h>
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "layout/display_scale.h"
#include "pictures/gif_decoder.h"
#include "pictures/icon_reader.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/smooth_scale.h"
#include "platform/win32/win32_pictures.h"
#include "window/main_window_build.h"
#include "window/window_keys.h"

namespace dorvane {

// failed comparisons say what they compared
void PrintTo(const Image& image, std::ostream* out) {
    *out << "a picture of " << image.width << " x " << image.height;
}
void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.left << ", " << rect.top;
}

namespace {

const MainWindowLayout& Layout() {
    return TheMainWindowLayout();
}

const ControlLayout& Row(EventHandler handler, int nth = 0) {
    for (const ControlLayout& row : Layout().controls) {
        if (row.handler == handler && nth-- == 0) return row;
    }
    throw std::runtime_error("no such row");
}

// the type buttons in their number order (按钮1..按钮6 stand in the table
// as 6, 5, 4, 3, 2, 1)
std::vector<const ControlLayout*> TypeButtons() {
    std::vector<const ControlLayout*> buttons;
    for (const ControlLayout& row : Layout().controls) {
        if (row.kind == ControlKind::PushButton) buttons.insert(buttons.begin(), &row);
    }
    return buttons;
}

const ControlLayout* ParentRow(const ControlLayout& row) {
    return row.parent.empty() ? nullptr : FindControl(Layout(), row.parent);
}

// the system's own answers, asked here rather than through the adapter
template <typename Function>
Function User32(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

int MetricAtDpi(int index, int dpi) {
    static const auto forDpi = User32<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

Size FrameAt96(HWND window) {
    static const auto adjust =
        User32<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, 0, 0};
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    adjust(&frame, style & ~WS_VISIBLE, FALSE, 0, LayoutDpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

int SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int ExpectedDpi() {
    const char* dpi = std::getenv("DORVANE_EXPECTED_DPI");
    return dpi ? std::atoi(dpi) : LayoutDpi;
}

// the rectangle of `control` in its parent's client area
Rect PlaceOf(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

Size ClientSizeOf(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

BITMAPINFO TopDown(const Image& image) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// the colours alone, as the screen holds them
Image Opaque(Image image) {
    for (std::uint32_t& pixel : image.pixels) pixel |= 0xff000000u;
    return image;
}

// what the window's client area shows of `control`'s client area
Image Capture(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    Image shot(client.right, client.bottom);
    const BITMAPINFO info = TopDown(shot);
    void* bits = nullptr;
    HDC screen = GetDC(control);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.width, shot.height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
        shot.pixels[i] = 0xff000000u | (static_cast<const std::uint32_t*>(bits)[i] & 0xffffff);
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(control, screen);
    return shot;
}

Image IconPixels(HICON icon) {
    ICONINFO parts{};
    if (!GetIconInfo(icon, &parts)) return {};
    BITMAP facts{};
    GetObjectA(parts.hbmColor, sizeof(facts), &facts);
    Image image(facts.bmWidth, facts.bmHeight);
    BITMAPINFO info = TopDown(image);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, parts.hbmColor, 0, static_cast<UINT>(image.height), image.pixels.data(),
              &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    return image;
}

void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void CALLBACK CloseLate(HWND window, UINT, UINT_PTR, DWORD) {
    PostMessageA(window, WM_CLOSE, 0, 0);
}

// The window's events: the plain logic's key rules and focus moves, and a
// record of the bound events and of the focus after each key.
class Events : public MainWindowEvents {
  public:
    explicit Events(WindowPlatform& window) : window_(window) {}
    void Created() override {}
    void ControlEvent(const ControlLayout& row) override { raised.emplace_back(row.name); }
    bool KeyDown(Key key, Modifiers modifiers) override {
        const bool taken = CarryOutKey(window_, Layout(), key, modifiers);
        closedByKey = closedByKey || !window_.WindowExists();
        // Shift itself going down is a key too; only the named ones are noted
        if (window_.WindowExists() && key != Key::Other) {
            focusAfterKeys.emplace_back(window_.FocusedControl());
        }
        return taken;
    }
    void FocusLeaving(bool forward) override { MoveFocusAlong(window_, Layout(), forward); }

    std::vector<std::string> raised;
    std::vector<std::string> focusAfterKeys;
    bool closedByKey = false;  // not by the test's timer

  private:
    WindowPlatform& window_;
};

class Win32WindowAtDpi : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(BuildMainWindow(window, Layout(), {0, 0}, events));
        dpi = window.Dpi();
    }
    void Show() {
        window.ShowWindow();
        RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        UpdateWindow(window.Handle());
        Pump();
    }
    // Types the keys as a user would (each goes to whatever has the focus
    // when it arrives), then Esc, and runs the window's loop over them: the
    // loop ends when the window is closed.
    void Type(const std::vector<std::pair<WORD, bool>>& keysWithShift) {
        std::vector<INPUT> inputs;
        const auto add = [&inputs](WORD key, bool up) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        };
        for (const auto& [key, shift] : keysWithShift) {
            if (shift) add(VK_SHIFT, false);
            add(key, false);
            add(key, true);
            if (shift) add(VK_SHIFT, true);
        }
        add(VK_ESCAPE, false);
        add(VK_ESCAPE, true);
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        // a loop that missed the close would hang the test: a timer closes it
        SetTimer(window.Handle(), 1, 20000, CloseLate);
        window.RunMessageLoop();
    }
    HWND Control(const ControlLayout& row) const { return window.ControlHandle(row.name); }

    Win32Window window;
    Events events{window};
    int dpi = 0;
};

// Would catch: a prefix left at 96 dpi (every later case would pass without
// scaling anything), a window laid out at the system's dpi but not its own.
TEST_F(Win32WindowAtDpi, TheWindowTakesTheDisplaysScale) {
    EXPECT_EQ(dpi, ExpectedDpi());
}

// Would catch: controls at their 96-dpi places, sizes scaled apart from
// their edges (one-pixel seams), a child scaled in its group box's own
// coordinates, a client area that cuts the right or lowest controls.
TEST_F(Win32WindowAtDpi, TheClientAreaAndEveryControlAreTheLayoutsScaled) {
    const Size client = ClientSizeOf(window.Handle());
    EXPECT_EQ(client, ClientSizeAtDpi(Layout().window, FrameAt96(window.Handle()), dpi));
    EXPECT_GE(client.width, ScaleToDpi(984, dpi));
    EXPECT_GE(client.height, ScaleToDpi(624, dpi));
    if (dpi == LayoutDpi) {
        RECT outer;
        GetWindowRect(window.Handle(), &outer);
        EXPECT_EQ((Size{outer.right - outer.left, outer.bottom - outer.top}),
                  Layout().window.outerSize);
    }
    for (const ControlLayout& row : Layout().controls) {
        HWND control = Control(row);
        ASSERT_NE(control, nullptr) << row.name;
        const ControlLayout* parent = ParentRow(row);
        EXPECT_EQ(GetParent(control), parent ? Control(*parent) : window.Handle());
        EXPECT_EQ(PlaceOf(control), PlaceInParentAtDpi(row, parent, dpi)) << row.name;
    }
}

TEST_F(Win32WindowAtDpi, OnlyTheFirstPanelAndItsBoxesShowAtStart) {
    for (const ControlLayout& row : Layout().controls) {
        EXPECT_EQ(window.ControlShowsNow(row.name), ShowsAtStart(Layout(), row)) << row.name;
    }
}

// Would catch: stacking left in creation order (the label would cover the
// contact button).
TEST_F(Win32WindowAtDpi, EarlierRowsLieAboveLaterSiblings) {
    for (const ControlLayout& parent : Layout().controls) {
        std::vector<HWND> wanted;  // the siblings of `parent`'s children in table order
        for (const ControlLayout& row : Layout().controls) {
            if (row.parent == parent.name) wanted.push_back(Control(row));
        }
        if (wanted.empty()) continue;
        std::vector<HWND> stacked;  // from the top down
        for (HWND child = GetWindow(Control(parent), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (std::ranges::find(wanted, child) != wanted.end()) stacked.push_back(child);
        }
        EXPECT_EQ(stacked, wanted) << parent.name;
    }
}

// Would catch: a sizing border, a missing button, the icons of the 96-dpi
// sizes on a larger scale (blurred in the caption and the task switcher).
TEST_F(Win32WindowAtDpi, TheWindowsFrameCaptionAndIcons) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(window.Handle(), GWL_STYLE));
    for (const LONG bit : {WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX,
                           static_cast<LONG>(WS_CLIPCHILDREN)}) {
        EXPECT_EQ(style & static_cast<DWORD>(bit), static_cast<DWORD>(bit));
    }
    EXPECT_EQ(style & WS_THICKFRAME, 0u);
    char caption[256];
    GetWindowTextA(window.Handle(), caption, sizeof(caption));
    EXPECT_EQ(std::string(caption), Layout().window.caption);
    const struct {
        WPARAM which;
        int metric;
    } icons[] = {{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}};
    for (const auto& icon : icons) {
        auto* handle =
            reinterpret_cast<HICON>(SendMessageA(window.Handle(), WM_GETICON, icon.which, 0));
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(IconPixels(handle).width, MetricAtDpi(icon.metric, dpi));
    }
}

// Would catch: a control of another class or style than its kind's, a
// default button (Enter would click it), a tab stop lost.
TEST_F(Win32WindowAtDpi, EachControlIsOfItsKindWithItsStyle) {
    struct Kind {
        ControlKind kind;
        const char* className;
        DWORD style, mask;
    };
    const Kind kinds[] = {
        {ControlKind::GroupBox, "Button", BS_GROUPBOX | BS_LEFT, BS_TYPEMASK | BS_LEFT},
        {ControlKind::PushButton, "Button", BS_PUSHBUTTON | BS_MULTILINE,
         BS_TYPEMASK | BS_MULTILINE},
        {ControlKind::ImageButton, "Button", BS_OWNERDRAW, BS_TYPEMASK},
        {ControlKind::Label, "Static", SS_LEFT, SS_TYPEMASK},
        {ControlKind::ThumbnailBox, "DorvaneThumbnailBox", WS_BORDER, WS_BORDER},
        {ControlKind::BrowserPane, "BrowserPane", 0, 0},
    };
    for (const ControlLayout& row : Layout().controls) {
        const Kind& kind = *std::ranges::find(kinds, row.kind, &Kind::kind);
        HWND control = Control(row);
        char className[64];
        GetClassNameA(control, className, sizeof(className));
        EXPECT_EQ(lstrcmpiA(className, kind.className), 0) << row.name << ": " << className;
        const auto style = static_cast<DWORD>(GetWindowLongPtrA(control, GWL_STYLE));
        EXPECT_EQ(style & kind.mask, kind.style) << row.name;
        EXPECT_EQ((style & WS_TABSTOP) != 0, row.tabStop) << row.name;
    }
}

struct Lines {
    int count, height;
};

// The lines `text` takes in `font` at `width` pixels.
Lines LinesOf(HFONT font, std::string_view text, int width) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT box{0, 0, width, 0};
    const std::string copy(text);
    DrawTextA(dc, copy.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {box.bottom / std::max<int>(1, metrics.tmHeight), box.bottom};
}

// Would catch: the 96-dpi font on a larger scale (or the system's font
// doubled while the boxes stay small), type-button captions that wrap or are
// cut, group-box captions that run past their boxes, the label wrapping
// otherwise than at 96 dpi.
TEST_F(Win32WindowAtDpi, EveryTextIsAtTheWindowsDpiAndUncut) {
    LOGFONTA stock{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
    LOGFONTA at96 = stock;
    at96.lfHeight = RescaleLength(stock.lfHeight, SystemDpi(), LayoutDpi);
    HFONT font96 = CreateFontIndirectA(&at96);
    // a push button's text lies inside its 3-D edge
    const int margin = ScaleToDpi(2, dpi);
    for (const ControlLayout& row : Layout().controls) {
        if (row.text.empty()) continue;
        auto* font = reinterpret_cast<HFONT>(SendMessageA(Control(row), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr) << row.name;
        LOGFONTA face{};
        GetObjectA(font, sizeof(face), &face);
        EXPECT_EQ(face.lfHeight, RescaleLength(stock.lfHeight, SystemDpi(), dpi)) << row.name;
        const Rect place = PlaceInParentAtDpi(row, ParentRow(row), dpi);
        switch (row.kind) {
            case ControlKind::PushButton: {
                const Lines lines = LinesOf(font, row.text, place.width - 2 * margin);
                EXPECT_EQ(lines.count, 1) << row.name;
                EXPECT_LE(lines.height, place.height - margin) << row.name;
                break;
            }
            case ControlKind::GroupBox: {
                EXPECT_EQ(LinesOf(font, row.text, place.width - 2 * ScaleToDpi(8, dpi)).count, 1)
                    << row.name;
                break;
            }
            case ControlKind::Label:
                EXPECT_EQ(LinesOf(font, row.text, place.width).count,
                          LinesOf(font96, row.text, row.width).count);
                break;
            default:
                break;
        }
    }
    DeleteObject(font96);
}

// Would catch: a thumbnail stretched from a 70 x 134 copy (blown up at a
// larger scale), a picture kept at another size than the box's, a box left
// unpainted.
TEST_F(Win32WindowAtDpi, ThumbnailsAreDrawnFromTheWholeJpegAtTheBoxsSize) {
    Show();
    const ControlLayout& box = Row(EventHandler::ThumbnailPressed);
    const Image shown = Capture(Control(box));
    const Image full = DecodeJpeg(box.image.bytes);
    ASSERT_FALSE(full.IsNull());
    EXPECT_EQ(shown, Opaque(StretchedImage(full, shown.width, shown.height))) << box.name;
    if (dpi > LayoutDpi) {
        const Image blownUp = Opaque(StretchedImage(
            StretchedImage(full, box.width - 2, box.height - 2), shown.width, shown.height));
        EXPECT_NE(shown, blownUp);
    }
}

// Would catch: the 16 x 16 image in a tray that shows 32 x 32 ones (blurred),
// another image than the icon file's own of that size, the icon left after
// its removal.
TEST_F(Win32WindowAtDpi, TheTrayIconIsTheIconFilesImageOfTheTraysSize) {
    const std::span<const std::uint8_t> file = Layout().window.icon.bytes;
    ASSERT_TRUE(window.SetTrayIcon(file, "tip"));
    const int side = MetricAtDpi(SM_CXSMICON, SystemDpi());
    const Image tray = IconPixels(window.TrayIcon());
    ASSERT_EQ(tray.width, side);
    const std::vector<Image> images = ReadIconImages(file);
    const Image* own = PickIconImage(images, side, side);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(tray, ScaledSmoothly(*own, side, side));
    if (own->width == side) {
        EXPECT_EQ(tray, *own);
    }
    window.RemoveTrayIcon();
    EXPECT_EQ(window.TrayIcon(), nullptr);
}

// Would catch: the picture drawn at its 96-dpi size in a larger button.
TEST_F(Win32WindowAtDpi, TheImageButtonsPictureIsScaledWithIt) {
    Show();
    const ControlLayout& button = Row(EventHandler::ContactClicked);
    const Image shown = Capture(Control(button));
    const std::uint32_t face = shown.Pixel(shown.width / 2, 0 + ScaleToDpi(2, dpi));
    // the picture's extent: pixels other than the face, inside the border line
    std::int32_t left = shown.width, right = -1;
    const std::int32_t line = ScaleToDpi(1, dpi);
    for (std::int32_t y = line; y < shown.height - line; ++y) {
        for (std::int32_t x = line; x < shown.width - line; ++x) {
            if (shown.Pixel(x, y) != face) left = std::min(left, x), right = std::max(right, x);
        }
    }
    Image picture = DecodeGifFirstFrame(button.image.bytes);
    ClearTopLeftColour(picture);
    std::int32_t opaqueLeft = picture.width, opaqueRight = -1;
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            if (picture.Pixel(x, y) >> 24)
                opaqueLeft = std::min(opaqueLeft, x), opaqueRight = std::max(opaqueRight, x);
        }
    }
    const std::int32_t wanted = ScaleToDpi(opaqueRight - opaqueLeft + 1, dpi);
    EXPECT_NEAR(right - left + 1, wanted, ScaleToDpi(1, dpi) + 1);
}

// Would catch: Tab along the creation order, Shift+Tab not going back,
// Enter clicking a type button, Shift+Esc closing (the keys after it would
// see no window).
TEST_F(Win32WindowAtDpi, KeysFollowTheWindowsRules) {
    Show();
    const std::vector<const ControlLayout*> buttons = TypeButtons();
    window.FocusControl(buttons[0]->name, FocusCause::Direct);
    Type({{VK_TAB, false}, {VK_TAB, false}, {VK_TAB, true}, {VK_RETURN, false}, {VK_ESCAPE, true}});
    EXPECT_TRUE(events.closedByKey);  // the last Esc, not Shift+Esc
    EXPECT_EQ(
        events.focusAfterKeys,
        (std::vector<std::string>{std::string(buttons[1]->name), std::string(buttons[2]->name),
                                  std::string(buttons[1]->name), std::string(buttons[1]->name),
                                  std::string(buttons[1]->name)}));
    EXPECT_TRUE(events.raised.empty());  // Enter clicked nothing
}

// Would catch: Tab from the last candidate not wrapping to the main pane, or
// onto the hidden contact pane; Esc lost while the page's own windows have
// the focus (the adapter must ask the key rules before the page).
TEST_F(Win32WindowAtDpi, TabWrapsIntoThePageAndEscapeClosesFromInsideIt) {
    Show();
    const ControlLayout& contact = Row(EventHandler::ContactClicked);
    window.FocusControl(contact.name, FocusCause::Direct);
    Type({{VK_TAB, false}});
    EXPECT_TRUE(events.closedByKey);
    ASSERT_EQ(events.focusAfterKeys.size(), 1u);
    const ControlLayout* pane = FindControl(Layout(), events.focusAfterKeys[0]);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->kind, ControlKind::BrowserPane);
    EXPECT_TRUE(pane->visible);
}

// Would catch: a press lost, a double click pressing twice, the right button
// pressing, a click not reaching its handler through its group box.
TEST_F(Win32WindowAtDpi, PressesAndClicksReachTheirHandlers) {
    Show();
    HWND box = Control(Row(EventHandler::ThumbnailPressed));
    SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(box, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(box, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
    const ControlLayout& second = *TypeButtons()[1];
    SendMessageA(Control(second), BM_CLICK, 0, 0);
    SendMessageA(Control(Row(EventHandler::ContactClicked)), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(events.raised,
              (std::vector<std::string>{std::string(Row(EventHandler::ThumbnailPressed).name),
                                        std::string(second.name),
                                        std::string(Row(EventHandler::ContactClicked).name)}));
}

// Would catch: controls, fonts or icons left at the old dpi after a move to
// a monitor of another scale, the suggested rectangle ignored, a hidden
// window shown by the relayout (WM_SETREDRAW), a thumbnail blown up from the
// old size, a window cut to the screen's size (at 300 % it is larger than
// the tests' 2560 x 1600 screen).
TEST_F(Win32WindowAtDpi, AMoveToAnotherScaleLaysTheWindowOutAsIfItHadStartedThere) {
    for (const bool shown : {false, true}) {
        if (shown) Show();
        for (const int next : {144, 192, 288, 120, LayoutDpi, dpi}) {
            SIZE size{0, 0};
            SendMessageA(window.Handle(), 0x02E4 /* WM_GETDPISCALEDSIZE */,
                         static_cast<WPARAM>(next), reinterpret_cast<LPARAM>(&size));
            RECT suggested{40, 30, 40 + size.cx, 30 + size.cy};
            SendMessageA(window.Handle(), WM_DPICHANGED, MAKEWPARAM(next, next),
                         reinterpret_cast<LPARAM>(&suggested));
            Pump();
            EXPECT_EQ(window.Dpi(), next);
            EXPECT_EQ(IsWindowVisible(window.Handle()) != FALSE, shown) << next;
            RECT outer;
            GetWindowRect(window.Handle(), &outer);
            EXPECT_EQ(outer.left, 40);
            EXPECT_EQ(outer.top, 30);
            EXPECT_EQ(ClientSizeOf(window.Handle()),
                      ClientSizeAtDpi(Layout().window, FrameAt96(window.Handle()), next));
            LOGFONTA stock{}, face{};
            GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
            for (const ControlLayout& row : Layout().controls) {
                HWND control = Control(row);
                EXPECT_EQ(PlaceOf(control), PlaceInParentAtDpi(row, ParentRow(row), next))
                    << row.name << " at " << next;
                if (row.text.empty()) continue;
                GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)),
                           sizeof(face), &face);
                EXPECT_EQ(face.lfHeight, RescaleLength(stock.lfHeight, SystemDpi(), next));
            }
            auto* big =
                reinterpret_cast<HICON>(SendMessageA(window.Handle(), WM_GETICON, ICON_BIG, 0));
            EXPECT_EQ(IconPixels(big).width, MetricAtDpi(SM_CXICON, next));
            if (shown && next <= 192) {  // on the screen whole, so its pixels can be read
                UpdateWindow(window.Handle());
                const ControlLayout& box = Row(EventHandler::ThumbnailPressed);
                const Image picture = Capture(Control(box));
                EXPECT_EQ(picture, Opaque(StretchedImage(DecodeJpeg(box.image.bytes), picture.width,
                                                         picture.height)))
                    << next;
            }
        }
    }
}

}  // namespace
}  // namespace dorvane

int main(int argc, char** argv) {
    OleInitialize(nullptr);  // the browser panes' control needs it
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}
