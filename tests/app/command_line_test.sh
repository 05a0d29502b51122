# --help and --version need no display; the window without one says so; a wrong option is a
# usage error; a working folder that cannot be made is reported on the terminal with a non-zero
# status.
source "$APP_LIB"
cd "$WORK"

out="$("$BOLTOMIR" --help)" || fail "--help failed"
for option in --help --version --data-dir --console; do
  grep -q -- "$option" <<<"$out" || fail "--help does not name $option: $out"
done
grep -q '^Usage: boltomir' <<<"$out" || fail "--help has no usage line: $out"

[ "$("$BOLTOMIR" --version)" = "boltomir 2.56" ] || fail "--version: $("$BOLTOMIR" --version)"

# Without a display the window cannot open: the program says so in words, names --console, and
# ends with status 1, whether no display is named or the one named does not answer. The offscreen
# platform needs none and still starts (it runs until the time-out stops it).
for display in "" ":97"; do
  status=0
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" \
    "$BOLTOMIR" --data-dir "$WORK/shown" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
  [ "$status" -eq 1 ] || fail "without a display ($display) the status was $status: $(cat "$WORK/err")"
  grep -q "Нет дисплея" "$WORK/err" || fail "no word of the missing display: $(cat "$WORK/err")"
  grep -q -- "--console" "$WORK/err" || fail "the message does not name --console: $(cat "$WORK/err")"
done
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 8 \
  "$BOLTOMIR" --data-dir "$WORK/shown" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
[ "$status" -eq 124 ] || fail "offscreen, the window ended with status $status: $(cat "$WORK/err")"
! grep -q "Нет дисплея" "$WORK/err" || fail "offscreen, the display was missed"

status=0
"$BOLTOMIR" --no-such-option >/dev/null 2>"$WORK/err" || status=$?
[ "$status" -eq 2 ] || fail "a wrong option gave status $status"
grep -q "no-such-option" "$WORK/err" || fail "a wrong option is not named: $(cat "$WORK/err")"

# A folder below a plain file cannot be made, with or without --console.
: >"$WORK/plain"
for mode in --console ""; do
  status=0
  "$BOLTOMIR" $mode --data-dir "$WORK/plain/kb" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
  [ "$status" -ne 0 ] || fail "an impossible folder ended with status 0 ($mode)"
  grep -q "Cannot use the working folder $WORK/plain/kb" "$WORK/err" ||
    fail "no message naming the folder ($mode): $(cat "$WORK/err")"
done

# Nothing was made in the per-user folder by the failures.
[ ! -e "$XDG_DATA_HOME/boltomir" ] || fail "the per-user folder was made"
echo "ok"
