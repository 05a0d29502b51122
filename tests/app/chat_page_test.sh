# The chat page in a real headless Chromium, driven through WebDriver (chromedriver) as a user
# drives it: open the page at a phone's width, type a phrase and press Enter, see the reply, see
# a remark the bot pushes on its own, end the conversation with the button, and find the record
# in Log.dat. The WebDriver client is curl and jq.
source "$APP_LIB"
command -v chromedriver >/dev/null || fail "chromedriver is missing (package chromium-driver)"
kb="$WORK/kb"
small_kb "$kb"
cd "$WORK"
server='' driver='' session=''
cleanup() {
  [ -n "$session" ] && curl -s -X DELETE "$wd/session/$session" >/dev/null
  kill $server $driver 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# The timers run 30 times faster: the remark after 90..120 s of silence comes within 4 s.
"$BOLTOMIR" --serve 0 --clock-speed 30 --data-dir "$kb" >"$WORK/out" 2>"$WORK/err" &
server=$!
for _ in $(seq 100); do grep -q '^Болтомир: http' "$WORK/out" && break; sleep 0.1; done
url="$(sed -n 's/^Болтомир: \(http:[^ ]*\)$/\1/p' "$WORK/out")"
[ -n "$url" ] || fail "no address printed: $(cat "$WORK/out" "$WORK/err")"

port=$((20000 + RANDOM % 20000))
chromedriver --port="$port" >"$WORK/driver.log" 2>&1 &
driver=$!
wd="http://127.0.0.1:$port"
for _ in $(seq 100); do curl -s "$wd/status" | jq -e '.value.ready' >/dev/null 2>&1 && break; sleep 0.1; done

# wd_post PATH JSON — a WebDriver command; its "value" is printed.
wd_post() { curl -s -X POST -H 'Content-Type: application/json' -d "$2" "$wd$1" | jq -c '.value'; }
# run SCRIPT — JavaScript run in the page; its result is printed.
run() { wd_post "/session/$session/execute/sync" "$(jq -cn --arg s "$1" '{script: $s, args: []}')"; }
element() {
  wd_post "/session/$session/element" "$(jq -cn --arg v "$1" '{using: "css selector", value: $v}')" |
    jq -r '."element-6066-11e4-a52e-4f735466cecf"'
}
type_keys() { wd_post "/session/$session/element/$1/value" "$(jq -cn --arg t "$2" '{text: $t}')" >/dev/null; }
# wait_for SCRIPT — until the script returns true, at most 10 s.
wait_for() {
  for _ in $(seq 100); do [ "$(run "$1")" = true ] && return 0; sleep 0.1; done
  return 1
}
dialogue='return [...document.querySelectorAll("#dialogue li")].map(l => l.className + ": " + l.querySelector(".text").textContent)'

capabilities='{"capabilities": {"alwaysMatch": {"browserName": "chrome", "goog:chromeOptions": {
  "binary": "/usr/bin/chromium",
  "args": ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"]}}}}'
session="$(wd_post /session "$capabilities" | jq -r '.sessionId')"
[ -n "$session" ] && [ "$session" != null ] || fail "no browser session: $(tail -5 "$WORK/driver.log")"
wd_post "/session/$session/window/rect" '{"width": 390, "height": 800}' >/dev/null
wd_post "/session/$session/url" "$(jq -cn --arg u "$url" '{url: $u}')" >/dev/null

[ "$(run 'return document.documentElement.lang')" = '"ru"' ] || fail "the page is not Russian"
[ "$(run 'return document.getElementById("dialogue").getAttribute("aria-live")')" = '"polite"' ] ||
  fail "the dialogue is not announced to a screen reader"
[ "$(run 'return document.querySelector("label[for=phrase]").textContent')" = '"Ваша фраза"' ] ||
  fail "the input line has no label"
[ "$(run 'return document.documentElement.scrollWidth <= innerWidth')" = true ] ||
  fail "the page is wider than a phone's screen"

phrase="$(element "#phrase")"
[ "$phrase" != null ] || fail "no input line"
wait_for 'return document.activeElement.id === "phrase"' || fail "the input line does not have the focus"
# The input line takes at most 255 characters as they are typed.
type_keys "$phrase" "$(head -c 300 /dev/zero | tr '\0' a)"
length="$(run 'return document.getElementById("phrase").value.length')"
[ "$length" = 255 ] || fail "not cut at 255: $length"
wd_post "/session/$session/element/$phrase/clear" '{}' >/dev/null

type_keys "$phrase" $'привет\uE007'  # Enter
wait_for 'return [...document.querySelectorAll("#dialogue li.cpu .text")].some(t => t.textContent === "Здравствуй, человек!")' ||
  fail "no reply: $(run "$dialogue")"
run "$dialogue" | jq -e 'index("user: Привет.") < index("cpu: Здравствуй, человек!")' >/dev/null ||
  fail "the user's line and the reply are not told apart: $(run "$dialogue")"
[ "$(run 'return document.getElementById("phrase").value')" = '""' ] || fail "the input line was not emptied"

wait_for 'return [...document.querySelectorAll("#dialogue li.cpu .text")].some(t => t.textContent === "Строка файла Pause.Dat")' ||
  fail "no pushed remark: $(run "$dialogue")"

wd_post "/session/$session/window/rect" '{"width": 1280, "height": 900}' >/dev/null
[ "$(run 'return document.documentElement.scrollWidth <= innerWidth')" = true ] ||
  fail "the page does not fit a desktop's width"

wd_post "/session/$session/element/$(element '#end')/click" '{}' >/dev/null
wait_for 'return document.getElementById("phrase").disabled' || fail "the end button did not end"
run 'return document.getElementById("status").textContent' | grep -q 'Разговор закончен' ||
  fail "no note that the conversation ended"

log="$(utf8 "$kb/Data base/AI/Log.dat")"
[ "$(grep -c '^Конец диалога' <<<"$log")" -eq 1 ] || fail "no record in Log.dat: $log"
grep -q 'USER:     Привет\.' <<<"$log" || fail "the user's line is not in Log.dat: $log"
grep -q 'CPU:     Строка файла Pause\.Dat' <<<"$log" || fail "the remark is not in Log.dat: $log"
kill -TERM "$server"
wait "$server" || fail "status $? on SIGTERM"
server=''
[ "$(utf8 "$kb/Data base/AI/Log.dat" | grep -c '^Конец диалога')" -eq 1 ] || fail "the record was saved twice"
echo "ok"
