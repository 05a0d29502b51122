# Two copies of the program talk through one exchange file: each in a working folder of its own,
# both under one X server. Each copy's editor ("Сервис" → "Ре&дактор") is opened on the stored
# path (row 31, the shared file), the timer trigger is chosen with a period of 3 seconds and
# confirmed with "Хорошо"; then both switch to "C&pu\Cpu", about a second apart, and are left
# to talk before both leave with "В&ыход". Each Log.dat then holds USER and CPU lines that
# alternate, and each copy's CPU lines are the other copy's USER lines.
source "$E2E_LIB"

EXCHANGE="$WORK/Txt.Dat"
ROOT="$WORK"
declare -A PIDS WINDOWS

# Both copies are ended with the X server, whatever happens.
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$ROOT"
}

# A working folder of its own for one copy, with a knowledge base whose keys answer each other
# in a ring, so that neither copy gets the same phrase twice in a row.
make_folder() {
  WORK="$ROOT/$1"
  mkdir -p "$WORK"
  seed_working_folder
  kb_file "Data base/AI/Words.Dat" <<'LINES'
ПРИВЕТ^Как дела?;
КАК ДЕЛА^Хорошо.;
ХОРОШО^Привет!;
LINES
  sed -i "31s|.*|Adres=$EXCHANGE\r|" "$WORK/Data base/ini/Config.ini"
  WORK="$ROOT"
}

# Starts one copy in its folder and waits until its knowledge base has loaded.
start_copy() {
  (cd "$ROOT/$1" && exec "$BOLTOMIR" >"$ROOT/$1/program.log" 2>&1) &
  PIDS[$1]=$!
  WID="$(find_window --all --pid "${PIDS[$1]}" --name 'БОЛТОМИР')" ||
    fail "main window of $1 not found"
  WINDOWS[$1]=$WID
  focus "$1"
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  MENU_HEIGHT=$((HEIGHT - 361))
  wait_until 60 status_shows_text || fail "the knowledge base of $1 did not finish loading"
}

focus() {
  xdotool windowactivate --sync "${WINDOWS[$1]}" 2>/dev/null || true
  xdotool windowfocus --sync "${WINDOWS[$1]}" 2>/dev/null || xdotool windowfocus "${WINDOWS[$1]}"
  sleep 0.3
}

# Opens the editor of one copy, chooses the timer trigger with 3 seconds and confirms.
set_up_editor() {
  focus "$1"
  open_service_menu
  press Cyrillic_de
  local editor
  editor="$(find_window --all --pid "${PIDS[$1]}" --name 'Редактор')" ||
    fail "the editor of $1 did not open"
  xdotool windowfocus --sync "$editor" 2>/dev/null || xdotool windowfocus "$editor"
  sleep 0.3
  # Places in the editor's client area: the timer trigger, the period field, "Хорошо".
  xdotool mousemove --window "$editor" 24 116 click 1
  sleep 0.3
  xdotool mousemove --window "$editor" 200 117 click --repeat 3 1
  sleep 0.3
  press ctrl+a BackSpace
  type_text "3"
  sleep 0.3
  xdotool mousemove --window "$editor" 104 162 click 1
  wait_until 10 editor_closed "$editor" || fail "the editor of $1 did not close"
  local stored
  stored="$(sed -n '31p' "$ROOT/$1/Data base/ini/Config.ini" | tr -d '\r')"
  [ "$stored" = "Adres=$EXCHANGE" ] || fail "$1 stored row 31 as: $stored"
}

editor_closed() { [ -z "$(xdotool search --onlyvisible --name 'Редактор' 2>/dev/null | grep -x "$1")" ]; }

switch_to_cpu_cpu() {
  focus "$1"
  choose_cpu_cpu
}

leave() {
  focus "$1"
  press alt+Cyrillic_es
  sleep 0.3
  press Cyrillic_yeru
}

wait_for_copy() {
  local i
  for i in $(seq 1 100); do
    if ! kill -0 "${PIDS[$1]}" 2>/dev/null; then
      local status=0
      wait "${PIDS[$1]}" || status=$?
      unset "PIDS[$1]"
      [ "$status" -eq 0 ] || fail "$1 ended with status $status: $(cat "$ROOT/$1/program.log")"
      return 0
    fi
    sleep 0.1
  done
  fail "$1 did not end"
}

# The spoken lines of a copy's Log.dat, "USER text" or "CPU text", the greeting left out.
spoken() {
  WORK="$ROOT/$1" utf8_lines "Data base/AI/Log.dat" | grep -E '^\[.*\] (USER|CPU):' |
    sed -E 's/^\[[^]]*\] //; s/^(USER|CPU):     /\1 /' | grep -v '^CPU Строка файла Begin.dat$'
}
# The texts a speaker said, normalised: the final punctuation that the turn adds is dropped.
said_by() { spoken "$1" | sed -n "s/^$2 //p" | sed -E 's/[.!?]+$//'; }

make_folder a
make_folder b
printf 'Привет\n' | kb_file "Txt.Dat"
start_xvfb
start_copy a
start_copy b
set_up_editor a
set_up_editor b
# B's first turn must come between A's first and second: the menu steps take about a second,
# well within the period.
switch_to_cpu_cpu a
switch_to_cpu_cpu b
sleep 12
leave a
wait_for_copy a
leave b
wait_for_copy b

for copy in a b; do
  speakers=$(spoken "$copy" | cut -d' ' -f1 | tr '\n' ' ')
  pattern='^(USER CPU )+$'
  [[ "$speakers" =~ $pattern ]] || fail "$copy's lines do not alternate: $speakers"
  [ "$(spoken "$copy" | wc -l)" -ge 6 ] || fail "$copy said too little: $(spoken "$copy")"
  assert_crlf "$copy/Data base/AI/Log.dat"
done
[ "$(spoken a | head -n 1)" = "USER Привет." ] || fail "a did not start from the seeded phrase"

# Each reply was read by the other copy, in order; the copy that leaves last may have answered
# its own last reply, and the last reply of a copy may not have been read before the other left.
check_heard() {
  local replies heard n
  replies=$(said_by "$1" CPU)
  heard=$(said_by "$2" USER | tail -n +"$3")
  n=$(($(echo "$replies" | wc -l) - 1))
  [ "$n" -ge 2 ] || fail "$1 replied too little"
  [ "$(echo "$replies" | head -n "$n")" = "$(echo "$heard" | head -n "$n")" ] ||
    fail "$1's replies are not $2's phrases (a: $(spoken a | tr '\n' '|'); b: $(spoken b | tr '\n' '|')):
$(diff <(echo "$replies" | head -n "$n") <(echo "$heard" | head -n "$n"))"
}
check_heard a b 1
check_heard b a 2
utf8_lines "Txt.Dat" | grep -q . || fail "the exchange file is empty"
[ "$(utf8_lines "Txt.Dat" | wc -l)" -eq 1 ] || fail "the exchange file holds more than one line"
assert_crlf "Txt.Dat"
echo "exchange test passed"
