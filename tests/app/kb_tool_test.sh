# boltomir-kb as its users call it: a clean check with status 0 and a summary, a broken file
# reported with its line and status 1, export and import through files, stats, usage errors;
# export, an edit and import into the program's own folder, then a conversation that uses the
# edit; a named pipe in the folder, named and never waited on; why, test and lint on the real
# binary.
source "$APP_LIB"
: "${BOLTOMIR_KB:?path of the tool}" "${BOLTOMIR_BUILD:?build folder}"
kb="$WORK/kb"
small_kb "$kb"
cp -r "$BOLTOMIR_BUILD/Data base/ini" "$kb/Data base/"

"$BOLTOMIR_KB" check "$kb" >"$WORK/out" || fail "a clean base: status $? ($(cat "$WORK/out"))"
tail -n 1 "$WORK/out" | grep -q 'no problems found' || fail "no summary: $(cat "$WORK/out")"

printf 'ПРИВЕТ^Здравствуй!;\nБЕЗ ОТВЕТА^Ответ\n' | kb_file "$kb" "AI/Words.Dat"
status=0
"$BOLTOMIR_KB" check "$kb/Data base" >"$WORK/out" || status=$?
[ "$status" -eq 1 ] || fail "a broken base gave status $status"
grep -qx 'AI/Words.Dat:2: no final ";" after the replies' "$WORK/out" || fail "fault not reported: $(cat "$WORK/out")"
tail -n 1 "$WORK/out" | grep -q '1 problem found' || fail "wrong summary: $(cat "$WORK/out")"

# Without DIR the current folder holding "Data base" is checked.
(cd "$kb" && "$BOLTOMIR_KB" check >/dev/null) && fail "the default folder was not the current one"

"$BOLTOMIR_KB" export "$kb" "$WORK/utf8" >/dev/null || fail "export failed"
grep -qx 'БЕЗ ОТВЕТА^Ответ' "$WORK/utf8/AI/Words.Dat" || fail "export is not UTF-8 with LF"
printf 'Цена: 5 €\nСнеговик ☃\n' >"$WORK/utf8/AI/W1.Dat"
status=0
"$BOLTOMIR_KB" import "$WORK/utf8" "$WORK/back/Data base" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] || fail "an impossible character was imported"
grep -q 'AI/W1.Dat:2: character U+2603' "$WORK/err" || fail "the refusal names no line: $(cat "$WORK/err")"
[ ! -e "$WORK/back" ] || fail "a refused import wrote files"

"$BOLTOMIR_KB" stats "$kb" >"$WORK/out" || fail "stats failed"
grep -qx 'Входящие выражения: \[2\]' "$WORK/out" || fail "stats: $(cat "$WORK/out")"
# In a locale of another character set the tool speaks it, as the program's --console does.
for charset in KOI8-R CP1251; do
  in_locale "$charset" "$BOLTOMIR_KB" stats "$kb" >"$WORK/out" || fail "stats failed in $charset"
  iconv -f "$charset" -t UTF-8 "$WORK/out" | grep -qx 'Входящие выражения: \[2\]' ||
    fail "stats in $charset: $(cat "$WORK/out")"
done

status=0
"$BOLTOMIR_KB" frobnicate 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "a wrong command gave status $status"
"$BOLTOMIR_KB" --help >"$WORK/out" 2>"$WORK/err" || fail "--help gave status $?"
grep -q 'boltomir-kb why' "$WORK/out" && [ ! -s "$WORK/err" ] || fail "--help is not on standard output"
"$BOLTOMIR_KB" --version | grep -qE '^boltomir-kb [0-9]+\.[0-9]+' || fail "no version"

# Export, an edit in UTF-8, import into the folder export read from: the program's per-user
# folder, named as the user names it (not its "Data base").
home="$XDG_DATA_HOME/boltomir"
small_kb "$home"
cp -r "$BOLTOMIR_BUILD/Data base/ini" "$home/Data base/"
"$BOLTOMIR_KB" export "$home" "$WORK/edit" >/dev/null || fail "export of the per-user folder failed"
printf 'КОТ^Мяу, сказал кот.;\n' >>"$WORK/edit/AI/Words.Dat"
"$BOLTOMIR_KB" check "$WORK/edit" >"$WORK/out" || fail "check of the edited export: $(cat "$WORK/out")"
grep -q 'UTF-8' "$WORK/out" && ! grep -q 'reads as UTF-8' "$WORK/out" || fail "check: $(cat "$WORK/out")"
"$BOLTOMIR_KB" import "$WORK/edit" "$home" >"$WORK/out" || fail "import failed"
grep -q "$home/Data base" "$WORK/out" || fail "import did not name the Data base folder: $(cat "$WORK/out")"
[ ! -e "$home/AI" ] || fail "import wrote beside \"Data base\""
printf 'кот\n' | "$BOLTOMIR" --console --data-dir "$home" >"$WORK/out" 2>"$WORK/err" ||
  fail "conversation: status $? ($(cat "$WORK/err"))"
grep -qx 'Мяу, сказал кот.' "$WORK/out" || fail "the edit did not reach the program: $(cat "$WORK/out")"

# Export refuses a folder holding other files; import refuses a folder that is no export.
mkdir -p "$WORK/busy" && echo x >"$WORK/busy/notes.txt"
status=0
"$BOLTOMIR_KB" export "$home" "$WORK/busy" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'notes.txt: not part of the knowledge base' "$WORK/err" ||
  fail "export into a busy folder: status $status, $(cat "$WORK/err")"
status=0
"$BOLTOMIR_KB" import "$home" "$WORK/elsewhere" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'is not an export' "$WORK/err" ||
  fail "import of a folder that is no export: status $status, $(cat "$WORK/err")"
[ ! -e "$WORK/elsewhere" ] || fail "a refused import wrote files"
# A folder without "Data base" is not taken for one: the files would lie where the program never
# looks. Named as "Data base", it is made.
status=0
"$BOLTOMIR_KB" import "$WORK/edit" "$WORK/fresh" 2>"$WORK/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'holds no "Data base" folder' "$WORK/err" && [ ! -e "$WORK/fresh" ] ||
  fail "import into a folder without \"Data base\": status $status, $(cat "$WORK/err")"
"$BOLTOMIR_KB" import "$WORK/edit" "$WORK/fresh/Data base" >/dev/null || fail "import into a new \"Data base\""
utf8 "$WORK/fresh/Data base/AI/Words.Dat" | grep -qx 'КОТ^Мяу, сказал кот.;' || fail "the new Data base lacks the edit"

# A named pipe as a file of the folder: no writer will ever come, so a read that waited on it
# would never end. check names it and fails; export leaves it out with a warning.
piped="$WORK/piped"
small_kb "$piped"
cp -r "$BOLTOMIR_BUILD/Data base/ini" "$piped/Data base/"
rm "$piped/Data base/AI/W1.Dat"
mkfifo "$piped/Data base/AI/W1.Dat"
not_regular='is not a regular file (a named pipe, a socket, a device or a link that leads nowhere)'
status=0
timeout 60 "$BOLTOMIR_KB" check "$piped" >"$WORK/out" || status=$?
[ "$status" -eq 1 ] && grep -qxF "AI/W1.Dat: $not_regular" "$WORK/out" ||
  fail "check of a folder with a named pipe: status $status, $(cat "$WORK/out")"
status=0
timeout 60 "$BOLTOMIR_KB" export "$piped" "$WORK/piped_export" >"$WORK/out" 2>"$WORK/err" || status=$?
[ "$status" -eq 0 ] && grep -qxF "warning: AI/W1.Dat: $not_regular; left out" "$WORK/err" ||
  fail "export of a folder with a named pipe: status $status, $(cat "$WORK/err")"
[ -f "$WORK/piped_export/AI/W2.Dat" ] && [ ! -e "$WORK/piped_export/AI/W1.Dat" ] ||
  fail "export did not write the other files, or wrote the pipe: $(ls "$WORK/piped_export/AI")"

# why: the path of each phrase, on a copy (the user's Words.Dat never changes).
before="$(md5sum <"$home/Data base/AI/Words.Dat")"
"$BOLTOMIR_KB" why "$home" "кот" "синхрофазотрон квакает" >"$WORK/out" || fail "why failed"
grep -q 'whole key «КОТ» at AI/Words.Dat:3' "$WORK/out" || fail "why: $(cat "$WORK/out")"
grep -q 'writes AI/Words.Dat + «СИНХРОФАЗОТРОН КВАКАЕТ^»' "$WORK/out" || fail "why: $(cat "$WORK/out")"
[ "$(md5sum <"$home/Data base/AI/Words.Dat")" = "$before" ] || fail "why wrote the user's files"

# test: a suite with one failure; its line and the path.
printf 'кот => КОТ\nпривет => КОТ\n' >"$WORK/s.suite"
status=0
"$BOLTOMIR_KB" test "$home" "$WORK/s.suite" >"$WORK/out" || status=$?
[ "$status" -eq 1 ] || fail "a failing suite gave status $status"
grep -q "s.suite:2: «привет»: expected КОТ, got «Здравствуй, человек!» — whole key «ПРИВЕТ»" "$WORK/out" ||
  fail "test: $(cat "$WORK/out")"
tail -n 1 "$WORK/out" | grep -qx '1 passed, 1 failed' || fail "test summary: $(cat "$WORK/out")"
printf 'кот КОТ\n' >"$WORK/bad.suite"
status=0
"$BOLTOMIR_KB" test "$home" "$WORK/bad.suite" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a broken suite gave status $status"

# lint: a fault fails, --warnings-only lists it and passes.
printf 'КОТ^Мяу.;\nКОТ^Мур.;\n' >"$WORK/edit/AI/Words.Dat"
status=0
"$BOLTOMIR_KB" lint "$WORK/edit" >"$WORK/out" || status=$?
[ "$status" -eq 1 ] && grep -q 'AI/Words.Dat:2: fault: the key «КОТ» is the same as line 1' "$WORK/out" ||
  fail "lint: status $status, $(cat "$WORK/out")"
"$BOLTOMIR_KB" lint "$WORK/edit" --warnings-only >"$WORK/out" || fail "lint --warnings-only failed"
grep -q 'AI/Words.Dat:2: warning: ' "$WORK/out" || fail "lint --warnings-only: $(cat "$WORK/out")"

# lint --common-words: the dictionary's first N words are the common ones.
printf 'ГОД^Какой?;\n' >"$WORK/edit/AI/Words.Dat"
printf 'привет\nсегодня\n' >"$WORK/dictionary"
"$BOLTOMIR_KB" lint "$WORK/edit" --dictionary "$WORK/dictionary" --common-words 1 >"$WORK/out" ||
  fail "lint --common-words 1: $(cat "$WORK/out")"
grep -q 'AI/Words.Dat:1: warning: the key word «ГОД» fires inside rare words' "$WORK/out" ||
  fail "lint --common-words 1: $(cat "$WORK/out")"
status=0
"$BOLTOMIR_KB" lint "$WORK/edit" --dictionary "$WORK/dictionary" --common-words 2 >"$WORK/out" ||
  status=$?
[ "$status" -eq 1 ] && grep -q 'AI/Words.Dat:1: fault: the key word «ГОД» fires inside common' "$WORK/out" ||
  fail "lint --common-words 2: status $status, $(cat "$WORK/out")"
status=0
"$BOLTOMIR_KB" lint "$WORK/edit" --common-words many >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "lint --common-words many gave status $status"
echo "ok"
