# The name and About windows opened from their menu items and closed by their own buttons: each
# opens centred, the About window grows to show the history and shrinks again, and afterwards the
# main window takes typing again ("Сказать" turns enabled), so it was given back.
source "$E2E_LIB"
seed_working_folder
cp "$BOLTOMIR_BUILT_DATA/ReadMe.Txt" "$WORK/Data base/"
start_program

say_dark() { "$WINDOW_PROBE" "$WID" 500 $((MENU_HEIGHT + 312 + 7)) 78 18; }
disabled=$(say_dark)
say_enabled() { [ "$(say_dark)" -gt $((disabled + 20)) ]; }
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
client_height() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$HEIGHT"; }
height_is() { [ "$(client_height "$1")" -eq "$2" ]; }

# The main window takes typing: a letter enables "Сказать", BackSpace takes it back.
main_window_works() {
  xdotool windowfocus "$WID" 2>/dev/null || true
  type_text "д"
  wait_until 5 say_enabled || fail "the main window takes no typing after $1"
  press BackSpace
  wait_until 5 eval '! say_enabled' || fail "\"Сказать\" stayed enabled after $1"
}

# "Имя" is the last item of "&Настройки".
press alt+Cyrillic_en
sleep 0.4
press Up Return
wait_until 5 visible_window 'Ввод имени' >/dev/null || fail "the name window did not open"
NAME_WID=$(visible_window 'Ввод имени')
eval "$(xdotool getwindowgeometry --shell "$NAME_WID")"
[ "$WIDTH" -eq 218 ] && [ "$HEIGHT" -eq 50 ] || fail "the name window is $WIDTH x $HEIGHT"
xdotool mousemove --window "$NAME_WID" 172 24 click 1  # "Принять"
wait_until 5 eval '[ -z "$(visible_window "Ввод имени")" ]' || fail "the name window stayed open"
main_window_works "the name window"

# "&О программе..." in "С&правка".
press alt+Cyrillic_pe
sleep 0.4
press Cyrillic_o
wait_until 5 visible_window 'О программе' >/dev/null || fail "the About window did not open"
ABOUT_WID=$(visible_window 'О программе')
height_is "$ABOUT_WID" 153 || fail "the About window opened $(client_height "$ABOUT_WID") high"
xdotool mousemove --window "$ABOUT_WID" 283 107 click 1  # "История"
wait_until 5 height_is "$ABOUT_WID" 301 || fail "the history did not show"
xdotool mousemove --window "$ABOUT_WID" 283 107 click 1
wait_until 5 height_is "$ABOUT_WID" 153 || fail "the history did not hide"
xdotool mousemove --window "$ABOUT_WID" 333 137 click 1  # "Закрыть"
wait_until 5 eval '[ -z "$(visible_window "О программе")" ]' || fail "the About window stayed open"
main_window_works "the About window"
echo "small windows test passed"
