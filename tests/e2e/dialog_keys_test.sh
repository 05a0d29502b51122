# A dialog closed by a key leaves nothing behind that the next key could trip over: the colour
# dialog of "&Настройки" closed with Enter and then with Esc, and the error box of a missing
# dictionary closed with Enter, each followed by a phrase typed and said. Every phrase reaches
# Log.dat and the program ends normally (in the sanitizer build a read of a window that is gone
# ends it with an error status).
source "$E2E_LIB"
seed_working_folder
WINDOW_MANAGER=1
start_program

active_is_main() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$WID" ]; }
wait_for_dialog() { wait_until 10 eval '! active_is_main' || fail "$1 did not open"; }
wait_for_main() {
  wait_until 10 active_is_main || fail "$1 did not give the main window back"
  # The window system has given the focus back; the program takes it at its next event.
  sleep 0.5
}
say() {
  type_text "$1"
  sleep 0.3
  press Return
  sleep 0.5
}

# "&Настройки", Down: its first item, the main window's background colour.
for key in Return Escape; do
  press alt+Cyrillic_en
  sleep 0.4
  press Down Return
  wait_for_dialog "the colour dialog"
  sleep 0.5
  press "$key"
  wait_for_main "the colour dialog closed with $key"
  case "$key" in
    Return) say "раз" ;;
    Escape) say "два" ;;
  esac
done

# "Сервис", its second item: Speed Word, whose dictionary is missing.
press alt+Cyrillic_en
sleep 0.4
press Right
sleep 0.4
press Down Return
wait_for_dialog "the error box of the missing dictionary"
sleep 0.5
press Return
wait_for_main "the error box closed with Enter"
say "три"

exit_by_menu 20

users=$(logged_user_lines ' ')
[ "$users" = "Раз. Два. Три. " ] || fail "the user lines in Log.dat are: $users"
echo "dialog keys test passed"
