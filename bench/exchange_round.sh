#!/bin/sh
# Builds the exchange benchmark in Release (-O2, no sanitizers) and runs it: one exchange round
# of the Cpu\Cpu mode (read, turn, write) with the delivered knowledge base, beside the bare read
# and rewrite of the exchange file.
# Usage: bench/exchange_round.sh [build folder [benchmark options...]]   (default build/bench)
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build/bench}
[ $# -gt 0 ] && shift
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
  -DBOLTOMIR_BENCH=ON -DBOLTOMIR_TESTS=OFF -DBOLTOMIR_SANITIZE=OFF -DBOLTOMIR_GUI=OFF >/dev/null
cmake --build "$build_dir" -j2 --target exchange_bench >/dev/null
[ $# -eq 0 ] && set -- --benchmark_repetitions=3
exec "$build_dir/bench/exchange_bench" "$@"
