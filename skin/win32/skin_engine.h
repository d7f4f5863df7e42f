/* Our skin engine for Windows, SkinH_EL.dll (PE32, i386): the same skin file
 * as the Linux engine (layout in ../format/skin_format.h), its look
 * (../format/skin_look.h) painted onto the calling thread's windows with GDI. Exports, undecorated,
 * with the standard Windows calling convention (the callee removes the arguments):
 *
 *   int SkinH_AttachEx(const char* skinFile, const char* password);
 *   int SkinH_Detach(void);
 *
 * SkinH_AttachEx reads the skin whole (a null password counts as empty), and
 * only then subclasses the thread's captioned top-level windows and dialogs
 * and the BUTTON and STATIC controls inside them, and hooks the thread's
 * window creation so that windows made later (message boxes too) are
 * skinned as well. Attaching again on the same thread swaps the skin.
 * It returns 0 when the skin was attached; any other result (SkinH_Result,
 * in ../format/skin_call.h, shared with the Linux engine) means nothing was
 * installed and a skin attached earlier stays as it was.
 *
 * SkinH_Detach removes the skin from every window, the hook and every GDI
 * object of the engine, and repaints the windows plain. It returns 0 when a
 * skin was attached, 1 when there was none. Unloading the library does the
 * same. A window whose procedure someone else has replaced after ours cannot
 * be given back its own: the library then stays loaded (pinned) and passes
 * that window's messages on unchanged, so nothing points into freed code.
 *
 * The skin holds no font: text is drawn in each control's own font.
 */
#ifndef DORVANE_SKIN_ENGINE_H
#define DORVANE_SKIN_ENGINE_H

#include "skin_call.h" /* enum SkinH_Result */

extern "C" {
int __stdcall SkinH_AttachEx(const char* skinFile, const char* password);
int __stdcall SkinH_Detach(void);
}

#endif
