#!/bin/sh
# Builds the Speed Word fuzzer with clang++-14 (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for SECONDS seconds (default 300).
# Usage: fuzz/speed_word_fuzz.sh [SECONDS [build folder]]   (default folder build/fuzz)
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
build_dir=${2:-$source_dir/build/fuzz}
mkdir -p "$build_dir/dictionary_corpus" "$build_dir/artifacts"
build_dir=$(cd "$build_dir" && pwd)
clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra -I"$source_dir" \
  "$source_dir"/base/*.cpp "$source_dir"/toolkit/*.cpp "$source_dir"/modes/speed_word.cpp \
  "$source_dir"/modes/dictionary_search.cpp "$source_dir"/fuzz/speed_word_fuzzer.cpp \
  -o "$build_dir/speed_word_fuzzer"
cp "$source_dir"/fuzz/dictionary_seeds/* "$build_dir/dictionary_corpus/"
exec "$build_dir/speed_word_fuzzer" -max_total_time="$seconds" \
  -artifact_prefix="$build_dir/artifacts/" -print_final_stats=1 "$build_dir/dictionary_corpus"
