// The user's own presses on the program's web views, as the window system
// delivers them: a mouse button, or Enter or Space on the keyboard. A page's
// script makes none of these (its click() and timers never reach the
// application), so a press seen here just before a page leaves the site is the
// user's click, not the page's doing. Provides: watching, and taking the last
// press once. Does not provide: which element was pressed.
#pragma once

namespace dorvane {

// Starts watching, once per application; later calls do nothing.
void WatchUserPresses();

// True when a press came within the last moment (UserPressLifetimeMs) and
// was not taken yet; takes it, so one press lets one thing through.
bool TakeRecentUserPress();

// How long a press counts: the time the engine needs to turn it into a
// navigation on a busy machine, not the seconds a script's timer may wait.
inline constexpr int UserPressLifetimeMs = 2000;

}  // namespace dorvane
