/* Our skin engine, SkinH_EL.dll: one export that reads a skin file and
 * restyles the running QApplication. Does not provide: detaching, per-window
 * skins, or any of the other calls a skin library may have; the program
 * calls this one function once.
 *
 *   int SkinH_AttachEx(const char* skinFile, const char* password);
 *
 * Both arguments are zero-terminated GBK texts. skinFile is a Windows-style
 * path (C:\WINDOWS\system32\drivers\kiss.she), mapped onto this machine as
 * the program's own file adapter maps it. A null password counts as empty.
 * Call it on the application's thread, after the QApplication exists. It
 * returns 0 when the skin was attached; any other result (SkinH_Result, in
 * format/skin_call.h, shared with the Windows engine) means the application
 * was left exactly as it was.
 *
 * The skin's look is drawn by a style of the engine's own (a QProxyStyle over
 * the base style) from the skin file's look, with the theme's palette and the
 * window tile drawn from the look's recipe; the engine sets no style sheet.
 * After the library is unloaded, nothing the application holds points into
 * it: every text handed to Qt is a heap copy, the engine adds no event
 * filters, connections or timers, and unloading it replaces its style with a
 * plain copy of the base style (the palette stays), which first takes back
 * what the style changed on widgets.
 *
 * The skin file's layout is in format/skin_format.h; what the look section
 * holds, in format/look_layout.h.
 */
#ifndef DORVANE_SKINH_EL_H
#define DORVANE_SKINH_EL_H

#include "format/skin_call.h" /* enum SkinH_Result */

extern "C" __attribute__((visibility("default"))) int SkinH_AttachEx(const char* skinFile,
                                                                     const char* password);

#endif
