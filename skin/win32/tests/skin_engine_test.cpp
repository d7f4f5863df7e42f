// The Windows skin engine as the program meets it: SkinH_EL.dll loaded with
// LoadLibraryA, SkinH_AttachEx looked up by its undecorated name, attached
// to a window with the controls the program uses (push buttons, a group box
// that is a parent, a word-wrapped label, and a check box the engine leaves
// to the system), then unloaded. Pixels are read back through WM_PRINTCLIENT
// into a memory DC, so the checks do not depend on the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_support.h"
#include "heart_tile.h"
#include "skin_reader.h"
#include "tests/theme_edits.h"

namespace dorvane::skin {
namespace {

std::string WriteTemporary(const char* name, const std::vector<std::uint8_t>& bytes) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

// The look the engine should paint, read here with the same reader.
struct Expected {
    Look look;
    std::vector<std::uint32_t> tile;
    Expected() {
        look = ReadSkinFile(ReadBytes(SkinPath), "").theme.look;
        tile = DrawTile(look.tile, look.tile.side);
    }
    // The window tile's pixel at a point of the top-level client area.
    std::uint32_t TileAt(int x, int y) const {
        const int side = look.tile.side;
        return Over(tile[static_cast<std::size_t>(y % side) * side + x % side], look.window);
    }
};

const Expected& Skin() {
    static const Expected expected;
    return expected;
}

COLORREF Ref(std::uint32_t argb) {
    return RGB(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
}

bool Near(COLORREF a, COLORREF b, int tolerance = 3) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Like the program: the label's text is red, on the button-face colour.
    if (message == WM_CTLCOLORSTATIC && GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == 4) {
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

struct Control {
    const char* name;
    HWND window;
};

// A window like the program's: ANSI, captioned, with the system's controls.
class TestWindow {
  public:
    TestWindow() {
        main = TestTopLevel("DorvaneSkinTest", TestWindowProc, 440, 300);
        group = Child(main, "BUTTON", "Group", BS_GROUPBOX, 10, 10, 200, 150, 1);
        inside = Child(group, "BUTTON", "Inside\nthe group", BS_PUSHBUTTON | BS_MULTILINE, 20, 40,
                       96, 40, 2);
        push = Child(main, "BUTTON", "Push", BS_PUSHBUTTON, 230, 20, 120, 32, 3);
        label = Child(main, "STATIC", "A label whose text wraps over two lines", SS_LEFT, 230, 70,
                      150, 60, 4);
        check = Child(main, "BUTTON", "Check", BS_AUTOCHECKBOX, 230, 140, 150, 20, 5);
    }
    ~TestWindow() { DestroyWindow(main); }

    std::vector<Control> All() const {
        return {{"main", main}, {"group", group}, {"inside", inside},
                {"push", push}, {"label", label}, {"check", check}};
    }

    HWND main, group, inside, push, label, check;

  private:
    static HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int x, int y,
                      int w, int h, int id) {
        HWND child = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h,
                                     parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     GetModuleHandleA(nullptr), nullptr);
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     0);
        return child;
    }
};

// The process's GDI objects. Wine answers GetGuiResources with 0 (not
// implemented); its handle table also takes a handle's bare index, so there
// the live objects are counted by asking each index's type.
DWORD GdiObjects() {
    if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
        return counted;
    }
    DWORD live = 0;
    for (std::uintptr_t index = 1; index < 0x10000; ++index) {
        live += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    }
    return live;
}

LONG_PTR ProcOf(HWND window) {
    return IsWindowUnicode(window) ? GetWindowLongPtrW(window, GWLP_WNDPROC)
                                   : GetWindowLongPtrA(window, GWLP_WNDPROC);
}

bool PointsInto(LONG_PTR address, HMODULE module) {
    const auto base = reinterpret_cast<std::uintptr_t>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const auto at = static_cast<std::uintptr_t>(address);
    return at >= base && at < base + nt->OptionalHeader.SizeOfImage;
}

POINT InMain(const TestWindow& w, HWND control, int x, int y) {
    POINT p{x, y};
    MapWindowPoints(control, w.main, &p, 1);
    return p;
}

// A point of each painted control and the colour the skin gives it there.
struct PixelCase {
    const char* what;
    HWND window;
    int x, y;
    COLORREF skinned;
};

std::vector<PixelCase> PixelCases(const TestWindow& w) {
    const Expected& e = Skin();
    const Look& look = e.look;
    RECT push, group, label;
    GetClientRect(w.push, &push);
    GetClientRect(w.group, &group);
    GetClientRect(w.label, &label);
    // a box's fill over the tile; the group box's frame starts below its title's middle
    const auto face = [&](const Box& box, HWND window, int x, int y, const RECT& r) {
        const POINT p = InMain(w, window, x, y);
        const int top = &box == &look.groupBox ? look.groupFrameTop : 0;
        const std::uint32_t fill =
            box.fill.ColourAt((y - top + 0.5f) / static_cast<float>(r.bottom - top));
        return Ref(Over(fill, e.TileAt(p.x, p.y)));
    };
    return {
        {"window background", w.main, 5, 7, Ref(e.TileAt(5, 7))},
        {"window background far right", w.main, 420, 250, Ref(e.TileAt(420, 250))},
        {"push button face", w.push, push.right / 2, 4,
         face(look.button[0], w.push, push.right / 2, 4, push)},
        {"push button face low", w.push, 12, push.bottom - 4,
         face(look.button[0], w.push, 12, push.bottom - 4, push)},
        {"group box inside", w.group, group.right - 10, group.bottom - 10,
         face(look.groupBox, w.group, group.right - 10, group.bottom - 10, group)},
        {"label card", w.label, label.right - 4, label.bottom - 4,
         face(look.label, w.label, label.right - 4, label.bottom - 4, label)},
    };
}

class SkinEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const Control& c : window.All()) {
            Snapshot warm(c.window);  // objects the system makes on a first paint, made now
        }
        gdiBefore = GdiObjects();
        ASSERT_GT(gdiBefore, 0u) << "no way to count GDI objects here";
        for (const Control& c : window.All()) {
            original.push_back(ProcOf(c.window));
        }
        library = LoadLibraryA(LibraryPath.c_str());
        ASSERT_NE(library, nullptr) << LibraryPath;
        attach = reinterpret_cast<AttachFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "SkinH_AttachEx")));
        detach = reinterpret_cast<DetachFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "SkinH_Detach")));
        ASSERT_NE(attach, nullptr);
        ASSERT_NE(detach, nullptr);
    }
    void TearDown() override {
        if (library) FreeLibrary(library);
    }

    void ExpectPlain(const char* when) {
        SCOPED_TRACE(when);
        const auto all = window.All();
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(ProcOf(all[i].window), original[i]) << all[i].name;
        }
        for (const PixelCase& c : PixelCases(window)) {
            EXPECT_FALSE(Near(Snapshot(c.window).At(c.x, c.y), c.skinned, 0)) << c.what;
        }
    }

    TestWindow window;
    std::vector<LONG_PTR> original;
    DWORD gdiBefore = 0;
    HMODULE library = nullptr;
    AttachFunction attach = nullptr;
    DetachFunction detach = nullptr;
};

TEST_F(SkinEngine, LibraryIsTheCarriedSizeAndExportsUndecoratedNames) {
    EXPECT_EQ(ReadBytes(LibraryPath).size(), 88576u);
    EXPECT_EQ(GetProcAddress(library, "_SkinH_AttachEx@8"), nullptr);
    EXPECT_EQ(GetProcAddress(library, "SkinH_AttachEx@8"), nullptr);
}

TEST_F(SkinEngine, AttachSkinsEveryControlItPaintsAndUnloadingTakesItAllOff) {
    ExpectPlain("before attaching");
    ASSERT_EQ(attach(SkinPath.c_str(), ""), 0);

    for (const Control& c : window.All()) {
        EXPECT_TRUE(PointsInto(ProcOf(c.window), library)) << c.name;
    }
    for (const PixelCase& c : PixelCases(window)) {
        EXPECT_TRUE(Near(Snapshot(c.window).At(c.x, c.y), c.skinned))
            << c.what << ": " << std::hex << Snapshot(c.window).At(c.x, c.y) << " expected "
            << c.skinned;
    }

    // Unloading is what the program does at its end: nothing may stay behind.
    ASSERT_TRUE(FreeLibrary(library));
    library = nullptr;
    ExpectPlain("after unloading");
    RedrawWindow(window.main, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(GdiObjects(), gdiBefore);
}

// The colours a parent gives a control: the program's own stay, the skin's
// fill in where the program leaves the default.
TEST_F(SkinEngine, ProgramTextColoursStayAndTheRestTakeTheSkins) {
    ASSERT_EQ(attach(SkinPath.c_str(), nullptr), 0);
    const struct {
        const char* what;
        HWND control;
        COLORREF text;
    } cases[] = {
        {"the program's red label", window.label, RGB(255, 0, 0)},
        {"a check box the program leaves alone", window.check, Ref(Skin().look.windowText)},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    for (const auto& c : cases) {
        SetTextColor(dc, RGB(1, 2, 3));
        SendMessageA(window.main, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(c.control));
        EXPECT_EQ(GetTextColor(dc), c.text) << c.what;
    }
    DeleteDC(dc);
}

TEST_F(SkinEngine, WindowsCreatedLaterAreSkinnedAndReleasedToo) {
    ASSERT_EQ(attach(SkinPath.c_str(), ""), 0);
    TestWindow later;
    const LONG_PTR plainButton = GetClassLongPtrA(later.push, GCLP_WNDPROC);
    EXPECT_TRUE(PointsInto(ProcOf(later.main), library));
    EXPECT_TRUE(PointsInto(ProcOf(later.push), library));
    {
        TestWindow closed;  // the program's order: its window goes before the library
    }
    ASSERT_TRUE(FreeLibrary(library));
    library = nullptr;
    EXPECT_EQ(ProcOf(later.main), reinterpret_cast<LONG_PTR>(TestWindowProc));
    EXPECT_EQ(ProcOf(later.push), plainButton);
}

// A message box made on the skinned thread, seen from a timer while it is up.
struct BoxProbe {
    HMODULE library = nullptr;
    bool seen = false;
    bool box = false;
    int controls = 0;
    int skinnedControls = 0;
    COLORREF background = 0;
};
BoxProbe boxProbe;

BOOL CALLBACK CountSkinned(HWND control, LPARAM) {
    ++boxProbe.controls;
    boxProbe.skinnedControls += PointsInto(ProcOf(control), boxProbe.library);
    return TRUE;
}

void CALLBACK LookAtBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindWindowA("#32770", "Skin test box");
    if (!box) {
        return;
    }
    KillTimer(nullptr, timer);
    boxProbe.seen = true;
    boxProbe.box = PointsInto(ProcOf(box), boxProbe.library);
    EnumChildWindows(box, CountSkinned, 0);
    boxProbe.background = Snapshot(box).At(2, 2);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(SkinEngine, MessageBoxesOnTheSkinnedThreadWearItToo) {
    ASSERT_EQ(attach(SkinPath.c_str(), ""), 0);
    boxProbe = BoxProbe{library};
    SetTimer(nullptr, 0, 50, LookAtBox);
    MessageBoxA(nullptr, "A message on the skinned thread", "Skin test box", MB_OK);
    ASSERT_TRUE(boxProbe.seen);
    EXPECT_TRUE(boxProbe.box);
    EXPECT_GE(boxProbe.controls, 2) << "its text and its button";
    EXPECT_EQ(boxProbe.skinnedControls, boxProbe.controls);
    EXPECT_TRUE(Near(boxProbe.background, Ref(Skin().TileAt(2, 2))));
}

TEST_F(SkinEngine, DetachTakesItOffAndAttachingAgainPutsItBack) {
    EXPECT_EQ(detach(), 1) << "nothing attached yet";
    ASSERT_EQ(attach(SkinPath.c_str(), ""), 0);
    ASSERT_EQ(attach(SkinPath.c_str(), ""), 0) << "attaching again swaps the skin";
    EXPECT_EQ(detach(), 0);
    ExpectPlain("after detaching");
    EXPECT_EQ(detach(), 1);
    ASSERT_EQ(attach(SkinPath.c_str(), ""), 0);
    EXPECT_TRUE(PointsInto(ProcOf(window.push), library));
}

TEST_F(SkinEngine, AnotherThreadCannotAttachWhileOneHas) {
    ASSERT_EQ(attach(SkinPath.c_str(), ""), 0);
    struct Call {
        AttachFunction attach;
        const char* path;
        int result;
    } call{attach, SkinPath.c_str(), -1};
    struct Thread {
        static DWORD WINAPI Run(void* p) {
            auto* c = static_cast<Call*>(p);
            c->result = c->attach(c->path, "");
            return 0;
        }
    };
    HANDLE other = CreateThread(nullptr, 0, Thread::Run, &call, 0, nullptr);
    WaitForSingleObject(other, INFINITE);
    CloseHandle(other);
    EXPECT_EQ(call.result, 1);
}

// The theme source's GBK password: the carried theme's is empty, any ASCII
// text is its own GBK form.
std::optional<std::string> AsciiOnly(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    }
    return std::string(text);
}

// Catches an engine that keeps a colour of its own, or a generator that
// drops one: one colour changed in the theme source (the style sheet or the
// theme file), the skin file remade by the generator's own code, and the
// window paints the new colour where the carried skin paints the old.
TEST_F(SkinEngine, AColourChangedInTheThemeSourceReachesTheWindow) {
    const auto read = [](const char* name) {
        const std::vector<std::uint8_t> bytes =
            ReadBytes(WindowsPath(DORVANE_SKIN_THEME_DIR) + "\\" + name);
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string theme = read("theme.txt"), sheet = read("dorvane.qss");
    ASSERT_FALSE(theme.empty() || sheet.empty());
    // where each edit shows: the push button's top, in the middle; the tile
    RECT push;
    GetClientRect(window.push, &push);
    const struct {
        HWND control;
        int x, y;
    } places[] = {{window.push, push.right / 2, 0}, {window.main, 1, 1}};
    static_assert(std::size(places) == std::size(ThemeEdits));
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const ThemeEdit& edit = ThemeEdits[i];
        SCOPED_TRACE(edit.what);
        const MadeSkin made = MakeEditedSkin(theme, sheet, edit, AsciiOnly);
        ASSERT_TRUE(made.error.empty()) << made.error;
        const std::string path = WriteTemporary("edited.she", made.file);
        const auto colourAt = [&] {
            const std::uint32_t c = Snapshot(places[i].control).At(places[i].x, places[i].y);
            return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
        };
        ASSERT_EQ(attach(SkinPath.c_str(), ""), 0);
        EXPECT_EQ(colourAt(), edit.was) << "the carried skin";
        ASSERT_EQ(attach(path.c_str(), ""), 0) << "attaching again swaps the skin";
        EXPECT_EQ(colourAt(), edit.now) << "the edited skin";
        EXPECT_EQ(detach(), 0);
        DeleteFileA(path.c_str());
    }
}

// Each failure returns its value and installs nothing: no subclass, no hook
// (a window made afterwards stays plain), no GDI object.
TEST_F(SkinEngine, FailuresInstallNothing) {
    std::vector<std::uint8_t> skin = ReadBytes(SkinPath);
    ASSERT_EQ(skin.size(), 13192u);
    std::vector<std::uint8_t> corrupt = skin;
    for (std::size_t i = 200; i < 260; ++i) corrupt[i] ^= 0x5A;
    // zeros follow the stream: cut it in its middle
    std::size_t streamEnd = skin.size();
    while (streamEnd > 0 && skin[streamEnd - 1] == 0) --streamEnd;
    std::vector<std::uint8_t> truncated(skin.begin(), skin.begin() + streamEnd / 2);
    std::vector<std::uint8_t> notSkin = skin;
    notSkin[0] = 'X';
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string missing = std::string(folder) + "no such skin.she";
    const std::string corruptPath = WriteTemporary("corrupt.she", corrupt);
    const std::string truncatedPath = WriteTemporary("truncated.she", truncated);
    const std::string notSkinPath = WriteTemporary("not a skin.she", notSkin);
    const std::string emptyPath = WriteTemporary("empty.she", {});

    const struct {
        const char* what;
        const char* path;
        const char* password;
        int result;
    } cases[] = {
        {"null path", nullptr, "", 2},
        {"empty path", "", "", 2},
        {"missing file", missing.c_str(), "", 3},
        {"a folder", folder, "", 3},
        {"empty file", emptyPath.c_str(), "", 4},
        {"wrong magic", notSkinPath.c_str(), "", 4},
        {"stream cut short", truncatedPath.c_str(), "", 6},
        {"corrupt stream", corruptPath.c_str(), "", 6},
        {"wrong password", SkinPath.c_str(), "kiss", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int result = attach(c.path, c.password);
        if (c.result == 6) {
            EXPECT_TRUE(result == 6 || result == 7) << result;  // where the flip lands decides
        } else {
            EXPECT_EQ(result, c.result);
        }
        ExpectPlain(c.what);
        EXPECT_EQ(GdiObjects(), gdiBefore);
        TestWindow later;
        EXPECT_FALSE(PointsInto(ProcOf(later.main), library));
    }
    for (const std::string& path : {corruptPath, truncatedPath, notSkinPath, emptyPath}) {
        DeleteFileA(path.c_str());
    }
}

}  // namespace
}  // namespace dorvane::skin
