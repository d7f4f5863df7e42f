#include "platform/win32/win32_process.h"

#include <ole2.h>
#include <windows.h>

#include <string>

namespace dorvane {

void Win32Process::InitialiseComponent() {
    OleInitialize(nullptr);
}

void Win32Process::ShutdownComponent() {
    OleUninitialize();
}

std::optional<std::string> Win32Process::ExecutablePath() {
    // The path as the system holds it, in UTF-16. One that fills the buffer
    // may have been cut: grow until it fits (the system's paths end well
    // before 64 KiB).
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        if (path.size() > 0x10000) return std::nullopt;
        path.resize(path.size() * 2);
    }
    // Then in the ANSI code page, as GetModuleFileNameA gives it; a character
    // that code page lacks would come out as "?" (or a look-alike), a path
    // that names no folder: none. UTF-8 as the code page spells everything.
    const UINT codePage = GetACP();
    const DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL lossy = FALSE;
    BOOL* lossyOut = codePage == CP_UTF8 ? nullptr : &lossy;
    const int wide = static_cast<int>(path.size());
    const int size =
        WideCharToMultiByte(codePage, flags, path.data(), wide, nullptr, 0, nullptr, lossyOut);
    if (size <= 0 || lossy) return std::nullopt;
    std::string ansi(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(codePage, flags, path.data(), wide, ansi.data(), size, nullptr,
                            lossyOut) != size ||
        lossy) {
        return std::nullopt;
    }
    return ansi;
}

LeadBytes Win32Process::PathLeadBytes() {
    LeadBytes lead;
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        if (IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(byte))) lead.set(byte);
    }
    return lead;
}

bool Win32Process::SetWorkingDirectory(std::string_view windowsPath) {
    const std::string path(windowsPath);
    if (path.find('\0') != std::string::npos) return false;
    return SetCurrentDirectoryA(path.c_str()) != FALSE;
}

void Win32Process::ShowErrorBox(std::string_view gbkText) {
    // no caption: the system's own ("Error", 错误 on a Chinese system)
    const std::string text(gbkText);
    MessageBoxA(nullptr, text.c_str(), nullptr, MB_OK | MB_ICONHAND);
}

void Win32Process::ExitProcess(int code) {
    ::ExitProcess(static_cast<UINT>(code));
}

}  // namespace dorvane
