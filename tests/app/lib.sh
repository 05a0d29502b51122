# Shared steps of the whole-program tests without a display: a temporary folder, a home of its
# own, no display, and a small knowledge base written through the build's converter.
set -euo pipefail

: "${BOLTOMIR:?path of the program}" "${KBCONV:?path of the converter}"
WORK="$(mktemp -d /tmp/boltomir-app-XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/xdg"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$HOME"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# kb_file FOLDER "AI/Words.Dat" <<'EOF' ... EOF — UTF-8 lines from stdin as a cp1251, CR LF file
# below FOLDER/"Data base".
kb_file() {
  local target="$1/Data base/$2"
  mkdir -p "$(dirname "$target")"
  cat >"$target.utf8"
  "$KBCONV" to-cp1251 "$target.utf8" "$target"
  rm "$target.utf8"
}

# small_kb FOLDER — a complete small knowledge base with one known phrase and one farewell.
small_kb() {
  local f
  for f in Povtor.Dat X.Dat BigString.Dat W1.Dat W2.Dat CPUpvt.dat Pause.Dat Begin.dat; do
    printf 'Строка файла %s\n' "$f" | kb_file "$1" "AI/$f"
  done
  printf 'Заголовок\nОтложенная реплика\n' | kb_file "$1" "AI/AI.dat"
  : >"$1/Data base/AI/Collection.Dat"
  printf 'Старая запись\n' | kb_file "$1" "AI/Log.dat"
  printf 'ПРИВЕТ^Здравствуй, человек!;\nПОКА^До встречи!;@\n' | kb_file "$1" "AI/Words.Dat"
}

# utf8 FILE — a cp1251 file as UTF-8.
utf8() { iconv -f CP1251 -t UTF-8 "$1" | tr -d '\r'; }

# in_locale CHARSET COMMAND... — COMMAND run in the Russian locale of that character set (KOI8-R,
# CP1251), made with localedef (package locales) below WORK, as a test machine seldom has one.
in_locale() {
  local charset="$1"
  shift
  if [ ! -d "$WORK/locales/ru_RU.$charset" ]; then
    mkdir -p "$WORK/locales"
    localedef -i ru_RU -f "$charset" "$WORK/locales/ru_RU.$charset" >/dev/null 2>&1 ||
      fail "localedef cannot make ru_RU.$charset"
  fi
  LOCPATH="$WORK/locales" LC_ALL="ru_RU.$charset" "$@"
}
