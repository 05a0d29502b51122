#!/bin/sh
# Builds a fuzz target with clang++-14 (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it for SECONDS seconds (default 300). Targets:
#   engine_turn  one dialogue turn on a fuzzed Words.Dat and phrase (the default)
#   list_file    the list-file reader and writer on fuzzed bytes
#   settings     the settings file read by row and written back by key
# Usage: fuzz/build_and_run.sh [SECONDS [build folder [target]]]   (default folder build/fuzz)
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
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
clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra -I"$source_dir" \
  $sources "$source_dir/fuzz/${target}_fuzzer.cpp" \
  -o "$build_dir/${target}_fuzzer"
cp "$source_dir/fuzz/$seeds"/* "$corpus/"
exec "$build_dir/${target}_fuzzer" -max_total_time="$seconds" \
  -artifact_prefix="$build_dir/artifacts/${target}-" -print_final_stats=1 "$corpus"
