#!/bin/sh
# Builds the engine benchmark in Release (-O2, no sanitizers) and runs it; the table of ratios
# (median of three repetitions) ends the report.
# Usage: bench/run.sh [build folder [benchmark options...]]   (default folder build/bench)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
run_bench engine_bench --benchmark_repetitions=3 "$@"
