#!/usr/bin/env bash
# Builds the Debian packages from an optimised build, in build/package/:
#   boltomir_2.56_<arch>.deb   the programs, with their library dependencies found by
#                              dpkg-shlibdeps, the fonts, and boltomir-data of the same version;
#   boltomir-data_2.56_all.deb the delivered knowledge base, dictionary and sound cues.
# Then runs lintian on both (-I --pedantic) when it is installed; every tag it does not report is
# overridden with its reason in packaging/lintian/.
# Install them with: sudo apt install ./build/package/boltomir_2.56_amd64.deb ./build/package/boltomir-data_2.56_all.deb
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/packages.sh" build-essential cmake qt6-base-dev qt6-multimedia-dev libxcb1-dev \
  libgl-dev dpkg-dev file hunspell-ru hunspell-tools fortunes-ru
build="$top/build/package"
# Debian's hardening flags (stack protector, fortified functions, full RELRO and immediate binding).
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
export CXXFLAGS LDFLAGS
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DBOLTOMIR_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
debs=("$build/boltomir_2.56_$(dpkg --print-architecture).deb" "$build/boltomir-data_2.56_all.deb")
echo "Made ${debs[*]}"
if command -v lintian >/dev/null; then
  lintian -I --pedantic "${debs[@]}" || true
fi
