# The Debian packages made by cpack from this build: boltomir (the programs) and boltomir-data
# (the delivered "Data base", the same on every architecture). Their control fields, with the
# library dependencies found by dpkg-shlibdeps, the packages the program loads at run time (fonts,
# Qt's plugins and translations) and the data of the very same version; their file lists; the
# programs without the compilers' .comment notes; and, when lintian is installed, no tag of
# `lintian -I --pedantic` left without a written reason. With the build done cpack takes a
# minute or two; it builds whatever is missing first.
source "$APP_LIB"
: "${BOLTOMIR_BUILD:?build folder}" "${BOLTOMIR_SOURCE:?source folder}"
(cd "$BOLTOMIR_BUILD" && cpack -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1) ||
  fail "cpack: $(cat "$WORK/cpack.log")"
arch="$(dpkg --print-architecture)"
program="$WORK/package/boltomir_2.56_$arch.deb"
data="$WORK/package/boltomir-data_2.56_all.deb"
for deb in "$program" "$data"; do
  [ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$WORK/package")"
done
[ "$(ls "$WORK/package"/*.deb | wc -l)" -eq 2 ] || fail "not exactly two packages: $(ls "$WORK/package")"

field() { dpkg-deb -f "$1" "$2"; }
# The fields both packages share, and each one's own.
for deb in "$program" "$data"; do
  [ "$(field "$deb" Version)" = 2.56 ] || fail "$deb: Version: $(field "$deb" Version)"
  [ "$(field "$deb" Section)" = misc ] || fail "$deb: Section: $(field "$deb" Section)"
  grep -q '<.*@.*>' <<<"$(field "$deb" Maintainer)" || fail "$deb: Maintainer: $(field "$deb" Maintainer)"
  description="$(field "$deb" Description)"
  [ "$(wc -l <<<"$description")" -gt 3 ] || fail "$deb: no long description: $description"
  [ "$(sed -n 2p <<<"$description" | sed 's/^ //')" != "$(head -n 1 <<<"$description")" ] ||
    fail "$deb: the long description repeats the summary"
done
[ "$(field "$program" Package)" = boltomir ] || fail "Package: $(field "$program" Package)"
[ "$(field "$program" Architecture)" = "$arch" ] || fail "Architecture: $(field "$program" Architecture)"
[ "$(field "$data" Package)" = boltomir-data ] || fail "Package: $(field "$data" Package)"
[ "$(field "$data" Architecture)" = all ] || fail "boltomir-data: Architecture: $(field "$data" Architecture)"
[ -z "$(field "$data" Depends)" ] || fail "boltomir-data depends on something: $(field "$data" Depends)"

# Depends, one package a line without its version.
depends="$(field "$program" Depends | tr ',' '\n' | sed 's/^ *//')"
grep -qx 'boltomir-data (= 2.56)' <<<"$depends" || fail "Depends lacks boltomir-data (= 2.56): $depends"
# The fonts the program is run with (scripts/run.sh installs them) are the ones its faces are
# mapped to; a clean system gets them only through the package, as it gets Qt's SVG plugin, which
# draws the window's icon.
fonts="$(grep -o 'fonts-[a-z0-9-]*' "$BOLTOMIR_SOURCE/scripts/run.sh" | sort -u)"
[ -n "$fonts" ] || fail "no font package found in scripts/run.sh"
for package in libqt6widgets6 libqt6multimedia6 libqt6httpserver6 libstdc++6 libc6 qt6-qpa-plugins \
  qt6-translations-l10n libqt6svg6 $fonts; do
  grep -q "^$package\( \|$\)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# The web chat's service is installed disabled: no maintainer script enables or starts it.
dpkg-deb -e "$program" "$WORK/control"
[ ! -e "$WORK/control/postinst" ] || fail "the package runs a postinst: $(cat "$WORK/control/postinst")"

files() { dpkg-deb -c "$1" | sed 's/^.* \.\//\//' | grep -v '/$' | sort; }
files "$program" >"$WORK/program-files"
files "$data" >"$WORK/data-files"
for file in \
  /usr/bin/boltomir \
  /usr/bin/boltomir-kb \
  /usr/share/applications/boltomir.desktop \
  /usr/share/metainfo/org.example.boltomir.Boltomir.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/boltomir.svg \
  /usr/lib/systemd/system/boltomir-serve.service \
  /usr/share/doc/boltomir/copyright \
  /usr/share/doc/boltomir/changelog.gz \
  /usr/share/man/man1/boltomir.1.gz \
  /usr/share/man/man1/boltomir-kb.1.gz; do
  grep -qxF "$file" "$WORK/program-files" || fail "not in boltomir: $file"
done
for file in \
  "/usr/share/boltomir/Data base/AI/Words.Dat" \
  "/usr/share/boltomir/Data base/AI/dictionary.dat" \
  "/usr/share/boltomir/Data base/ini/Config.ini" \
  "/usr/share/boltomir/Data base/Sound/Button1.wav" \
  /usr/share/doc/boltomir-data/copyright \
  /usr/share/doc/boltomir-data/changelog.gz; do
  grep -qxF "$file" "$WORK/data-files" || fail "not in boltomir-data: $file"
done
grep -q '^/usr/share/boltomir/' "$WORK/program-files" && fail "the delivered data is in boltomir too"
grep -q '^/usr/bin/' "$WORK/data-files" && fail "boltomir-data holds a program"
[ "$(grep -c '^/usr/share/boltomir/Data base/' "$WORK/data-files")" -eq \
  "$(cd "$BOLTOMIR_BUILD/Data base" && find . -type f ! -name '.*' | wc -l)" ] ||
  fail "the package's Data base differs from the built one"
cat "$WORK/program-files" "$WORK/data-files" |
  grep -v -e '^/usr/bin/' -e '^/usr/share/' -e '^/usr/lib/systemd/system/' &&
  fail "files outside /usr/bin, /usr/share and the systemd units"

# The copyright file names where the dictionary comes from and its licence.
dpkg-deb --fsys-tarfile "$data" | tar -xO ./usr/share/doc/boltomir-data/copyright >"$WORK/copyright"
grep -qx 'Files: \*/AI/dictionary.dat' "$WORK/copyright" || fail "no Files: stanza for the dictionary"
grep -q 'hunspell-ru' "$WORK/copyright" || fail "the dictionary's source is not named"
grep -qx 'License: custom-bsd-4-clauses' "$WORK/copyright" || fail "the word list's licence is missing"

# A stripped program without the compilers' version notes.
mkdir "$WORK/unpacked"
dpkg-deb -x "$program" "$WORK/unpacked"
for binary in boltomir boltomir-kb; do
  readelf -S "$WORK/unpacked/usr/bin/$binary" >"$WORK/sections"
  grep -q '\.comment' "$WORK/sections" && fail "$binary keeps its .comment section"
  grep -q '\.debug_info' "$WORK/sections" && fail "$binary is not stripped"
done

# Every tag lintian reports is overridden with its reason (packaging/lintian/). This build, the
# tests', is not made with Debian's compiler flags nor optimised, as scripts/package.sh builds:
# only its hardening tags, and the override of a tag that the optimiser alone causes going
# unused, may remain.
if command -v lintian >/dev/null; then
  lintian -I --pedantic "$program" "$data" >"$WORK/lintian" 2>&1 || true
  grep -E '^[EWIXP]: ' "$WORK/lintian" |
    grep -v -E '^I: boltomir: (hardening-no-(bindnow|fortify-functions)|unused-override spelling-error-in-binary characte) ' &&
    fail "lintian tags without a reason: $(cat "$WORK/lintian")"
fi
echo "ok"
