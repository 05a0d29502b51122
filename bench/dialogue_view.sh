#!/bin/sh
# Builds the dialogue view benchmark in Release and runs it on Qt's offscreen platform: a reply of
# 10 MB in one line shown by the dialogue view, beside the same line drawn whole.
# Usage: bench/dialogue_view.sh [build folder]   (default build/bench-gui)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
# shellcheck disable=SC2086  # lists of names
need_packages $bench_packages $gui_packages
build_gui_release "${1:-$source_dir/build/bench-gui}" dialogue_view_bench
QT_QPA_PLATFORM=offscreen exec "$build_dir/bench/dialogue_view_bench"
