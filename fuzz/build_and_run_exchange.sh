#!/bin/sh
# Builds the exchange fuzzer with clang++-14 (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# from the sources of the model (no Qt) and runs it for SECONDS seconds (default 300).
# Usage: fuzz/build_and_run_exchange.sh [SECONDS [build folder]]   (default build/fuzz-exchange)
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
build_dir=${2:-$source_dir/build/fuzz-exchange}
mkdir -p "$build_dir/corpus" "$build_dir/artifacts"
build_dir=$(cd "$build_dir" && pwd)
clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra -I"$source_dir" \
  "$source_dir"/base/*.cpp "$source_dir"/toolkit/*.cpp "$source_dir"/engine/*.cpp \
  "$source_dir"/modes/*.cpp "$source_dir"/inputaids/*.cpp "$source_dir"/shell/*.cpp \
  "$source_dir"/fuzz/exchange_turn_fuzzer.cpp -o "$build_dir/exchange_turn_fuzzer"
cp "$source_dir"/fuzz/exchange_seeds/* "$build_dir/corpus/"
exec "$build_dir/exchange_turn_fuzzer" -max_total_time="$seconds" \
  -artifact_prefix="$build_dir/artifacts/" -print_final_stats=1 "$build_dir/corpus"
