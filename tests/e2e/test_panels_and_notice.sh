#!/usr/bin/env bash
# The type buttons switch the thumbnail column by real clicks: 按钮4 puts
# 恶搞's pictures where 意境1's were and 按钮1 brings 意境1's back, pixel for
# pixel; 按钮6 shows the notice box "非诚勿扰", which closes with its button
# and leaves the window and its panel as they were; Esc then closes the window.
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
prepare_run "$@"
start_xvfb
start_program

# inside 图片框5's border (664,264, 72 x 136), and the type buttons in 分组框2 (656,0)
box5=70x134+665+265
press_button() { press_at $((656 + $1 + 48)) $(($2 + 12)); }

capture_when_drawn "$WINDOW" "$WORK/first.png" "$box5" 30 || fail "图片框5 was never drawn"
first=$(region_signature "$WINDOW" "$box5")

press_button 8 64 # 按钮4
wait_for_region_change "$WINDOW" "$box5" "$first" 10 || fail "按钮4 did not change the picture at 图片框5's place"
capture_when_drawn "$WINDOW" "$WORK/prank.png" "$box5" 10 || fail "恶搞's picture never settled"
prank=$(region_signature "$WINDOW" "$box5")

notice_shows() { [ -n "$(window_titled "$APP_PID" 非诚勿扰)" ]; }
notice_gone() { ! notice_shows; }
press_button 216 64 # 按钮6
wait_until 20 notice_shows || fail "按钮6 showed no box titled 非诚勿扰"
import -window root "$WORK/notice.png"
xdotool windowfocus --sync "$(window_titled "$APP_PID" 非诚勿扰)" 2>/dev/null || true
xdotool key Return
wait_until 20 notice_gone || fail "the notice box did not close with its button"
kill -0 "$APP_PID" 2>/dev/null || fail "closing the notice ended the program"
[ "$(region_signature "$WINDOW" "$box5")" = "$prank" ] || fail "the notice changed the panel"

shows_first() { [ "$(region_signature "$WINDOW" "$box5")" = "$first" ]; }
press_button 8 24 # 按钮1
wait_until 10 shows_first || fail "按钮1 did not bring back the picture 图片框5 showed at start"

xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool key Escape
wait_for_exit 30
expect_exit_status 0 "after Esc"
echo "panels and notice: ok"
