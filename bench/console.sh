#!/bin/sh
# Builds the terminal conversation's benchmark in Release (-O2, no sanitizers) and runs it: the
# start and first turn of `--console` on a Words.Dat of 100,000 and 1,000,000 lines beside the
# same on ten lines, in bare reads of the big file (extra_x, at most 2.5).
# Usage: bench/console.sh [build folder [benchmark options...]]   (default folder build/bench)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
run_bench console_bench --benchmark_repetitions=3 "$@"
