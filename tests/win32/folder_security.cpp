// Prints a file's or folder's owner and access list as the system's
// security descriptor text (SDDL), e.g. "O:BAD:PAI(A;OICI;FA;;;SY)...", or
// first sets the access list from such a text:
//   folder_security.exe PATH [SDDL]
// Exits 1 when they cannot be read or set. The installer's test reads the
// install folder's permissions back with it (Wine's icacls is a stub), and
// gives a parent folder the access list of a Windows data drive's root.
#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

#include <cstdio>

namespace {

// The access list of `sddl` on `path`, protected from the parent's as the text says.
bool SetAccessList(const wchar_t* path, const wchar_t* sddl) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                              nullptr)) {
        return false;
    }
    BOOL present = FALSE, defaulted = FALSE;
    PACL list = nullptr;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    bool set = GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted) && present &&
               GetSecurityDescriptorControl(descriptor, &control, &revision);
    if (set) {
        const SECURITY_INFORMATION what =
            DACL_SECURITY_INFORMATION |
            ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                           : UNPROTECTED_DACL_SECURITY_INFORMATION);
        set = SetNamedSecurityInfoW(const_cast<wchar_t*>(path), SE_FILE_OBJECT, what, nullptr,
                                    nullptr, list, nullptr) == ERROR_SUCCESS;
    }
    LocalFree(descriptor);
    return set;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: folder_security.exe PATH [SDDL]\n", stderr);
        return 2;
    }
    if (argc == 3 && !SetAccessList(argv[1], argv[2])) {
        std::fputs("cannot set the access list\n", stderr);
        return 1;
    }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const SECURITY_INFORMATION wanted = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    if (GetNamedSecurityInfoW(argv[1], SE_FILE_OBJECT, wanted, nullptr, nullptr, nullptr, nullptr,
                              &descriptor) != ERROR_SUCCESS) {
        std::fputs("cannot read the security descriptor\n", stderr);
        return 1;
    }
    wchar_t* text = nullptr;
    const BOOL converted = ConvertSecurityDescriptorToStringSecurityDescriptorW(
        descriptor, SDDL_REVISION_1, wanted, &text, nullptr);
    LocalFree(descriptor);
    if (!converted) {
        std::fputs("cannot convert the security descriptor\n", stderr);
        return 1;
    }
    std::printf("%ls\n", text);
    LocalFree(text);
    return 0;
}
