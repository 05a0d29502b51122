# "&Full Screen" under a window manager: the main window is maximised and its controls fill it
# ("Сказать" is drawn near the right edge), and "Normal" gives back the designed size and place.
source "$E2E_LIB"
WINDOW_MANAGER=1
seed_working_folder
start_program

eval "$(xdotool getwindowgeometry --shell "$WID")"
normal="$X $Y $WIDTH $HEIGHT"
enter_full_screen
# The status bar stays at the bottom; "Сказать" ends inside the window, right of the middle.
type_text "д"
say_dark() { "$WINDOW_PROBE" "$WID" $((WIDTH - 120)) $((HEIGHT - 19 - 30 + 7)) 100 18; }
wait_until 5 eval '[ "$(say_dark)" -gt 20 ]' || fail "\"Сказать\" is not drawn near the right edge"
press BackSpace

leave_full_screen
[ "$X $Y $WIDTH $HEIGHT" = "$normal" ] || fail "back at $X $Y $WIDTH $HEIGHT, not $normal"
echo "full screen test passed"
