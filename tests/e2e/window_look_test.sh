# The main window as the desktop sees it under a window manager: the class "boltomir" that the
# taskbar and the menu entry match, an icon, a fixed size before full screen and after "Normal"
# (its frame as at start, without a resize strip), and Qt's own colour dialog titled in Russian,
# after which the keys go on as before.
source "$E2E_LIB"
WINDOW_MANAGER=1
seed_working_folder
start_program

wm_class="$(xprop -id "$WID" WM_CLASS)"
grep -q '= "boltomir", "boltomir"$' <<<"$wm_class" || fail "the window's class: $wm_class"
xprop -id "$WID" _NET_WM_ICON | grep -q 'Icon (' || fail "the window has no icon"

# The window manager offers no resizing when the smallest and the largest size are the window's.
fixed_size() {
  local hints min max
  hints="$(xprop -id "$WID" WM_NORMAL_HINTS)"
  min="$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")"
  max="$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")"
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  [ "$min" = "$WIDTH by $HEIGHT" ] && [ "$max" = "$min" ]
}
fixed_size || fail "resizable at start: $(xprop -id "$WID" WM_NORMAL_HINTS)"
# The frame the window manager draws around it: a resize strip would make it deeper.
frame() { xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= //'; }
frame_at_start="$(frame)"

# "&Full Screen" and back.
enter_full_screen
leave_full_screen
wait_until 5 fixed_size || fail "resizable after Normal: $(xprop -id "$WID" WM_NORMAL_HINTS)"
[ "$(frame)" = "$frame_at_start" ] ||
  fail "the frame is $(frame) after Normal, $frame_at_start at start: a resize strip"

# "&Цвет основного фона " is the first item of "&Настройки", highlighted on opening.
press alt+Cyrillic_en
sleep 0.4
press Return
dialog_open() { [ "$(xdotool getactivewindow 2>/dev/null)" != "$WID" ]; }
wait_until 5 dialog_open || fail "the colour dialog did not open"
title="$(xdotool getactivewindow getwindowname)"
grep -q 'цвет' <<<"$title" || fail "the colour dialog is titled \"$title\", not in Russian"
press Escape
wait_until 5 eval '! dialog_open' || fail "the colour dialog did not close"
# The first key after the dialog is gone (it is deleted on closing) goes to a living window.
press Cyrillic_a
sleep 1
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended at the first key after the colour dialog"
echo "window look test passed"
