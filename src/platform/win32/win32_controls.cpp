#include "platform/win32/win32_controls.h"

#include <windowsx.h>

#include <memory>
#include <string>

#include "pictures/thumbnail_box_picture.h"
#include "platform/win32/browser_pane.h"
#include "platform/win32/win32_pictures.h"

namespace dorvane {
namespace {

constexpr char ThumbnailBoxClass[] = "DorvaneThumbnailBox";
constexpr char WhitePaneClass[] = "DorvaneWhitePane";

// ---- group boxes: the notifications of their children go to the window

LRESULT CALLBACK GroupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    // the BUTTON class's own procedure, kept in the box's user data
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(box, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
            return SendMessageA(GetParent(box), message, wParam, lParam);
        case WM_ERASEBKGND: {
            // a group box paints frame and caption only; what lies inside is ours
            RECT inside;
            GetClientRect(box, &inside);
            FillRect(reinterpret_cast<HDC>(wParam), &inside, GetSysColorBrush(COLOR_BTNFACE));
            return TRUE;
        }
        case WM_NCDESTROY:
            SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
            break;
        default:
            break;
    }
    return CallWindowProcA(previous, box, message, wParam, lParam);
}

// ---- picture boxes: a thumbnail, a press

struct ThumbnailBox {
    const ControlLayout* row;
    const PressHandler* onPress;
    ThumbnailBoxPicture picture;  // at the inside's size
};

ThumbnailBox* ThumbnailBoxOf(HWND box) {
    return reinterpret_cast<ThumbnailBox*>(GetWindowLongPtrA(box, GWLP_USERDATA));
}

void ThumbnailBox_OnPaint(HWND box) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(box, &paint);
    RECT inside;
    GetClientRect(box, &inside);
    const Image* picture = nullptr;
    if (ThumbnailBox* state = ThumbnailBoxOf(box)) {
        const std::int32_t width = inside.right - inside.left;
        const std::int32_t height = inside.bottom - inside.top;
        if (state->picture.Wants(width, height)) state->picture.Keep(width, height);
        picture = &state->picture.Current();
    }
    if (picture == nullptr || picture->IsNull()) {
        FillRect(dc, &inside, GetSysColorBrush(COLOR_BTNFACE));
    } else {
        DrawImage(dc, inside.left, inside.top, *picture);
    }
    EndPaint(box, &paint);
}

void ThumbnailBox_OnLButtonDown(HWND box, BOOL doubleClick, int, int, UINT) {
    // the second press of a double click does nothing: one navigation
    if (doubleClick) return;
    if (ThumbnailBox* state = ThumbnailBoxOf(box); state != nullptr && state->onPress != nullptr) {
        (*state->onPress)(*state->row);
    }
}

BOOL ThumbnailBox_OnEraseBkgnd(HWND, HDC) {
    return TRUE;  // the paint covers every pixel
}

void ThumbnailBox_OnNCDestroy(HWND box) {
    delete ThumbnailBoxOf(box);
    SetWindowLongPtrA(box, GWLP_USERDATA, 0);
}

BOOL ThumbnailBox_OnNCCreate(HWND box, LPCREATESTRUCTA create) {
    SetWindowLongPtrA(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    return TRUE;
}

LRESULT CALLBACK ThumbnailBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        HANDLE_MSG(box, WM_NCCREATE, ThumbnailBox_OnNCCreate);
        HANDLE_MSG(box, WM_PAINT, ThumbnailBox_OnPaint);
        HANDLE_MSG(box, WM_ERASEBKGND, ThumbnailBox_OnEraseBkgnd);
        HANDLE_MSG(box, WM_LBUTTONDOWN, ThumbnailBox_OnLButtonDown);
        HANDLE_MSG(box, WM_LBUTTONDBLCLK, ThumbnailBox_OnLButtonDown);
        HANDLE_MSG(box, WM_NCDESTROY, ThumbnailBox_OnNCDestroy);
        default:
            return DefWindowProcA(box, message, wParam, lParam);
    }
}

bool RegisterOnce(const char* name, WNDPROC procedure, UINT style, HBRUSH background) {
    WNDCLASSEXA known{};
    known.cbSize = sizeof(known);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (GetClassInfoExA(instance, name, &known)) return true;
    WNDCLASSEXA type{};
    type.cbSize = sizeof(type);
    type.style = style;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    type.hbrBackground = background;
    type.lpszClassName = name;
    return RegisterClassExA(&type) != 0;
}

// ---- one maker per kind, in ControlKind's order

DWORD CommonStyle(const ControlLayout& row) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    if (!row.enabled) style |= WS_DISABLED;
    if (row.tabStop) style |= WS_TABSTOP;
    return style;
}

// What every maker needs besides its row.
struct Making {
    HWND parent;
    Rect place;
    int id;
};

HWND Create(const ControlLayout& row, const Making& making, const char* className, DWORD style,
            void* param) {
    const std::string text(row.text);
    return CreateWindowExA(0, className, text.c_str(), CommonStyle(row) | style, making.place.left,
                           making.place.top, making.place.width, making.place.height, making.parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(making.id)),
                           GetModuleHandleA(nullptr), param);
}

HWND MakeGroupBox(const ControlLayout& row, const Making& making) {
    const DWORD caption = row.settings.captionLeft ? BS_LEFT : BS_CENTER;
    HWND box = Create(row, making, "BUTTON", BS_GROUPBOX | caption, nullptr);
    if (box == nullptr) return nullptr;
    const LONG_PTR previous =
        SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GroupBoxProc));
    SetWindowLongPtrA(box, GWLP_USERDATA, previous);
    return box;
}

HWND MakeThumbnailBox(const ControlLayout& row, const Making& making, const PressHandler* onPress) {
    // a new size (another dpi) draws the whole picture anew
    if (!RegisterOnce(ThumbnailBoxClass, ThumbnailBoxProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                      nullptr)) {
        return nullptr;
    }
    auto state = std::make_unique<ThumbnailBox>(
        ThumbnailBox{&row, onPress, ThumbnailBoxPicture(row.image.bytes, StretchedImage)});
    HWND box =
        Create(row, making, ThumbnailBoxClass, row.settings.border ? WS_BORDER : 0, state.get());
    if (box != nullptr) state.release();  // the box owns it now
    return box;
}

HWND MakeLabel(const ControlLayout& row, const Making& making) {
    // SS_LEFT wraps words and starts at the top edge
    return Create(row, making, "STATIC", SS_LEFT | SS_NOPREFIX, nullptr);
}

HWND MakePushButton(const ControlLayout& row, const Making& making) {
    DWORD style = row.settings.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (row.settings.multiline) style |= BS_MULTILINE;
    return Create(row, making, "BUTTON", style, nullptr);
}

HWND MakeBrowserPane(const ControlLayout& row, const Making& making) {
    const Rect& place = making.place;
    HWND pane = CreateBrowserPane(making.parent, place.left, place.top, place.width, place.height,
                                  row.settings.pane);
    if (pane == nullptr) {
        // no WebBrowser control on this system: a white window holds the place
        if (!RegisterOnce(WhitePaneClass, DefWindowProcA, 0,
                          static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)))) {
            return nullptr;
        }
        pane = Create(row, making, WhitePaneClass, 0, nullptr);
        if (pane == nullptr) return nullptr;
    }
    ShowWindow(pane, SW_HIDE);
    SetWindowLongPtrA(pane, GWLP_ID, making.id);
    if (row.tabStop) {
        SetWindowLongPtrA(pane, GWL_STYLE, GetWindowLongPtrA(pane, GWL_STYLE) | WS_TABSTOP);
    }
    return pane;
}

HWND MakeImageButton(const ControlLayout& row, const Making& making) {
    return Create(row, making, "BUTTON", BS_OWNERDRAW, nullptr);
}

HWND MakeOfKind(const ControlLayout& row, const Making& making, const PressHandler* onPress) {
    switch (row.kind) {
        case ControlKind::GroupBox:
            return MakeGroupBox(row, making);
        case ControlKind::ThumbnailBox:
            return MakeThumbnailBox(row, making, onPress);
        case ControlKind::Label:
            return MakeLabel(row, making);
        case ControlKind::PushButton:
            return MakePushButton(row, making);
        case ControlKind::BrowserPane:
            return MakeBrowserPane(row, making);
        case ControlKind::ImageButton:
            return MakeImageButton(row, making);
    }
    return nullptr;
}

}  // namespace

HWND MakeControl(const ControlLayout& row, HWND parent, const Rect& place, int id,
                 const PressHandler* onPress, HFONT font) {
    HWND control = MakeOfKind(row, {parent, place, id}, onPress);
    if (control != nullptr && ShowsText(row)) SetWindowFont(control, font, FALSE);
    return control;
}

bool ShowsText(const ControlLayout& row) {
    return row.kind == ControlKind::GroupBox || row.kind == ControlKind::Label ||
           row.kind == ControlKind::PushButton;
}

bool IsBrowserPane(HWND control) {
    return PaneWebBrowser(control) != nullptr;
}

void DrawImageButton(const DRAWITEMSTRUCT& item, const Image& picture, bool border, int dpi) {
    HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const int pixel = ScaleToDpi(1, dpi);  // a line's width, a press's offset
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    if (border) {
        // flat: one line, pushed in while pressed; never a focus rectangle
        HBRUSH line = GetSysColorBrush(pressed ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
        RECT edge = face;
        for (int i = 0; i < pixel; ++i) {
            FrameRect(dc, &edge, line);
            InflateRect(&edge, -1, -1);
        }
    }
    if (picture.IsNull()) return;
    const int x = face.left + (face.right - face.left - picture.width) / 2 + (pressed ? pixel : 0);
    const int y = face.top + (face.bottom - face.top - picture.height) / 2 + (pressed ? pixel : 0);
    BlendImage(dc, x, y, picture);
}

}  // namespace dorvane
