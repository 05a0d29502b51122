#!/usr/bin/env bash
# Builds the Debian package build/package/boltomir_2.56_<arch>.deb from an optimised build, with
# its library dependencies found by dpkg-shlibdeps, and runs lintian on it when it is installed.
# Install the package with: sudo apt install ./build/package/boltomir_2.56_amd64.deb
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
deb="$build/boltomir_2.56_$(dpkg --print-architecture).deb"
echo "Made $deb"
if command -v lintian >/dev/null; then
  lintian "$deb" || true
fi
