# --help and --version need no display; the window without one says so; Qt's own options are left
# to Qt; the help is printed in the locale's character set; a wrong option is a usage error; a
# working folder that cannot be used (empty, a file, below a file) is reported on the terminal with
# status 1.
source "$APP_LIB"
cd "$WORK"

out="$("$BOLTOMIR" --help)" || fail "--help failed"
for option in --help --version --data-dir --console; do
  grep -q -- "$option" <<<"$out" || fail "--help does not name $option: $out"
done
grep -q '^Usage: boltomir' <<<"$out" || fail "--help has no usage line: $out"

[ "$("$BOLTOMIR" --version)" = "boltomir 2.56" ] || fail "--version: $("$BOLTOMIR" --version)"

# Qt's options change nothing for the front ends without a display...
[ "$("$BOLTOMIR" -platform offscreen -style=Fusion -reverse --version)" = "boltomir 2.56" ] ||
  fail "Qt's options were refused beside --version"
# ...and reach Qt for the window: without it, no display would end the start at once. Qt names
# the unknown style it was given, and the window runs until it is stopped.
status=0
timeout 6 "$BOLTOMIR" -platform offscreen -style nosuchstyle -reverse -qwindowtitle Проба \
  --data-dir "$WORK/window" >/dev/null 2>"$WORK/err" || status=$?
[ "$status" -eq 124 ] || fail "the window with Qt's options ended with status $status: $(cat "$WORK/err")"
grep -q "nosuchstyle" "$WORK/err" || fail "Qt was not given -style: $(cat "$WORK/err")"
grep -q "Unknown option" "$WORK/err" && fail "a Qt option was called unknown: $(cat "$WORK/err")"

# The help, in Russian in part, is printed in the terminal's character set, as --console prints.
for charset in KOI8-R CP1251; do
  in_locale "$charset" "$BOLTOMIR" --help >"$WORK/help" || fail "--help failed in $charset"
  grep -q 'Болтомир' "$WORK/help" && fail "--help printed UTF-8 in a $charset locale"
  iconv -f "$charset" -t UTF-8 "$WORK/help" | grep -q '^Болтомир: a Russian' ||
    fail "--help is not $charset: $(iconv -f "$charset" -t UTF-8 "$WORK/help")"
done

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

# Every folder that cannot be used is one message and status 1, never an exception out of the
# program: an empty name, a plain file, a folder below a plain file.
for dir in "" "$WORK/plain" "$WORK/plain/kb"; do
  for mode in --console ""; do
    status=0
    "$BOLTOMIR" $mode --data-dir "$dir" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
    [ "$status" -eq 1 ] || fail "--data-dir '$dir' ($mode) ended with status $status: $(cat "$WORK/err")"
    grep -q "^boltomir: Cannot use the working folder " "$WORK/err" ||
      fail "--data-dir '$dir' ($mode) gave no folder message: $(cat "$WORK/err")"
    grep -q "terminate called" "$WORK/err" && fail "--data-dir '$dir' ($mode) aborted: $(cat "$WORK/err")"
  done
done
status=0
"$BOLTOMIR" --console --data-dir '' </dev/null 2>"$WORK/err" || status=$?
grep -q 'Cannot use the working folder "": an empty name names no folder' "$WORK/err" ||
  fail "an empty --data-dir is not named as such: $(cat "$WORK/err")"

# Nothing was made in the per-user folder by the failures.
[ ! -e "$XDG_DATA_HOME/boltomir" ] || fail "the per-user folder was made"
echo "ok"
