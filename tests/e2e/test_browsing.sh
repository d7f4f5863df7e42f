#!/usr/bin/env bash
# Real X input against the real web engine, all requests seen by a local proxy:
# the home page at start, a visible thumbnail's try-on page on a press, one
# navigation for a double click, the contact link handed to the scheme handler,
# a panel switch making another panel's boxes the ones that take presses, and
# Esc closing the window from inside a page.
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
prepare_run "$@"
start_xvfb
start_proxy
register_tencent_handler
start_program

site=http://show.qq.com
wait_for_line "$PROXY_LOG" "$site/" 60 || fail "home page not requested at start"

# 图片框1 (row 1, column 1 of 意境1) at 664,120 in the window, 72 x 136
press_at $((664 + 36)) $((120 + 68))
wait_for_line "$PROXY_LOG" "$site/p/f?t=13&i=1374781&u=1130062874" 30 || fail "图片框1 press not navigated"

# a double click on 图片框2 navigates once
press_at $((744 + 36)) $((120 + 68)) 1 2
wait_for_line "$PROXY_LOG" "$site/p/f?t=13&i=1374780&u=1130062874" 30 || fail "图片框2 double click not navigated"
sleep 2  # time for a second navigation, which must not come
count=$(grep -cxF "$site/p/f?t=13&i=1374780&u=1130062874" "$PROXY_LOG")
[ "$count" = 1 ] || fail "a double click navigated $count times"

# the right button does nothing: 图片框3
press_at $((824 + 36)) $((120 + 68)) 3
sleep 2  # time for a navigation, which must not come
grep -qF "i=1374784" "$PROXY_LOG" && fail "a right click navigated"

# 按钮4 shows 恶搞: the press at 图片框5's place now reaches 图片框41, once
# that place shows 图片框41's picture
box5=70x134+665+265
before=$(region_signature "$WINDOW" "$box5")
press_at $((664 + 48)) $((64 + 12))
wait_for_region_change "$WINDOW" "$box5" "$before" 30 || fail "按钮4 did not change the picture at 图片框5's place"
press_at $((664 + 36)) $((264 + 68))
wait_for_line "$PROXY_LOG" "$site/p/f?t=13&i=1122547&u=2046183357" 30 || fail "图片框41 press not navigated"
grep -qF "i=1374782" "$PROXY_LOG" && fail "the hidden 图片框5 took the press"

# the contact button 超级按钮1 at 832,592, 96 x 24; the program keeps the
# keyboard after the hand-over (the handler shows no window)
press_at $((832 + 48)) $((592 + 12))
wait_for_line "$HANDLER_LOG" "tencent://message/?uin=2839475610" 30 || fail "contact link not handed to the handler"
grep -q tencent "$PROXY_LOG" && fail "the contact link went to the network"

# Esc from inside the focused main pane (超文本浏览框1, 632 x 600 at 16,16)
# still closes the window: the page never keeps it
press_at $((16 + 316)) $((16 + 300))
sleep 1  # time for the focus to reach the page
xdotool key Escape
wait_for_exit 30
expect_exit_status 0
# what the run asked for, kept in the test's log
echo "--- requests the proxy saw:"
cat "$PROXY_LOG"
echo "--- links the tencent handler was given:"
cat "$HANDLER_LOG"
echo "browsing: ok"
