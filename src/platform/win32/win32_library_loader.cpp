// Once SetDefaultDllDirectories is on, every LoadLibrary by name searches
// the default folders and nothing else; no flag of LoadLibraryEx gives the
// standard search back (Wine's LdrGetDllPath, like Windows', adds the default
// folders to any call that names none). So the bare name's standard search
// is walked here, folder by folder in the system's order, each candidate
// loaded by its full path. What LoadLibrary would have found first without
// looking at a folder, a library of that name already loaded, comes first.
#include "platform/win32/win32_library_loader.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dorvane {
namespace {

// A text in the ANSI code page (the …A functions' texts) as UTF-16.
std::wstring Wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        wide.data(), size);
    return wide;
}

// What a Get…Directory-style call writes into a buffer it asks the size of.
template <typename Call>
std::wstring Asked(Call call) {
    std::wstring text(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD length = call(text.data(), static_cast<DWORD>(text.size()));
        if (length == 0) return {};
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(length + 1);
    }
    return {};
}

std::wstring ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
               path.size() &&
           path.size() < 0x10000) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    return path.substr(0, path.find_last_of(L'\\'));
}

// The standard search order for a library by name, safe DLL search mode on
// (the system's default): with a folder set by SetDllDirectory, that folder
// takes the current folder's place after the program's.
std::vector<std::wstring> StandardSearchFolders() {
    const std::wstring windows =
        Asked([](wchar_t* buffer, DWORD size) { return GetWindowsDirectoryW(buffer, size); });
    const std::wstring dllDirectory =
        Asked([](wchar_t* buffer, DWORD size) { return GetDllDirectoryW(size, buffer); });
    std::vector<std::wstring> folders{ProgramFolder()};
    if (!dllDirectory.empty()) folders.push_back(dllDirectory);
    folders.push_back(
        Asked([](wchar_t* buffer, DWORD size) { return GetSystemDirectoryW(buffer, size); }));
    if (!windows.empty()) folders.push_back(windows + L"\\System");
    folders.push_back(windows);
    if (dllDirectory.empty()) {
        folders.push_back(
            Asked([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); }));
    }
    std::wstring path = Asked(
        [](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(L"PATH", buffer, size); });
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t end = std::min(path.find(L';', at), path.size());
        if (end > at) folders.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return folders;
}

HMODULE LoadByName(const std::wstring& name) {
    if (HMODULE loaded = GetModuleHandleW(name.c_str())) {
        std::wstring path(MAX_PATH, L'\0');
        const DWORD length = GetModuleFileNameW(loaded, path.data(), MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            path.resize(length);
            return LoadLibraryW(path.c_str());  // one more reference, as LoadLibrary gives
        }
    }
    for (std::wstring folder : StandardSearchFolders()) {
        if (folder.empty()) continue;
        if (folder.back() != L'\\') folder.push_back(L'\\');
        const std::wstring candidate = folder + name;
        const DWORD attributes = GetFileAttributesW(candidate.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            continue;
        }
        // a file there that does not load (another machine's, damaged): on
        if (HMODULE library = LoadLibraryW(candidate.c_str())) return library;
    }
    return nullptr;
}

}  // namespace

void UseSafeLibrarySearch() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

LibraryHandle Win32LibraryLoader::Load(std::string_view gbkPathOrName) {
    const std::string name(gbkPathOrName);
    if (name.empty() || name.find('\0') != std::string::npos) return nullptr;
    // Looked for in the wide text: a GBK character's second byte can be 0x5C.
    const std::wstring wide = Wide(name);
    if (wide.empty()) return nullptr;
    if (wide.find_first_of(L"\\/") != std::wstring::npos) return LoadLibraryA(name.c_str());
    return LoadByName(wide);
}

void* Win32LibraryLoader::Symbol(LibraryHandle library, const char* name) {
    if (library == nullptr || name == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void Win32LibraryLoader::Unload(LibraryHandle library) {
    if (library != nullptr) FreeLibrary(static_cast<HMODULE>(library));
}

}  // namespace dorvane
