#!/bin/sh
# Builds the Speed Word benchmark in Release (-O2, no sanitizers) with the delivered dictionary
# and runs it: one search in the worst case beside the plain scan, a found entry, an arrow key,
# switching on, and the heap of the loaded dictionary against its file size.
# Usage: bench/speed_word.sh [build folder [benchmark options...]]   (default folder build/bench)
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build/bench}
[ $# -gt 0 ] && shift
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
  -DBOLTOMIR_BENCH=ON -DBOLTOMIR_TESTS=OFF -DBOLTOMIR_SANITIZE=OFF -DBOLTOMIR_GUI=OFF >/dev/null
cmake --build "$build_dir" -j2 --target speed_word_bench >/dev/null
exec "$build_dir/bench/speed_word_bench" "$@"
