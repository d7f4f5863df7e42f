// Start → close cycles of the real program under Wine with its skin on: its
// own classes write SkinH_EL.dll into the run directory, load it through the
// Win32 library loader and attach it to the real main window and controls;
// then the end clean-up frees the library and shuts OLE down, after Esc (the
// window is gone by then) or in the fatal stop (the window is still there).
// The moment the library is freed, no window left on the thread may have its
// procedure inside the freed image; then every window is repainted, the
// queue is emptied and a window the skin would have taken is made, which
// would run into the freed code through a leftover subclass, timer or hook.
//
// The fatal stop ends its process, so it runs in a child: this program with
// --fatal-stop FOLDER, whose exit status says whether all was well.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/application.h"
#include "payloads/carried_files.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_library_loader.h"
#include "platform/win32/win32_process.h"
#include "platform/win32/win32_window.h"

namespace dorvane {
namespace {

struct Image {
    std::uintptr_t base = 0, end = 0;
    bool Holds(LONG_PTR address) const {
        const auto at = static_cast<std::uintptr_t>(address);
        return at >= base && at < end;
    }
};

Image ImageOf(HMODULE module) {
    const auto base = reinterpret_cast<std::uintptr_t>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return {base, base + nt->OptionalHeader.SizeOfImage};
}

bool StillMapped(const Image& image) {
    HMODULE module;
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCSTR>(image.base), &module) != FALSE;
}

LONG_PTR ProcOf(HWND window) {
    return IsWindowUnicode(window) ? GetWindowLongPtrW(window, GWLP_WNDPROC)
                                   : GetWindowLongPtrA(window, GWLP_WNDPROC);
}

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// Every window of this thread: the top-level ones, the message-only ones
// (OLE's among them) and all their descendants.
std::vector<HWND> ThreadWindows() {
    std::vector<HWND> roots, all;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&roots));
    for (HWND window = nullptr;
         (window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) != nullptr;) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
            roots.push_back(window);
        }
    }
    for (HWND root : roots) {
        all.push_back(root);
        EnumChildWindows(root, Collect, reinterpret_cast<LPARAM>(&all));
    }
    return all;
}

std::string Describe(HWND window) {
    char name[128] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Windows whose procedure lies in the image, by class name.
std::vector<std::string> PointingInto(const Image& image) {
    std::vector<std::string> found;
    for (HWND window : ThreadWindows()) {
        if (image.Holds(ProcOf(window))) found.push_back(Describe(window));
    }
    return found;
}

void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    MSG message;
    while (GetTickCount() - start < milliseconds) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

// What went wrong, for the test or the child's exit status.
std::vector<std::string> problems;
int librariesFreed = 0;

void Problem(std::string what) {
    std::printf("%s\n", what.c_str());
    std::fflush(stdout);
    problems.push_back(std::move(what));
}

// Repaints everything on the thread and makes a captioned window with a
// button, as the skin would take them: a leftover subclass, class
// procedure, timer or creation hook of the freed library would run now.
void PaintEverything() {
    for (HWND window : ThreadWindows()) {
        if (IsWindow(window)) {
            RedrawWindow(window, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
    }
    HWND top = CreateWindowExA(0, "STATIC", "after unloading", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                               0, 200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND button = CreateWindowExA(0, "BUTTON", "plain", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10,
                                  10, 80, 24, top, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (top == nullptr || button == nullptr) Problem("no window could be made after unloading");
    UpdateWindow(top);
    PumpFor(300);
    DestroyWindow(top);
}

// The program's process in a run directory of its own; its fatal stop's
// last step, which must not return, ends the child with the verdict.
class TestProcess : public Win32Process {
  public:
    explicit TestProcess(std::string executable) : executable_(std::move(executable)) {}
    std::optional<std::string> ExecutablePath() override { return executable_; }
    [[noreturn]] void ExitProcess(int code) override {
        if (code != -1) Problem("the fatal stop ended with " + std::to_string(code));
        if (librariesFreed != 1) Problem(std::to_string(librariesFreed) + " libraries freed");
        PaintEverything();  // after OLE's shutdown too
        ::ExitProcess(problems.empty() ? 0 : 1);
    }

  private:
    std::string executable_;
};

// The program's loader, which looks at the thread's windows right after each
// library it loaded is freed.
class WatchingLoader : public Win32LibraryLoader {
  public:
    LibraryHandle Load(std::string_view name) override {
        LibraryHandle library = Win32LibraryLoader::Load(name);
        if (library != nullptr) images_[library] = ImageOf(static_cast<HMODULE>(library));
        return library;
    }
    void Unload(LibraryHandle library) override {
        const Image image = images_.at(library);
        std::string windowsLeft;  // each class once
        for (HWND window : ThreadWindows()) {
            const std::string name = Describe(window);
            if (windowsLeft.find(" " + name + ",") == std::string::npos) {
                windowsLeft.append(" ").append(name).append(",");
            }
        }
        Win32LibraryLoader::Unload(library);
        ++librariesFreed;
        std::printf("freed while these windows were left:%s\n", windowsLeft.c_str());
        if (StillMapped(image)) Problem("the library stayed loaded");
        const std::vector<std::string> left = PointingInto(image);
        for (const std::string& name : left) Problem("a " + name + " window runs the freed code");
        if (left.empty()) PaintEverything();
    }

  private:
    std::map<LibraryHandle, Image> images_;
};

// Once the window shows, the run's end comes from a timer in its loop; whether
// the window wore the skin then is noted first.
bool skinnedWhenShown = false;
std::function<void(HWND window)> atShow;

void CALLBACK Shown(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    HWND window = FindWindowA("DorvaneMainWindow", nullptr);
    if (window == nullptr) return;
    HMODULE skin = GetModuleHandleA("SkinH_EL.dll");
    skinnedWhenShown = skin != nullptr && ImageOf(skin).Holds(ProcOf(window));
    atShow(window);
}

BOOL CALLBACK DismissBox(HWND window, LPARAM) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::strcmp(name, "#32770") == 0) PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void CALLBACK DismissErrorBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), DismissBox, 0);
}

std::string TemporaryFolder() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    const std::string folder =
        std::string(base) + "dorvane-unload-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

void RemoveFolder(const std::string& folder) {
    DeleteFileA((folder + "\\SkinH_EL.dll").c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST(SkinUnload, EscAndTheEndCleanUpLeaveNothingRunningTheFreedLibrary) {
    const std::string folder = TemporaryFolder();
    TestProcess process(folder + "\\dorvane.exe");
    Win32FileSystem files;
    Win32Window window;
    WatchingLoader libraries;
    atShow = [](HWND window) {
        HWND focus = GetFocus();
        PostMessageA(focus != nullptr ? focus : window, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    };
    ASSERT_NE(SetTimer(nullptr, 0, 3000, Shown), 0u);
    int status;
    {
        Application program({process, files, window, libraries}, TheCarriedFiles());
        status = program.StartSequence();
    }
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(skinnedWhenShown) << "the main window did not wear the skin";
    EXPECT_EQ(librariesFreed, 1);
    PaintEverything();  // after OLE's shutdown too
    EXPECT_EQ(problems, std::vector<std::string>{});
    RemoveFolder(folder);
}

TEST(SkinUnload, TheFatalStopFreesTheLibraryUnderTheLiveWindowSafely) {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string folder = TemporaryFolder();
    std::string command;
    command.append("\"").append(self).append("\" --fatal-stop \"").append(folder).append("\"");
    STARTUPINFOA start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &start, &child));
    const DWORD waited = WaitForSingleObject(child.hProcess, 90000);
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    if (waited != WAIT_OBJECT_0) TerminateProcess(child.hProcess, 2);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    ASSERT_EQ(waited, WAIT_OBJECT_0) << "the fatal stop did not end its process";
    EXPECT_EQ(status, 0u) << "the child's lines above say what was wrong";
    RemoveFolder(folder);
}

// The child: the program stops fatally while its window shows, as it does
// when memory runs out in the loop; the error box is dismissed as a user would.
int RunFatalStop(const std::string& folder) {
    TestProcess process(folder + "\\dorvane.exe");
    Win32FileSystem files;
    Win32Window window;
    WatchingLoader libraries;
    Application program({process, files, window, libraries}, TheCarriedFiles());
    atShow = [&program](HWND) {
        if (!skinnedWhenShown) Problem("the main window did not wear the skin");
        SetTimer(nullptr, 0, 500, DismissErrorBox);
        program.RuntimeError("test stop");
    };
    SetTimer(nullptr, 0, 3000, Shown);
    program.StartSequence();
    Problem("the program ended without its fatal stop");
    return 1;
}

}  // namespace
}  // namespace dorvane

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--fatal-stop") == 0) {
        return dorvane::RunFatalStop(argv[2]);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
