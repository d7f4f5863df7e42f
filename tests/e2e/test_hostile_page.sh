#!/usr/bin/env bash
# A hostile page served as the site's home page (hostile_page.html) tries,
# with no click, every way to hand a link to another program (location, an
# iframe, window.open, a script's click(), a form, a refresh), to open
# windows (on load, from a timer, 1 x 1 off screen) and to take the main
# frame to another site (location, a script's click(), a form, a refresh,
# window.open). The desktop has handlers for its scheme and for http and
# https (the default browser), each logging what it gets. Nothing is
# launched, the proxy sees no request for another site, the program has one
# window. Then real clicks: a link to another program asks first, "no" (the
# default) launches nothing, "yes" does; a link to another site goes to the
# default browser; a click's 1 x 1 window off screen opens inside the screen,
# titled by its host; a timer long after a click leaves nothing; a loop of
# alerts can be stopped. The contact button and a thumbnail still work.
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
prepare_run "$@"
start_xvfb
start_proxy 170 "$(dirname "$0")/hostile_page.html"
register_tencent_handler
SCHEME_LOG=$WORK/foo.log BROWSER_LOG=$WORK/browser.log
register_scheme_handler foo "$SCHEME_LOG"
register_scheme_handler browser "$BROWSER_LOG" http https
start_program

site=http://show.qq.com
wait_for_line "$PROXY_LOG" "$site/" 60 || fail "home page not requested at start"
wait_until 60 grep -q "^$site/rows-done" "$PROXY_LOG" || fail "the page's rows did not run to their end"
sleep 2 # time for a late launch or window, which must not come

# launched, whatever it got: a line in a handler's log
launched() { cat "$SCHEME_LOG" "$BROWSER_LOG" "$HANDLER_LOG" 2>/dev/null; }
# requests for any host but the site's
foreign_requests() { grep -v "^$site/" "$PROXY_LOG" || true; }
# the program's top-level windows that show, but the main one
other_windows() {
  local window
  for window in $(visible_windows "$APP_PID"); do
    [ "$window" = "$WINDOW" ] && continue
    # a child window of the main one (the web view's) is not a window of its own
    xwininfo -id "$window" -children 2>/dev/null | grep -q "Parent window id: .*(the root window)" &&
      echo "$window"
  done
  return 0
}

[ -z "$(launched)" ] || fail "launched with no click: $(launched)"
[ -z "$(foreign_requests)" ] || fail "requests for another site with no click: $(foreign_requests)"
[ -z "$(other_windows)" ] || fail "windows opened with no click: $(other_windows)"
echo "no click: nothing launched, no other site, one window"

# the places of hostile_page.html, in the main pane (超文本浏览框1, at 16,16)
click_row() { press_at $((16 + 20 + 140)) $((16 + $1 + 20)); }

# a link to another program: a question, "no" the default
question_shows() { [ -n "$(window_titled "$APP_PID" 用其他程序打开)" ]; }
for answer in Return y; do
  click_row 20
  wait_until 30 question_shows || fail "no question before handing on a link"
  xdotool windowfocus --sync "$(window_titled "$APP_PID" 用其他程序打开)" key "$answer"
  wait_until 10 eval '! question_shows' || fail "the question stayed after $answer"
  sleep 1 # time for a launch
  case $answer in
    Return) [ -z "$(launched)" ] || fail "launched after the default answer: $(launched)" ;;
    y) wait_for_line "$SCHEME_LOG" foo://clicked 10 || fail "not launched after yes" ;;
  esac
done
echo "a click on a link to another program asks; only yes hands it on"

# a link to another site: the default browser
click_row 80
wait_for_line "$BROWSER_LOG" http://elsewhere.example/clicked 30 || fail "another site not given to the browser"
[ -z "$(foreign_requests)" ] || fail "another site loaded in the program: $(foreign_requests)"
echo "a click on a link to another site goes to the default browser"

# a click's window, asked 1 x 1 off screen
click_row 140
wait_until 30 eval '[ -n "$(other_windows)" ]' || fail "a click's window did not open"
popup=$(other_windows)
wait_until 30 eval '[ "$(xdotool getwindowname "$popup")" = "show.qq.com - QQ Show" ]' ||
  fail "the window is titled '$(xdotool getwindowname "$popup")'"
# (not eval'd: its WINDOW= would replace the main window's)
geometry=$(xdotool getwindowgeometry --shell "$popup")
for name in X Y WIDTH HEIGHT; do printf -v "$name" %s "$(sed -n "s/^$name=//p" <<<"$geometry")"; done
((X >= 0 && Y >= 0 && X + WIDTH <= 1280 && Y + HEIGHT <= 800 && WIDTH >= 240 && HEIGHT >= 160)) ||
  fail "the window is ${WIDTH}x$HEIGHT at $X,$Y"
echo "a click's window: ${WIDTH}x$HEIGHT at $X,$Y, titled $(xdotool getwindowname "$popup")"

# a timer 5 s after a click takes the main frame nowhere
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
click_row 200
sleep 7
[ "$(launched | grep -c elsewhere)" = 1 ] || fail "a timer after a click reached the browser: $(launched)"
[ -z "$(foreign_requests)" ] || fail "a timer after a click left the site: $(foreign_requests)"
echo "a timer long after a click: nothing"

# alerts in a loop: the second box offers to stop them
click_row 260
for box in 1 2; do
  wait_until 30 eval '[ -n "$(window_titled "$APP_PID" "show.qq.com 显示")" ]' || fail "no alert box $box"
  dialog=$(window_titled "$APP_PID" "show.qq.com 显示")
  xdotool windowfocus --sync "$dialog"
  # on the second: back from OK to the check box, tick it
  [ "$box" = 2 ] && xdotool key shift+Tab space
  [ "$box" = 1 ] && import -window root "$WORK/alert.png"
  xdotool key Return
  wait_until 10 eval '[ "$(window_titled "$APP_PID" "show.qq.com 显示")" != "$dialog" ]' || fail "box $box stayed"
done
wait_until 30 grep -q "^$site/alerts-over" "$PROXY_LOG" || fail "the loop of alerts went on"
echo "a loop of alerts: stopped from its second box"

# what the user does still works: a thumbnail (图片框1), the contact button
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
press_at $((664 + 36)) $((120 + 68))
wait_for_line "$PROXY_LOG" "$site/p/f?t=13&i=1374781&u=1130062874" 30 || fail "图片框1 press not navigated"
press_at $((832 + 48)) $((592 + 12))
wait_for_line "$HANDLER_LOG" "tencent://message/?uin=2839475610" 30 || fail "contact link not handed to the handler"

close_with_escape "$WINDOW" "$APP_PID" 30 || fail "the program did not end after Esc"
expect_exit_status 0
echo "--- launched:"
launched
echo "hostile page: ok"
