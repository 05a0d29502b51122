# boltomir-kb as its users call it: a clean check with status 0 and a summary, a broken file
# reported with its line and status 1, export and import through files, stats, usage errors.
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
"$BOLTOMIR_KB" import "$WORK/utf8" "$WORK/back" 2>"$WORK/err" || status=$?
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
echo "ok"
