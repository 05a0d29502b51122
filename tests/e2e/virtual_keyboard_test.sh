# The virtual keyboard opened from the "Сервис" menu: the mouse clicks «П», «О», «К», «А» and
# "[Enter]"; the phrase «Пока.» is said, its farewell reply ends the program with Log.dat written.
source "$E2E_LIB"
seed_working_folder
kb_file "Data base/AI/Words.Dat" <<'LINES'
ПОКА^До встречи!;@
LINES
start_program

# "&Настройки", one menu to the right is "Сервис", whose first item opens the keyboard.
press alt+Cyrillic_en
sleep 0.3
press Right
sleep 0.3
press Return
KWID="$(find_window --name 'Виртуальная клавиатура')" ||
  fail "the keyboard window did not open"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$KWID")"
menu=$((HEIGHT - 145))

# The middle of a letter key of the first row (frame "Буквы:" at 3,60; keys at top 16, 17 wide).
click_letter() { click_at $((3 + $1 + 8)) $((60 + 16 + 8)); }
click_at() {
  xdotool mousemove --window "$KWID" "$1" $((menu + $2)) click 1
  sleep 0.3
}
click_letter 280 # П
click_letter 263 # О
click_letter 195 # К
click_letter 8   # А
click_at 330 90  # [Enter]
wait_for_exit 20

lines=$(utf8_lines "Data base/AI/Log.dat" | grep -E '^\[.*\] (USER|CPU):' | sed -E 's/^\[[^]]*\] //' |
  grep -v '^CPU:     Строка файла Begin.dat$')
expected="USER:     Пока.
CPU:     До встречи!"
[ "$lines" = "$expected" ] || fail "the dialogue in Log.dat is:
$lines"
echo "virtual keyboard test passed"
