// The end-to-end tests' handler of the tencent scheme, registered in the
// prefix as `"this.exe" --url-handler LOG "%1"`: appends the link it was given
// to LOG. A windowless GUI program, as a real handler is: a console program
// gets a console of its own under Wine, which takes the keyboard from the
// window that handed the link over.
#include <windows.h>

#include <cstdio>
#include <cstring>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc != 4 || std::strcmp(__argv[1], "--url-handler") != 0) return 2;
    FILE* log = std::fopen(__argv[2], "ab");
    if (log == nullptr) return 1;
    std::fprintf(log, "%s\n", __argv[3]);
    std::fclose(log);
    return 0;
}
