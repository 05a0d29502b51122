# An exchange file that cannot be replaced by a temporary file is still answered, rewritten in
# place: its name leaves no room for the temporary file's longer one beside it (which stops root
# too), and its folder is read-only (which stops everyone else). The editor is opened on the
# stored path and confirmed, "C&pu\Cpu" is chosen and Enter makes the turn, all with the
# keyboard and the mouse; the file then holds the reply as its one line, in the same inode, and
# Log.dat the dialogue.
source "$E2E_LIB"
seed_working_folder
NAME="$(printf 'T%.0s' $(seq 250))"
EXCHANGE="$WORK/talk/$NAME"
mkdir -p "$WORK/talk"
# Written straight, since a converter writing through a temporary file meets the same limit.
printf 'Привет\r\n' | iconv -f UTF-8 -t CP1251 >"$EXCHANGE"
chmod 0555 "$WORK/talk"
sed -i "31s|.*|Adres=$EXCHANGE\r|" "$WORK/Data base/ini/Config.ini"
inode="$(stat -c %i "$EXCHANGE")"
start_program

focus_main() {
  xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
  sleep 0.3
}
# "Ре&дактор" shows the stored path; "Хорошо" takes it.
open_service_menu
press Cyrillic_de
editor="$(find_window --name 'Редактор')" || fail "no editor"
xdotool windowfocus --sync "$editor" 2>/dev/null || xdotool windowfocus "$editor"
sleep 0.3
xdotool mousemove --window "$editor" 104 162 click 1
editor_closed() { [ -z "$(xdotool search --onlyvisible --name 'Редактор' 2>/dev/null)" ]; }
wait_until 10 editor_closed || fail "the editor did not close"

focus_main
choose_cpu_cpu
sleep 1
press Return
exchange_text() { iconv -f CP1251 -t UTF-8 "$EXCHANGE"; }
answered() { [ "$(exchange_text)" = $'Здравствуй!\r' ]; }
wait_until 10 answered || fail "the exchange file was not answered: $(exchange_text | cat -v)"
[ "$(stat -c %i "$EXCHANGE")" = "$inode" ] || fail "the file was replaced, not rewritten in place"
[ -z "$(xdotool search --onlyvisible --name '^Болтомир$' 2>/dev/null)" ] || fail "an error box"
[ "$(ls -A "$WORK/talk" | wc -l)" -eq 1 ] || fail "something was left beside it: $(ls -A "$WORK/talk")"

focus_main
exit_by_menu 10
chmod 0755 "$WORK/talk"
log="$(utf8_lines "Data base/AI/Log.dat")"
grep -q 'USER:     Привет\.' <<<"$log" || fail "the phrase is not in Log.dat: $log"
grep -q 'CPU:     Здравствуй!' <<<"$log" || fail "the reply is not in Log.dat: $log"
echo "exchange in place test passed"
