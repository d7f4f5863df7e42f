// The web engine's shared state on this machine, in the places the start-up
// sequence gives it: the start flags (before QApplication), the program's one
// persistent profile with the limits every page of the program runs under,
// the register of the panes' views, bring-up and shut-down. Does not provide:
// anything of a single pane or page (qt_browser_pane, program_web_page).
#pragma once

class QUrl;
class QWebEngineProfile;
class QWebEngineView;

namespace dorvane {

// Must run before QApplication exists: the attributes and Chromium flags the
// engine needs. The sandbox always stays on: the program never runs as root.
void PrepareWebEngineBeforeApplication();

// The program's one persistent, named web profile (cookies kept between runs),
// for every page of the program, the windows pages open included. Made on
// first use; released by ShutdownWebEngine.
QWebEngineProfile* ProgramWebProfile();

// A pane's view, released by ShutdownWebEngine before the profile if the
// pane still holds it then.
void RegisterPaneView(QWebEngineView* view);

// Whether the engine shows the address itself; one of any other scheme
// (tencent:, mailto:) it can only hand on to another program.
bool EngineShows(const QUrl& url);

// Bring-up and shut-down of the engine's shared state. Shut-down closes any
// windows pages opened, releases the panes' views, then the profile.
void InitialiseWebEngine();
void ShutdownWebEngine();

}  // namespace dorvane
