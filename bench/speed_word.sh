#!/bin/sh
# Builds the Speed Word benchmark in Release (-O2, no sanitizers) with the delivered dictionary
# and runs it: one search in the worst case beside the plain scan, a found entry, an arrow key,
# switching on, and the heap of the loaded dictionary against its file size.
# Usage: bench/speed_word.sh [build folder [benchmark options...]]   (default folder build/bench)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
run_bench speed_word_bench "" "$@"
