// The planted-library test's control: a program that imports MSIMG32.DLL,
// as dorvane.exe once did. Started beside a planted msimg32.dll with Wine
// told to prefer native copies, it must load that copy, or the test could
// not tell a program that loads it from one that does not.
#include <windows.h>

int main() {
    // never reached with a real DC: the import alone is the point
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, 0};
    return AlphaBlend(nullptr, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, blend) ? 1 : 0;
}
