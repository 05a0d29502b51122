#!/bin/sh
# Builds the engine benchmark in Release (-O2, no sanitizers) and runs it; the table of ratios
# (median of three repetitions) ends the report.
# Usage: bench/run.sh [build folder [benchmark options...]]   (default folder build/bench)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
build_dir=${1:-$source_dir/build/bench}
[ $# -gt 0 ] && shift
build_release "$build_dir" engine_bench
[ $# -eq 0 ] && set -- --benchmark_repetitions=3
exec "$build_dir/bench/engine_bench" "$@"
