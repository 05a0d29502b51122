# The terminal conversation driven through a pipe: a known phrase answered, an unknown phrase
# learned into Words.Dat, the dialogue appended to Log.dat at the end of input, a farewell ending
# the conversation, all in the folder given with --data-dir.
source "$APP_LIB"
kb="$WORK/kb"
small_kb "$kb"
cd "$WORK"

printf 'привет\nсинхрофазотрон квакает\n' | "$BOLTOMIR" --console --data-dir "$kb" >"$WORK/out" 2>"$WORK/err" ||
  fail "status $? ($(cat "$WORK/err"))"
grep -qx 'Здравствуй, человек!' "$WORK/out" || fail "no reply to a known phrase: $(cat "$WORK/out")"
[ "$(tail -n 1 "$WORK/out")" != "Здравствуй, человек!" ] || fail "the unknown phrase got no reply"
utf8 "$kb/Data base/AI/Words.Dat" | grep -qx 'СИНХРОФАЗОТРОН КВАКАЕТ^' ||
  fail "the unknown phrase was not learned: $(utf8 "$kb/Data base/AI/Words.Dat")"

log="$(utf8 "$kb/Data base/AI/Log.dat")"
head -n 1 <<<"$log" | grep -qx 'Старая запись' || fail "the old log was lost: $log"
grep -q 'USER:     Привет\.' <<<"$log" || fail "the user line is not in Log.dat: $log"
grep -q 'CPU:     Здравствуй, человек!' <<<"$log" || fail "the reply is not in Log.dat: $log"
grep -q '^Конец диалога: Дата - ' <<<"$log" || fail "no closing line in Log.dat: $log"
[ "$(grep -c '^Конец диалога' <<<"$log")" -eq 1 ] || fail "not exactly one record: $log"

# A farewell ends the conversation: what follows it is never answered, and the record is saved.
printf 'пока\nпривет\n' | "$BOLTOMIR" --console --data-dir "$kb" >"$WORK/out" 2>"$WORK/err" ||
  fail "status $? after a farewell ($(cat "$WORK/err"))"
[ "$(tail -n 1 "$WORK/out")" = "До встречи!" ] || fail "the farewell was not the last line: $(cat "$WORK/out")"
grep -qx 'Здравствуй, человек!' "$WORK/out" && fail "a phrase after the farewell was answered"
[ "$(utf8 "$kb/Data base/AI/Log.dat" | grep -c '^Конец диалога')" -eq 2 ] || fail "the farewell saved no record"

# The current folder holding "Data base" is used as it is, without --data-dir.
cd "$kb"
echo 'привет' | "$BOLTOMIR" --console >"$WORK/out" 2>"$WORK/err" || fail "status $? in the current folder"
grep -qx 'Здравствуй, человек!' "$WORK/out" || fail "the current folder's knowledge base was not used"
[ ! -e "$XDG_DATA_HOME/boltomir" ] || fail "the per-user folder was made though the current folder has one"
echo "ok"
