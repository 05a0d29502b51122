#!/bin/sh
# Builds a fuzz target with clang++-14 (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it for SECONDS seconds (default 300). Targets:
#   engine_turn  one dialogue turn on a fuzzed Words.Dat and phrase (the default)
#   list_file    the list-file reader and writer on fuzzed bytes
#   settings     the settings file read by row and written back by key
# Usage: fuzz/build_and_run.sh [SECONDS [build folder [target]]]   (default folder build/fuzz)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
seconds=${1:-300}
build_dir=${2:-$source_dir/build/fuzz}
target=${3:-engine_turn}
case "$target" in
  engine_turn) sources="$source_dir/base/*.cpp $source_dir/engine/*.cpp"; seeds=seeds ;;
  list_file) sources="$source_dir/base/*.cpp"; seeds=seeds_list_file ;;
  settings)
    sources="$source_dir/base/*.cpp $source_dir/toolkit/line_list.cpp $source_dir/shell/settings.cpp"
    seeds=seeds_settings ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac
# Each target keeps its own corpus, so runs of different targets never mix their inputs.
corpus="$build_dir/corpus"
[ "$target" = engine_turn ] || corpus="$build_dir/corpus_$target"
mkdir -p "$corpus" "$build_dir/artifacts"
# The target works in a folder of its own, so every path it is given is absolute.
build_dir=$(cd "$build_dir" && pwd)
corpus=$(cd "$corpus" && pwd)
# shellcheck disable=SC2086  # the source lists are globs
fuzz_build "$build_dir/${target}_fuzzer" $sources "$source_dir/fuzz/${target}_fuzzer.cpp"
cp "$source_dir/fuzz/$seeds"/* "$corpus/"
fuzz_run "$build_dir/${target}_fuzzer" "$seconds" "$corpus" "$build_dir/artifacts/${target}-"
