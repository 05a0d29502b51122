#!/usr/bin/env bash
# Builds Болтомир and starts it. The program chooses its own working folder: the per-user folder
# $XDG_DATA_HOME/boltomir (by default ~/.local/share/boltomir), seeded from the delivered knowledge
# base the first time, so a conversation never changes the repository. Arguments are passed on
# (--console, --serve [ADDRESS:]PORT, --data-dir DIR, --help).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/packages.sh" build-essential cmake qt6-base-dev qt6-multimedia-dev qt6-httpserver-dev \
  libxcb1-dev libgl-dev fonts-dejavu-core fonts-liberation fonts-comfortaa \
  qt6-translations-l10n libqt6svg6 \
  hunspell-ru hunspell-tools fortunes-ru
build="$top/build/release"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBOLTOMIR_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target boltomir
exec "$build/app/boltomir" "$@"
