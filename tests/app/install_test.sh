# An installation into a temporary prefix: the file list, the desktop entry and the metainfo
# validated, and the installed program, found on PATH, started with --console from an empty
# folder, seeding the per-user folder and answering; the seeded dictionary is a link that an
# upgrade refreshes and that deleting it reseeds.
source "$APP_LIB"
: "${BOLTOMIR_BUILD:?build folder}"
prefix="$WORK/prefix"
cmake --install "$BOLTOMIR_BUILD" --prefix "$prefix" >"$WORK/install.log" || fail "install: $(cat "$WORK/install.log")"

for file in \
  bin/boltomir \
  bin/boltomir-kb \
  "share/boltomir/Data base/AI/Words.Dat" \
  "share/boltomir/Data base/AI/Log.dat" \
  "share/boltomir/Data base/ini/Config.ini" \
  "share/boltomir/Data base/Sound/Button1.wav" \
  share/applications/boltomir.desktop \
  share/metainfo/org.example.boltomir.Boltomir.metainfo.xml \
  share/icons/hicolor/scalable/apps/boltomir.svg \
  lib/systemd/system/boltomir-serve.service \
  share/doc/boltomir/LICENSE \
  share/doc/boltomir/copyright \
  share/doc/boltomir/changelog.gz \
  share/man/man1/boltomir.1.gz \
  share/man/man1/boltomir-kb.1.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
# The whole built folder, and no lock file or build description with it.
(cd "$BOLTOMIR_BUILD/Data base" && find . -type f ! -name '.*' | sort) >"$WORK/built"
(cd "$prefix/share/boltomir/Data base" && find . -type f | sort) >"$WORK/installed"
diff "$WORK/built" "$WORK/installed" >&2 || fail "the installed Data base differs from the built one"
for notice in "$BOLTOMIR_SOURCE"/docs/licenses/*; do
  name="$(basename "$notice")"
  [ "$name" = README.md ] || [ -f "$prefix/share/doc/boltomir/$name" ] || fail "notice not installed: $name"
done

desktop-file-validate "$prefix/share/applications/boltomir.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.boltomir.Boltomir.metainfo.xml" >&2 ||
  fail "appstreamcli validate"
"$prefix/bin/boltomir-kb" check "$prefix/share/boltomir/Data base" >/dev/null || fail "the installed base is not clean"

mkdir "$WORK/empty"
cd "$WORK/empty"
echo 'привет' | PATH="$prefix/bin:$PATH" boltomir --console >"$WORK/out" 2>"$WORK/err" ||
  fail "status $? ($(cat "$WORK/err"))"
[ -s "$WORK/out" ] || fail "no reply printed"
[ -f "$XDG_DATA_HOME/boltomir/Data base/AI/Words.Dat" ] || fail "the per-user folder was not seeded"
grep -q "seeded $XDG_DATA_HOME/boltomir" "$WORK/err" || fail "the seeding was not told: $(cat "$WORK/err")"
[ -z "$(ls -A "$WORK/empty")" ] || fail "the empty folder was written to"
utf8 "$XDG_DATA_HOME/boltomir/Data base/AI/Log.dat" | grep -q 'USER:     Привет\.' || fail "the dialogue went elsewhere"
cmp -s "$prefix/share/boltomir/Data base/AI/Log.dat" "$BOLTOMIR_BUILD/Data base/AI/Log.dat" ||
  fail "the installed copy was changed"

# A second start uses the seeded folder as it is.
echo 'привет' | PATH="$prefix/bin:$PATH" boltomir --console >/dev/null 2>"$WORK/err" || fail "second start"
grep -q seeded "$WORK/err" && fail "seeded twice"
[ "$(utf8 "$XDG_DATA_HOME/boltomir/Data base/AI/Log.dat" | grep -c '^Конец диалога')" -ge 2 ] || fail "the second dialogue was not kept"

# The dictionary, which the program only reads, is a link to the installed copy, not a copy...
installed="$prefix/share/boltomir/Data base/AI/dictionary.dat"
mine="$XDG_DATA_HOME/boltomir/Data base/AI/dictionary.dat"
[ "$(readlink "$mine")" = "$installed" ] || fail "the dictionary is no link to the installed copy: $(ls -l "$mine")"
# ...which the readers follow: boltomir-kb exports the installed words from it.
PATH="$prefix/bin:$PATH" boltomir-kb export "$XDG_DATA_HOME/boltomir" "$WORK/exported" >/dev/null ||
  fail "export of the seeded folder"
cmp -s "$WORK/exported/AI/dictionary.dat" <(utf8 "$installed") || fail "the export did not read through the link"
# An upgrade that replaces the installed copy reaches the user.
printf 'обновлённое\r\n' | iconv -f UTF-8 -t CP1251 >"$installed.new" && mv "$installed.new" "$installed"
[ "$(utf8 "$mine")" = "обновлённое" ] || fail "the upgraded dictionary does not reach the user"
# Deleting it reseeds it at the next start; a file of the user's own in its place is kept.
rm "$mine"
echo 'привет' | PATH="$prefix/bin:$PATH" boltomir --console >/dev/null 2>"$WORK/err" || fail "start after deleting"
[ "$(readlink "$mine")" = "$installed" ] || fail "the deleted dictionary was not linked again"
grep -q "linked $mine to the delivered copy again" "$WORK/err" || fail "the new link was not told: $(cat "$WORK/err")"
rm "$mine" && printf 'моё\r\n' >"$mine"
echo 'привет' | PATH="$prefix/bin:$PATH" boltomir --console >/dev/null 2>"$WORK/err" || fail "start with an own file"
[ -L "$mine" ] && fail "the user's own dictionary was replaced by a link"
[ "$(cat "$mine")" = $'моё\r' ] || fail "the user's own dictionary was changed"
echo "ok"
