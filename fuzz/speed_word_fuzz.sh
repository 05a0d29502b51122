#!/bin/sh
# Builds the Speed Word fuzzer with clang++-14 (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for SECONDS seconds (default 300).
# Usage: fuzz/speed_word_fuzz.sh [SECONDS [build folder]]   (default folder build/fuzz)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
seconds=${1:-300}
build_dir=${2:-$source_dir/build/fuzz}
mkdir -p "$build_dir/dictionary_corpus" "$build_dir/artifacts"
build_dir=$(cd "$build_dir" && pwd)
fuzz_build "$build_dir/speed_word_fuzzer" \
  "$source_dir"/base/*.cpp "$source_dir"/toolkit/*.cpp "$source_dir"/modes/speed_word.cpp \
  "$source_dir"/modes/dictionary_search.cpp "$source_dir"/fuzz/speed_word_fuzzer.cpp
cp "$source_dir"/fuzz/dictionary_seeds/* "$build_dir/dictionary_corpus/"
fuzz_run "$build_dir/speed_word_fuzzer" "$seconds" "$build_dir/dictionary_corpus" "$build_dir/artifacts/"
