# The conversation server as a program, without a display: the page and every route through real
# HTTP (curl, jq), a remark pushed on the event stream, the limits and bad requests, and the end on
# SIGTERM saving every open conversation to Log.dat.
source "$APP_LIB"
kb="$WORK/kb"
small_kb "$kb"
cd "$WORK"
server='' events=''
trap 'kill $server $events 2>/dev/null || true; rm -rf "$WORK"' EXIT

"$BOLTOMIR" --serve nonsense:80 >/dev/null 2>&1 && fail "a bad address was taken"
[ $? -eq 2 ] || fail "a bad address is not a usage error"

"$BOLTOMIR" --serve 0 --max-conversations 2 --clock-speed 60 --data-dir "$kb" >"$WORK/out" 2>"$WORK/err" &
server=$!
for _ in $(seq 100); do grep -q '^Болтомир: http' "$WORK/out" && break; sleep 0.1; done
url="$(sed -n 's/^Болтомир: \(http:[^ ]*\)$/\1/p' "$WORK/out")"
[[ "$url" == http://127.0.0.1:*/ ]] || fail "no address printed: $(cat "$WORK/out" "$WORK/err")"

# status METHOD PATH [BODY] — prints the status, the body goes to $WORK/body.
status() {
  curl -s -o "$WORK/body" -w '%{http_code}' -X "$1" ${3+--data-binary "$3"} "$url${2#/}"
}
json_field() { jq -r "$1" "$WORK/body"; }

[ "$(status GET /)" = 200 ] || fail "no page"
grep -q '<html' "$WORK/body" || fail "the page is not HTML"

[ "$(status POST /api/conversations)" = 201 ] || fail "no conversation: $(cat "$WORK/body")"
id="$(json_field .id)"
curl -s -N "${url}api/conversations/$id/events" >"$WORK/events" &
events=$!
sleep 0.3

[ "$(status POST "/api/conversations/$id/phrases" '{"text":"привет"}')" = 200 ] ||
  fail "no turn: $(cat "$WORK/body")"
[ "$(json_field '.lines[1].text')" = "Здравствуй, человек!" ] || fail "wrong reply: $(cat "$WORK/body")"
[ "$(json_field '.lines[0].who')" = "user" ] || fail "the user's line is not first"

# The clock runs 60 times faster: the remark after 90..120 s of silence comes within 2 s.
for _ in $(seq 60); do grep -q '^data: ' "$WORK/events" && break; sleep 0.1; done
grep -qx 'data: {"text":"Строка файла Pause.Dat","time":"[0-9:]*","who":"cpu"}' "$WORK/events" ||
  fail "no pushed remark: $(cat "$WORK/events")"

[ "$(status POST "/api/conversations/$id/phrases" '{"text":"a;b"}')" = 400 ] || fail "a marker was taken"
grep -q '"error"' "$WORK/body" || fail "no reason given"
[ "$(status POST "/api/conversations/$id/phrases" '{"text":')" = 400 ] || fail "malformed JSON was taken"
big="{\"text\":\"$(head -c 5000 /dev/zero | tr '\0' a)\"}"
[ "$(status POST "/api/conversations/$id/phrases" "$big")" = 413 ] || fail "a big body was taken"
[ "$(status POST /api/conversations/0123/phrases '{"text":"привет"}')" = 404 ] || fail "an unknown ID"
[ "$(status GET /nowhere)" = 404 ] || fail "an unknown path"
[ "$(status GET /api/conversations/0123/events)" = 404 ] || fail "an unknown ID's events"

[ "$(status POST /api/conversations)" = 201 ] || fail "no second conversation"
second="$(json_field .id)"
[ "$(status POST /api/conversations)" = 503 ] || fail "the limit of two was passed"

[ "$(status DELETE "/api/conversations/$id")" = 204 ] || fail "no end"
for _ in $(seq 30); do grep -q '^event: end' "$WORK/events" && break; sleep 0.1; done
grep -q '^event: end' "$WORK/events" || fail "the stream was not ended"
wait "$events" || true

[ "$(status POST "/api/conversations/$second/phrases" '{"text":"пока"}')" = 200 ] || fail "no farewell"
[ "$(json_field .ended)" = true ] || fail "a farewell did not end: $(cat "$WORK/body")"

[ "$(status POST /api/conversations)" = 201 ] || fail "no third conversation"
third="$(json_field .id)"
[ "$(status POST "/api/conversations/$third/phrases" '{"text":"синхрофазотрон квакает"}')" = 200 ] ||
  fail "no turn in the third"
kill -TERM "$server"
wait "$server" || fail "status $? on SIGTERM: $(cat "$WORK/err")"

log="$(utf8 "$kb/Data base/AI/Log.dat")"
[ "$(grep -c '^Начало диалога' <<<"$log")" -eq 3 ] || fail "not three records: $log"
[ "$(grep -c '^Конец диалога' <<<"$log")" -eq 3 ] || fail "not three whole records: $log"
grep -q 'USER:     Синхрофазотрон квакает\.' <<<"$log" || fail "the open conversation was not saved"
utf8 "$kb/Data base/AI/Words.Dat" | grep -qx 'СИНХРОФАЗОТРОН КВАКАЕТ^' || fail "nothing learned"

# Without learning, on SIGINT (Ctrl+C): nothing learned, the open conversation still saved.
words="$(utf8 "$kb/Data base/AI/Words.Dat")"
"$BOLTOMIR" --serve 127.0.0.1:0 --no-learning --data-dir "$kb" >"$WORK/out" 2>"$WORK/err" &
server=$!
for _ in $(seq 100); do grep -q '^Болтомир: http' "$WORK/out" && break; sleep 0.1; done
url="$(sed -n 's/^Болтомир: \(http:[^ ]*\)$/\1/p' "$WORK/out")"
[ "$(status POST /api/conversations)" = 201 ] || fail "no conversation without learning"
id="$(json_field .id)"
[ "$(status POST "/api/conversations/$id/phrases" '{"text":"бегемот летает"}')" = 200 ] || fail "no turn"
kill -INT "$server"
wait "$server" || fail "status $? on SIGINT: $(cat "$WORK/err")"
[ "$(utf8 "$kb/Data base/AI/Words.Dat")" = "$words" ] || fail "a server without learning learned"
utf8 "$kb/Data base/AI/Log.dat" | grep -q 'USER:     Бегемот летает\.' || fail "not saved on SIGINT"
echo "ok"
