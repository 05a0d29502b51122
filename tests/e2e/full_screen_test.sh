# "&Full Screen" under a window manager: the main window is maximised and its controls fill it
# ("Сказать" is drawn near the right edge), and "Normal" gives back the designed size and place.
source "$E2E_LIB"
WINDOW_MANAGER=1
seed_working_folder
start_program

eval "$(xdotool getwindowgeometry --shell "$WID")"
normal="$X $Y $WIDTH $HEIGHT"
size_is() {
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  [ "$WIDTH" -ge "$1" ] && [ "$WIDTH" -le "$2" ]
}
# "Сервис" has no accelerator: open "&Настройки" and step right; "&Full Screen" has F.
press alt+Cyrillic_en
sleep 0.4
press Right
sleep 0.4
# The accelerator is a Latin letter: pressed with the Latin layout, then back to Russian.
setxkbmap -layout us,ru
press f
setxkbmap -layout ru,us
wait_until 5 size_is 1000 1024 || fail "the window was not maximised: $WIDTH x $HEIGHT"
eval "$(xdotool getwindowgeometry --shell "$WID")"
# The status bar stays at the bottom; "Сказать" ends inside the window, right of the middle.
type_text "д"
say_dark() { "$WINDOW_PROBE" "$WID" $((WIDTH - 120)) $((HEIGHT - 19 - 30 + 7)) 100 18; }
wait_until 5 eval '[ "$(say_dark)" -gt 20 ]' || fail "\"Сказать\" is not drawn near the right edge"
press BackSpace

# The item is now "Normal", third in "Сервис", whose first item is highlighted on opening.
press alt+Cyrillic_en
sleep 0.4
press Right
sleep 0.4
press Down Down Return
wait_until 5 size_is 587 587 || fail "the window did not come back: $WIDTH x $HEIGHT"
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$X $Y $WIDTH $HEIGHT" = "$normal" ] || fail "back at $X $Y $WIDTH $HEIGHT, not $normal"
echo "full screen test passed"
