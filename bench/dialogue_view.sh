#!/bin/sh
# Builds the dialogue view benchmark in Release and runs it on Qt's offscreen platform: a reply of
# 10 MB in one line shown by the dialogue view, beside the same line drawn whole.
# Usage: bench/dialogue_view.sh [build folder]   (default build/bench-gui)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
build_dir=${1:-$source_dir/build/bench-gui}
# shellcheck disable=SC2086  # lists of names
need_packages $bench_packages $gui_packages
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBOLTOMIR_BENCH=ON \
  -DBOLTOMIR_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j2 --target dialogue_view_bench >/dev/null
QT_QPA_PLATFORM=offscreen exec "$build_dir/bench/dialogue_view_bench"
