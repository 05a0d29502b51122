# The small windows belong to the main window and work from the keyboard. Each of the four opens
# transient for the main window (WM_TRANSIENT_FOR) with no minimise or maximise button; a click on
# the main window's title bar leaves the name window on top. Real keys then work them: Tab and
# Space in the name window, Enter on its field (the default button), Enter on "Закрыть" where
# About opens, Space and Enter on its focused "История", Esc closing About, the keyboard and the
# editor (as "Отмена": nothing stored), Enter in the editor's field (as "Хорошо": the path stored
# in row 31). After each window a phrase said shows the main window was given back.
source "$E2E_LIB"
seed_working_folder
cp "$BOLTOMIR_BUILT_DATA/ReadMe.Txt" "$WORK/Data base/"
WINDOW_MANAGER=1
start_program

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
open_window() {
  wait_until 5 visible_window "$1" >/dev/null || fail "the window «$1» did not open"
  SMALL=$(visible_window "$1")
  local owner
  owner=$(xprop -id "$SMALL" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -n "$owner" ] && [ "$((owner))" -eq "$WID" ] ||
    fail "«$1» is not transient for the main window: $(xprop -id "$SMALL" WM_TRANSIENT_FOR)"
  # The window names its decorations, a border and a title bar and no button, and its functions,
  # none of minimising or maximising (Motif hints: flags 0x1 functions given, 0x2 decorations
  # given; functions 0x1 all, 0x8 minimise, 0x10 maximise; decorations 0x1 all, 0x20 minimise,
  # 0x40 maximise). Openbox then draws no such button and allows no maximising (it keeps its own
  # menu's minimise whatever a window asks).
  local hints flags functions decorations actions
  hints=$(xprop -id "$SMALL" _MOTIF_WM_HINTS | sed 's/.*= //')
  flags=$(cut -d, -f1 <<<"$hints")
  functions=$(cut -d, -f2 <<<"$hints")
  decorations=$(cut -d, -f3 <<<"$hints")
  [ -n "$decorations" ] && [ $((flags & 0x3)) -eq 3 ] && [ $((functions & 0x19)) -eq 0 ] &&
    [ $((decorations & 0x61)) -eq 0 ] ||
    fail "«$1» asks for a minimise or maximise button: _MOTIF_WM_HINTS = $hints"
  actions=$(xprop -id "$SMALL" _NET_WM_ALLOWED_ACTIONS)
  ! grep -q 'MAXIMIZE' <<<"$actions" || fail "«$1» may be maximised: $actions"
  xdotool windowactivate --sync "$SMALL" 2>/dev/null || true
  sleep 0.5
}
closed() { [ -z "$(visible_window "$1")" ]; }
close_with() {
  local title=$1
  shift
  press "$@"
  wait_until 5 closed "$title" || fail "«$title» stayed open after $*"
}
height_is() {
  eval "$(xdotool getwindowgeometry --shell "$SMALL")"
  [ "$HEIGHT" -eq "$1" ]
}
say() {
  xdotool windowactivate --sync "$WID" 2>/dev/null || true
  type_text "$1"
  sleep 0.3
  press Return
  sleep 0.5
}
# Whether the small window stands above the main window in the window manager's stacking order
# (bottom first).
above_main() {
  local order main_at small_at
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n')
  main_at=$(while read -r id; do echo $((id)); done <<<"$order" | grep -nx "$WID" | cut -d: -f1)
  small_at=$(while read -r id; do echo $((id)); done <<<"$order" | grep -nx "$SMALL" | cut -d: -f1)
  [ -n "$main_at" ] && [ -n "$small_at" ] && [ "$small_at" -gt "$main_at" ]
}

# "Имя", the last item of "&Настройки".
press alt+Cyrillic_en
sleep 0.4
press Up Return
open_window 'Ввод имени'
above_main || fail "the name window opened below the main window"
# The main window's title bar, above its client area.
eval "$(xdotool getwindowgeometry --shell "$WID")"
top=$(xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
xdotool mousemove $((X + 200)) $((Y - top / 2)) click 1
sleep 1
above_main || fail "a click on the main window's title bar buried the name window"
# The focus starts in the name field; Tab moves it to "Принять", Space presses it.
xdotool windowactivate --sync "$SMALL" 2>/dev/null || true
press Tab
sleep 0.3
close_with 'Ввод имени' space
say "раз"

# Again: Shift+Tab back to the field, where Enter presses the default button "Принять".
press alt+Cyrillic_en
sleep 0.4
press Up Return
open_window 'Ввод имени'
press shift+Tab
sleep 0.3
close_with 'Ввод имени' Return
say "два"

# "&О программе..." in "С&правка": the focus starts on "Закрыть", so Enter closes the window.
press alt+Cyrillic_pe
sleep 0.4
press Cyrillic_o
open_window 'О программе'
close_with 'О программе' Return
say "три"

# About again: Tab to "История"; Space shows the history, Enter on it hides it, Esc closes.
press alt+Cyrillic_pe
sleep 0.4
press Cyrillic_o
open_window 'О программе'
press Tab
sleep 0.3
press space
wait_until 5 height_is 301 || fail "Space on «История» did not show the history"
press Return
wait_until 5 height_is 153 || fail "Enter on «История» did not hide the history"
close_with 'О программе' Escape
say "четыре"

# The virtual keyboard ("&Вызвать виртуальную клавиатуру" in "Сервис"): Esc closes it.
press alt+Cyrillic_en
sleep 0.4
press Right
sleep 0.4
press Cyrillic_ve
open_window 'Виртуальная клавиатура'
close_with 'Виртуальная клавиатура' Escape
say "пять"

# The editor ("Ре&дактор" in "Сервис"), with the focus in its path field: a new path and Esc
# store nothing; a new path and Enter store it in row 31.
open_editor() {
  press alt+Cyrillic_en
  sleep 0.4
  press Right
  sleep 0.4
  press Cyrillic_de
  open_window 'Редактор'
}
row31() { utf8_lines "Data base/ini/Config.ini" | sed -n '31p' | tr -d '\r'; }
before=$(row31)
open_editor
press ctrl+a
type_text "Other.Dat"
close_with 'Редактор' Escape
[ "$(row31)" = "$before" ] || fail "Esc in the editor stored row 31: $(row31)"
say "шесть"
open_editor
press ctrl+a
type_text "Talk.Dat"
close_with 'Редактор' Return
[ "$(row31)" = "Adres=Talk.Dat" ] || fail "Enter in the editor's field stored: $(row31)"
say "семь"

exit_by_menu 20

users=$(logged_user_lines ' ')
[ "$users" = "Раз. Два. Три. Четыре. Пять. Шесть. Семь. " ] ||
  fail "the user lines in Log.dat are: $users"
echo "owned windows test passed"
