# The terminal conversation driven through a pipe: a known phrase answered, an unknown phrase
# learned into Words.Dat, the dialogue appended to Log.dat at the end of input, a farewell ending
# the conversation, all in the folder given with --data-dir; Ctrl+C, SIGTERM and SIGHUP saving
# the dialogue as the end of input does; the start removing what a killed copy left; a reply's
# control characters printed visibly; a named pipe in a file's place refused, never waited on.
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
records() { utf8 "$kb/Data base/AI/Log.dat" | grep -c '^Конец диалога' || true; }

# A signal mid-conversation ends it as the end of input does: the dialogue is in Log.dat, and the
# program then ends by that signal. The program is started with the three signals' default
# actions, which a background job or nohup would otherwise have set to be ignored.
for signal in INT TERM HUP; do
  rm -f "$WORK/in"
  mkfifo "$WORK/in"
  before="$(records)"
  env --default-signal=INT,TERM,HUP "$BOLTOMIR" --console --data-dir "$kb" <"$WORK/in" \
    >"$WORK/out" 2>"$WORK/err" &
  pid=$!
  exec 3>"$WORK/in"
  printf 'привет\n' >&3
  for _ in $(seq 200); do
    grep -qx 'Здравствуй, человек!' "$WORK/out" && break
    sleep 0.05
  done
  grep -qx 'Здравствуй, человек!' "$WORK/out" || fail "no reply before SIG$signal: $(cat "$WORK/err")"
  kill -s "$signal" "$pid"
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "SIG$signal did not end the conversation"; }
  status=0
  wait "$pid" || status=$?
  exec 3>&-
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: status $status ($(cat "$WORK/err"))"
  [ "$(records)" -eq $((before + 1)) ] || fail "SIG$signal saved no record: $(utf8 "$kb/Data base/AI/Log.dat")"
  utf8 "$kb/Data base/AI/Log.dat" | tail -n 6 | grep -q 'CPU:     Здравствуй, человек!' ||
    fail "SIG$signal: the reply is not in the last record"
done

# What a copy killed during a write left is removed at the start, and only that.
printf 'cut' >"$kb/Data base/AI/.Words.Dat.a1B2c3"
printf 'cut' >"$kb/Data base/AI/.Log.dat.Qw3rT9"
printf 'kept' >"$kb/Data base/AI/.Words.Dat.notmine"
: | "$BOLTOMIR" --console --data-dir "$kb" >"$WORK/out" 2>"$WORK/err" || fail "status $? ($(cat "$WORK/err"))"
[ ! -e "$kb/Data base/AI/.Words.Dat.a1B2c3" ] || fail "a stale temporary file of Words.Dat was left"
[ ! -e "$kb/Data base/AI/.Log.dat.Qw3rT9" ] || fail "a stale temporary file of Log.dat was left"
[ -e "$kb/Data base/AI/.Words.Dat.notmine" ] || fail "a file of another name was removed"

# A reply holding escape sequences reaches the terminal with them made visible, never raw.
printf 'ЭКРАН^\033[2J\033[HЧисто!;\n' | kb_file "$kb" "AI/Words.Dat"
echo 'экран' | "$BOLTOMIR" --console --data-dir "$kb" >"$WORK/out" 2>"$WORK/err" || fail "status $?"
grep -q $'\033' "$WORK/out" && fail "an escape character was printed: $(cat -v "$WORK/out")"
grep -qxF '^[[2J^[[HЧисто!' "$WORK/out" || fail "the reply is not shown visibly: $(cat -v "$WORK/out")"
printf 'при\033[2Jвет\n' | "$BOLTOMIR" --console --data-dir "$kb" >"$WORK/out" 2>"$WORK/err"
grep -q 'не принята: при^\[\[2Jвет' "$WORK/err" || fail "a phrase with an escape was not refused: $(cat -v "$WORK/err")"

# A named pipe in the place of Words.Dat, W2.Dat or Log.dat is refused at once.
for file in Words.Dat W2.Dat Log.dat; do
  small_kb "$kb"
  rm "$kb/Data base/AI/$file"
  mkfifo "$kb/Data base/AI/$file"
  status=0
  echo 'синхрофазотрон квакает' | timeout 60 "$BOLTOMIR" --console --data-dir "$kb" >"$WORK/out" 2>"$WORK/err" ||
    status=$?
  [ "$status" -ne 124 ] || fail "waited on a named pipe as $file"
  grep -qF "Cannot open file Data base\\AI\\$file" "$WORK/err" || fail "$file as a pipe: $(cat "$WORK/err")"
  rm "$kb/Data base/AI/$file"
done
echo "ok"
