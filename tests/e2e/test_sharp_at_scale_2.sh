#!/usr/bin/env bash
# At display scales 1.5 and 2 the window is the scale-1 window drawn finer,
# not a blown-up copy: its client area is the scale-1 one scaled, the whole
# render is the same picture as the scale-1 render scaled up, 图片框1's
# border is whole on every side, and its thumbnail, drawn from the full-size
# picture, holds clearly more fine detail than the scale-1 thumbnail scaled
# up, while still being the same picture.
# The Linux edition is scaled by QT_SCALE_FACTOR; the Windows edition (a
# .exe, whose launcher is tests/wine/run.sh PREFIX ARCH, with a prefix of the
# test's own) by the prefix's LogPixels, 96 dpi to the scale (144, 192).
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
prepare_run "$@"
XVFB_SCREEN=2560x1600x24 start_xvfb
start_proxy

# 图片框1: panel 意境1 at (656, 104), the box at (8, 16) in it, 72 x 136
BOX_X=664 BOX_Y=120 BOX_W=72 BOX_H=136

# scaled LENGTH SCALE: the length at that scale, rounded half away from zero
scaled() { awk -v l="$1" -v s="$2" 'BEGIN { printf "%d", l * s + 0.5 }'; }

# shoot SCALE FILE: the window's client area at that scale into FILE; sets
# CLIENT_W and CLIENT_H
shoot() {
  local scale=$1 file=$2 dpi
  if [ "$WINDOWS_EDITION" = 1 ]; then
    dpi=$(scaled 96 "$scale")
    PROGRAM_COMMAND=(bash "$REPO_DIR/tests/win32/at_dpi.sh" "$dpi" "${PROGRAM_LAUNCHER[@]}" "$PROGRAM")
    start_program
  else
    QT_SCALE_FACTOR=$scale start_program
  fi
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  if [ "$WINDOWS_EDITION" = 1 ]; then
    # Wine draws the frame and caption in the X window: the client area is
    # taken to be the scale-1 run's scaled, which tests/win32/win32_window_test
    # checks through the Win32 API, and the frame's sides to be alike
    if [ "$scale" = 1 ]; then
      CLIENT_W=$((WIDTH - 2 * 3)) CLIENT_H=$((HEIGHT - 3 - 22))
    else
      CLIENT_W=$(scaled "$BASE_W" "$scale") CLIENT_H=$(scaled "$BASE_H" "$scale")
    fi
    CLIENT_X=$(((WIDTH - CLIENT_W) / 2))
    CLIENT_Y=$((HEIGHT - CLIENT_H - CLIENT_X))
  else
    CLIENT_W=$WIDTH CLIENT_H=$HEIGHT
  fi
  local inside
  inside="$(scaled 70 "$scale")x$(scaled 130 "$scale")+$(scaled 666 "$scale")+$(scaled 122 "$scale")"
  capture_when_drawn "$WINDOW" "$file.window.png" "$inside" 60 ||
    fail "at scale $scale 图片框1 shows no settled picture"
  convert "$file.window.png" -crop "$(in_window "${CLIENT_W}x$CLIENT_H+0+0")" +repage "$file"
  close_with_escape "$WINDOW" "$APP_PID" 30 || fail "the program did not end after Esc at scale $scale"
  expect_exit_status 0 "at scale $scale"
}

# normalised RMSE of two pictures of one size
difference() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'; }
# fine detail: what halving and doubling again takes away
detail() {
  convert "$1" -resize 50% -resize 200% "$1.halved.png"
  difference "$1" "$1.halved.png"
}
# crop FILE SCALE X Y W H OUT: the layout's rectangle at that scale
crop() {
  convert "$1" -crop "$(scaled "$5" "$2")x$(scaled "$6" "$2")+$(scaled "$3" "$2")+$(scaled "$4" "$2")" \
    +repage "$7"
}

# inside FRAME OUT: the picture inside the box FRAME's border, however many
# pixels wide the border is (those of its outer ring's colour, from the left
# along the middle row)
inside() {
  local ring middle width=1
  ring=$(convert "$1" -format '%[pixel:p{0,0}]' info:)
  middle=$(($(identify -format %h "$1") / 2))
  while [ "$(convert "$1" -format "%[pixel:p{$width,$middle}]" info:)" = "$ring" ] && ((width < 8)); do
    width=$((width + 1))
  done
  convert "$1" -shave "${width}x$width" +repage "$2"
}

shoot 1 "$WORK/scale1.png"
BASE_W=$CLIENT_W BASE_H=$CLIENT_H
crop "$WORK/scale1.png" 1 "$BOX_X" "$BOX_Y" "$BOX_W" "$BOX_H" "$WORK/frame1.png"
inside "$WORK/frame1.png" "$WORK/box1.png"

for scale in 1.5 2; do
  shot=$WORK/scale$scale.png
  shoot "$scale" "$shot"
  [ "$WINDOWS_EDITION" = 1 ] ||
    { [ "$CLIENT_W" = "$(scaled "$BASE_W" "$scale")" ] && [ "$CLIENT_H" = "$(scaled "$BASE_H" "$scale")" ]; } ||
    fail "at scale $scale the client area is ${CLIENT_W}x$CLIENT_H, not ${BASE_W}x$BASE_H scaled"

  # the whole window: the scale-1 render scaled up shows the same picture
  convert "$WORK/scale1.png" -resize "${CLIENT_W}x$CLIENT_H!" "$WORK/up$scale.png"
  whole=$(difference "$shot" "$WORK/up$scale.png")

  # the box's border: its outermost ring of pixels, the four sides side by
  # side, is one colour
  crop "$shot" "$scale" "$BOX_X" "$BOX_Y" "$BOX_W" "$BOX_H" "$WORK/frame$scale.png"
  w=$(scaled "$BOX_W" "$scale") h=$(scaled "$BOX_H" "$scale")
  ring=$(convert "$WORK/frame$scale.png" \( -clone 0 -crop "${w}x1+0+0" \) \
    \( -clone 0 -crop "${w}x1+0+$((h - 1))" \) \( -clone 0 -crop "1x$h+0+0" -rotate 90 \) \
    \( -clone 0 -crop "1x$h+$((w - 1))+0" -rotate 90 \) -delete 0 +repage +append -format '%k' info:)

  # the thumbnail: sharper than the scale-1 one blown up, still the same picture
  inside "$WORK/frame$scale.png" "$WORK/box$scale.png"
  convert "$WORK/box1.png" -resize "$(identify -format %wx%h "$WORK/box$scale.png")!" \
    "$WORK/blown$scale.png"
  sharp=$(detail "$WORK/box$scale.png")
  blown=$(detail "$WORK/blown$scale.png")
  alike=$(difference "$WORK/box$scale.png" "$WORK/blown$scale.png")

  echo "scale $scale: whole window vs scale 1 scaled up: $whole; thumbnail detail $sharp," \
    "in the scale-1 thumbnail scaled up $blown, difference of the two $alike; border ring colours $ring"
  awk -v d="$whole" 'BEGIN { exit !(d < 0.08) }' ||
    fail "at scale $scale the window is not the scale-1 window drawn finer ($whole)"
  awk -v s="$blown" 'BEGIN { exit !(s > 0.002) }' || fail "the scale-1 thumbnail is flat ($blown): wrong region?"
  awk -v a="$sharp" -v b="$blown" 'BEGIN { exit !(a > 1.5 * b) }' ||
    fail "the scale-$scale thumbnail is no sharper than a blown-up copy ($sharp vs $blown)"
  awk -v d="$alike" 'BEGIN { exit !(d < 0.08) }' || fail "the two thumbnails show different pictures ($alike)"
  [ "$ring" = 1 ] || fail "at scale $scale 图片框1's border is not whole: $ring colours in its outer ring"
done
echo "sharp at scales 1.5 and 2: ok"
