// The Windows engine paints each window at that window's dpi. The same
// controls are laid out twice: at 96 dpi in a window the system keeps at 96
// dpi (made while the thread is dpi unaware), and at the system's dpi in a
// window of this dpi-aware process. These tests run in a Wine prefix at
// LogPixels 96 and in one at 192; at 192 the aware window's paint must be the
// 96-dpi paint drawn twice as fine: the same picture at twice the size, its
// borders twice as wide, and finer than a stretched copy.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine_support.h"
#include "skin_reader.h"

namespace dorvane::skin {
namespace {

// user32's dpi calls, looked up by name: older systems have none of them.
struct DpiCalls {
    using SetProcessContext = BOOL(WINAPI*)(HANDLE);
    using SetThreadContext = HANDLE(WINAPI*)(HANDLE);
    using ForWindow = UINT(WINAPI*)(HWND);
    using SetAware = BOOL(WINAPI*)();

    SetProcessContext setProcess = nullptr;
    SetThreadContext setThread = nullptr;
    ForWindow forWindow = nullptr;
    SetAware setAware = nullptr;

    DpiCalls() {
        HMODULE user = LoadLibraryA("user32.dll");
        setProcess = reinterpret_cast<SetProcessContext>(
            reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDpiAwarenessContext")));
        setThread = reinterpret_cast<SetThreadContext>(
            reinterpret_cast<void*>(GetProcAddress(user, "SetThreadDpiAwarenessContext")));
        forWindow = reinterpret_cast<ForWindow>(
            reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")));
        setAware = reinterpret_cast<SetAware>(
            reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDPIAware")));
    }
};
const DpiCalls calls;

const HANDLE Unaware = reinterpret_cast<HANDLE>(-1);
const HANDLE PerMonitorAware = reinterpret_cast<HANDLE>(-3);
const HANDLE PerMonitorAwareV2 = reinterpret_cast<HANDLE>(-4);

// Aware from the start, before any window, as a program that paints at its
// windows' dpi is (the newest kind the system has; Wine already starts
// programs per-monitor aware).
const bool processAware = [] {
    return (calls.setProcess &&
            (calls.setProcess(PerMonitorAwareV2) || calls.setProcess(PerMonitorAware))) ||
           (calls.setAware && calls.setAware());
}();

int dpiChanges = 0;  // WM_DPICHANGED that reached the test window's own procedure

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DPICHANGED) {
        ++dpiChanges;
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Controls without text (a caption of spaces still has its pill), so what
// is compared is the skin's drawing alone, not the fonts' hinting.
class DpiWindow {
  public:
    explicit DpiWindow(bool at96) {
        const HANDLE before = at96 && calls.setThread ? calls.setThread(Unaware) : nullptr;
        main = TestTopLevel("DorvaneSkinDpiTest", RecordingProc, 100, 100);
        dpi = calls.forWindow ? static_cast<int>(calls.forWindow(main)) : 96;
        RECT frame{0, 0, Scaled(400), Scaled(260)};
        AdjustWindowRectEx(&frame, GetWindowLongA(main, GWL_STYLE), FALSE, 0);
        SetWindowPos(main, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        font = CreateFontA(-Scaled(12), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                           "Tahoma");
        group = Child(main, "BUTTON", "      ", BS_GROUPBOX, 10, 10, 200, 150);
        push = Child(main, "BUTTON", "", BS_PUSHBUTTON, 230, 20, 120, 32);
        label = Child(main, "STATIC", "", SS_LEFT, 230, 70, 150, 60);
        if (at96 && calls.setThread) calls.setThread(before);
    }
    ~DpiWindow() {
        DestroyWindow(main);
        DeleteObject(font);
    }
    DpiWindow(const DpiWindow&) = delete;
    DpiWindow& operator=(const DpiWindow&) = delete;

    int Scaled(int pixels) const { return MulDiv(pixels, dpi, 96); }

    int dpi = 96;
    HFONT font = nullptr;
    HWND main = nullptr, group = nullptr, push = nullptr, label = nullptr;

  private:
    HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int w,
               int h) {
        HWND child = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, Scaled(x),
                                     Scaled(y), Scaled(w), Scaled(h), parent, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
        return child;
    }
};

// A paint as pixels, one channel value after another (B, G, R), 0..255.
struct Image {
    int width = 0, height = 0;
    std::vector<double> values;  // rows top down, three a pixel

    double At(int x, int y, int channel) const {
        return values[(static_cast<std::size_t>(y) * width + x) * 3 + channel];
    }
};

Image Read(const Snapshot& shot) {
    Image image{shot.Width(), shot.Height(), {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const COLORREF c = shot.At(x, y);
            for (int shift : {16, 8, 0}) image.values.push_back(c >> shift & 0xFF);
        }
    }
    return image;
}

// The mean of a block of scale x scale pixels of a channel.
double BlockMean(const Image& image, int bx, int by, int scale, int channel) {
    double sum = 0;
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx)
            sum += image.At(bx * scale + dx, by * scale + dy, channel);
    }
    return sum / (scale * scale);
}

// The same picture: the fine image's blocks, averaged, against the coarse
// pixels; the mean difference a channel, 0..255.
double Unlikeness(const Image& coarse, const Image& fine, int scale) {
    double apart = 0;
    for (int y = 0; y < coarse.height; ++y) {
        for (int x = 0; x < coarse.width; ++x) {
            for (int c = 0; c < 3; ++c)
                apart += std::abs(BlockMean(fine, x, y, scale, c) - coarse.At(x, y, c));
        }
    }
    return apart / (3.0 * coarse.width * coarse.height);
}

// Detail within blocks of scale x scale pixels: how far pixels stray from
// their block's mean, the mean a channel, 0..255. A copy blown up pixel by
// pixel has none.
double Detail(const Image& image, int scale) {
    double within = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                within +=
                    std::abs(image.At(x, y, c) - BlockMean(image, x / scale, y / scale, scale, c));
            }
        }
    }
    return within / (3.0 * image.width * image.height);
}

class SkinAtDpi : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(processAware || !calls.setProcess) << "the test process is not dpi aware";
        library = LoadLibraryA(LibraryPath.c_str());
        ASSERT_NE(library, nullptr) << LibraryPath;
        attach = reinterpret_cast<AttachFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "SkinH_AttachEx")));
        ASSERT_NE(attach, nullptr);
        look = ReadSkinFile(ReadBytes(SkinPath), "").theme.look;
    }
    void TearDown() override {
        if (library) FreeLibrary(library);
    }

    HMODULE library = nullptr;
    AttachFunction attach = nullptr;
    Look look;
};

// Catches a look painted at 96 dpi whatever the window's (borders of one
// pixel, radii and the tile at their 96-dpi sizes: a window at 200 % shows a
// small, thin skin), and a look blown up from a 96-dpi paint (blocky, or
// blurred). At LogPixels 96 both windows are at 96 dpi and must paint alike
// pixel for pixel.
TEST_F(SkinAtDpi, AWindowAtTwiceTheDpiShowsTheLookDrawnTwiceAsFine) {
    if (!calls.setThread || !calls.forWindow) {
        GTEST_SKIP() << "this system has no per-window dpi";
    }
    DpiWindow coarse(true), fine(false);
    ASSERT_EQ(coarse.dpi, 96);
    ASSERT_EQ(fine.dpi % 96, 0) << "run at LogPixels 96 or 192";
    const int scale = fine.dpi / 96;
    ASSERT_EQ(attach(SkinPath.c_str(), ""), 0);

    const struct {
        const char* what;
        HWND coarse, fine;
    } cases[] = {
        {"window and its tile", coarse.main, fine.main},
        {"group box and its caption pill", coarse.group, fine.group},
        {"push button", coarse.push, fine.push},
        {"label card", coarse.label, fine.label},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // the 96-dpi window read in its own terms, as a system that scales
        // an unaware window's coordinates would give them
        const HANDLE before = calls.setThread(Unaware);
        const Image low = Read(Snapshot(c.coarse));
        calls.setThread(before);
        const Image high = Read(Snapshot(c.fine));
        ASSERT_EQ(high.width, low.width * scale);
        ASSERT_EQ(high.height, low.height * scale);
        const double unlike = Unlikeness(low, high, scale);
        if (scale == 1) {
            EXPECT_EQ(unlike, 0) << "two windows at one dpi paint alike";
            continue;
        }
        const double detail = Detail(high, scale);
        std::printf("%s at %d dpi: unlike the 96-dpi paint by %.3f, detail %.3f\n", c.what,
                    fine.dpi, unlike, detail);
        // Halved, the fine paint is the coarse one but at the edges of
        // curves, which each resolution smooths on its own: on average well
        // under one level of 255 a channel (0.02 to 0.3 measured), where the
        // skin painted at its 96-dpi sizes in the same window is off by
        // about two (1.8 to 2.6 measured).
        EXPECT_LT(unlike, 1.0);
        // Curves and hearts smoothed at the finer resolution (0.1 to 0.6
        // measured); a copy blown up pixel by pixel has exactly 0.
        EXPECT_GT(detail, 0.02) << "no finer than the 96-dpi paint blown up";
    }

    // Borders as wide as the look's at this dpi, exactly their colour, what
    // they frame right inside them: a copy blown up smoothly blurs them.
    // The push button's top, in the middle; the group box frame's top.
    const auto colourOf = [](std::uint32_t argb) {
        return RGB(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
    };
    const struct {
        const char* what;
        HWND control;
        int top;  // where the border starts, at 96 dpi
        const Box& box;
    } borders[] = {
        {"push button", fine.push, 0, look.button[static_cast<std::size_t>(ButtonState::Normal)]},
        {"group box frame", fine.group, look.groupFrameTop, look.groupBox},
    };
    for (const auto& b : borders) {
        SCOPED_TRACE(b.what);
        const Snapshot shot(b.control);
        const int top = MulDiv(b.top, fine.dpi, 96);
        const int width = MulDiv(b.box.borderWidth, fine.dpi, 96);
        for (int y = top; y <= top + width; ++y) {
            EXPECT_EQ(shot.At(shot.Width() / 2, y) == colourOf(b.box.borderColour), y < top + width)
                << "row " << y;
        }
    }
}
// Catches a window moved to a monitor of another dpi that keeps the skin of
// the old one: WM_DPICHANGED still reaches the program's own procedure (it
// takes the suggested place and lays its controls out), and then the window
// and every control are to be painted again.
TEST_F(SkinAtDpi, WmDpiChangedReachesTheProgramAndRepaintsEverything) {
    DpiWindow window(false);
    ASSERT_EQ(attach(SkinPath.c_str(), ""), 0);
    ShowWindow(window.main, SW_SHOWNOACTIVATE);
    UpdateWindow(window.main);
    for (HWND w : {window.main, window.group, window.push, window.label}) {
        ValidateRect(w, nullptr);
    }
    dpiChanges = 0;
    RECT suggested{60, 50, 60 + window.Scaled(500), 50 + window.Scaled(330)};
    SendMessageA(window.main, WM_DPICHANGED, MAKEWPARAM(window.dpi * 2, window.dpi * 2),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(dpiChanges, 1);
    RECT now;
    GetWindowRect(window.main, &now);
    EXPECT_EQ(now.right - now.left, suggested.right - suggested.left);
    for (HWND w : {window.main, window.group, window.push, window.label}) {
        RECT update{};
        EXPECT_TRUE(GetUpdateRect(w, &update, FALSE)) << "nothing left to paint again";
    }
}

}  // namespace
}  // namespace dorvane::skin
