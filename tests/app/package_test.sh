# The Debian package made by cpack from this build: its name, its control fields (the library
# dependencies found by dpkg-shlibdeps among them) and its file list. With the build done this
# takes seconds; cpack builds whatever is missing first.
source "$APP_LIB"
: "${BOLTOMIR_BUILD:?build folder}"
(cd "$BOLTOMIR_BUILD" && cpack -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1) ||
  fail "cpack: $(cat "$WORK/cpack.log")"
deb="$WORK/package/boltomir_2.56_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$WORK/package")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = boltomir ] || fail "Package: $(field Package)"
[ "$(field Version)" = 2.56 ] || fail "Version: $(field Version)"
[ "$(field Section)" = misc ] || fail "Section: $(field Section)"
grep -q '<.*@.*>' <<<"$(field Maintainer)" || fail "Maintainer: $(field Maintainer)"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description: $(field Description)"
for library in libqt6widgets6 libqt6multimedia6 libqt6httpserver6 libstdc++6 libc6 qt6-qpa-plugins; do
  grep -q "$library" <<<"$(field Depends)" || fail "Depends lacks $library: $(field Depends)"
done

# The web chat's service is installed disabled: no maintainer script enables or starts it.
dpkg-deb -e "$deb" "$WORK/control"
[ ! -e "$WORK/control/postinst" ] || fail "the package runs a postinst: $(cat "$WORK/control/postinst")"

dpkg-deb -c "$deb" | sed 's/^.* \.\//\//' | grep -v '/$' | sort >"$WORK/files"
for file in \
  /usr/bin/boltomir \
  /usr/bin/boltomir-kb \
  "/usr/share/boltomir/Data base/AI/Words.Dat" \
  "/usr/share/boltomir/Data base/ini/Config.ini" \
  /usr/share/applications/boltomir.desktop \
  /usr/share/metainfo/org.example.boltomir.Boltomir.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/boltomir.svg \
  /usr/lib/systemd/system/boltomir-serve.service \
  /usr/share/doc/boltomir/LICENSE \
  /usr/share/doc/boltomir/copyright \
  /usr/share/doc/boltomir/changelog.gz \
  /usr/share/man/man1/boltomir.1.gz \
  /usr/share/man/man1/boltomir-kb.1.gz; do
  grep -qxF "$file" "$WORK/files" || fail "not in the package: $file"
done
[ "$(grep -c '^/usr/share/boltomir/Data base/' "$WORK/files")" -eq \
  "$(cd "$BOLTOMIR_BUILD/Data base" && find . -type f ! -name '.*' | wc -l)" ] ||
  fail "the package's Data base differs from the built one"
grep -v -e '^/usr/bin/' -e '^/usr/share/' -e '^/usr/lib/systemd/system/' "$WORK/files" &&
  fail "files outside /usr/bin, /usr/share and the systemd units"
echo "ok"
