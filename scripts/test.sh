#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all
# headless: the model and engine tests need no display, the view tests use Qt's offscreen
# platform, the end-to-end tests start the program under their own Xvfb.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/packages.sh" build-essential cmake pkg-config libgtest-dev libgmock-dev \
  qt6-base-dev qt6-multimedia-dev qt6-httpserver-dev curl jq libxcb1-dev libgl-dev \
  fonts-dejavu-core fonts-liberation fonts-comfortaa \
  qt6-translations-l10n libqt6svg6 openbox hunspell-ru hunspell-tools \
  fortunes-ru xvfb xdotool x11-xkb-utils x11-utils desktop-file-utils appstream dpkg-dev file \
  locales chromium chromium-driver
build="$top/build/test"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBOLTOMIR_TESTS=ON -DBOLTOMIR_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 300 -E '^e2e\.'
# The end-to-end tests type through xdotool, and the X server now and then drops one of its
# synthetic key presses (a letter missing from a typed phrase), on an idle machine too; a test
# that fails is run again, up to three times in all. Every other test runs once.
ctest --output-on-failure --timeout 300 -R '^e2e\.' --repeat until-pass:3
