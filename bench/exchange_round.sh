#!/bin/sh
# Builds the exchange benchmark in Release (-O2, no sanitizers) and runs it: one exchange round
# of the Cpu\Cpu mode (read, turn, write) with the delivered knowledge base, beside the bare read
# and rewrite of the exchange file.
# Usage: bench/exchange_round.sh [build folder [benchmark options...]]   (default build/bench)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
run_bench exchange_bench --benchmark_repetitions=3 "$@"
