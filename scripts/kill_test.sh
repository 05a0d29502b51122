#!/usr/bin/env bash
# The long runs of the kill campaign (tests/stress): 1000 SIGKILLs of a copy learning into the
# knowledge base, then four copies learning 1000 phrases each into one folder at once. Builds
# the two programs in an optimised build without sanitizers and prints the campaign's figures.
# Usage: scripts/kill_test.sh [KILLS [COPIES [PHRASES]]]   (default 1000 4 1000)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
kills=${1:-1000}
copies=${2:-4}
phrases=${3:-1000}
build="$top/build/stress"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBOLTOMIR_TESTS=ON -DBOLTOMIR_GUI=OFF \
  >/dev/null
cmake --build "$build" -j2 --target stress_learner kill_campaign
learner="$build/tests/stress/stress_learner"
echo "== $kills kills"
"$build/tests/stress/kill_campaign" --learner "$learner" --kills "$kills" --seed 1
echo "== $copies copies x $phrases phrases"
"$build/tests/stress/kill_campaign" --learner "$learner" --copies "$copies" --phrases "$phrases"
