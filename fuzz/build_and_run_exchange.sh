#!/bin/sh
# Builds the exchange fuzzer with clang++-14 (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# from the sources of the model (no Qt) and runs it for SECONDS seconds (default 300).
# Usage: fuzz/build_and_run_exchange.sh [SECONDS [build folder]]   (default build/fuzz-exchange)
set -eu
# shellcheck source=tools/harness/lib.sh
. "$(dirname "$0")/../tools/harness/lib.sh"
seconds=${1:-300}
build_dir=${2:-$source_dir/build/fuzz-exchange}
mkdir -p "$build_dir/corpus" "$build_dir/artifacts"
build_dir=$(cd "$build_dir" && pwd)
fuzz_build "$build_dir/exchange_turn_fuzzer" \
  "$source_dir"/base/*.cpp "$source_dir"/toolkit/*.cpp "$source_dir"/engine/*.cpp \
  "$source_dir"/modes/*.cpp "$source_dir"/inputaids/*.cpp "$source_dir"/conversation/*.cpp \
  "$source_dir"/shell/*.cpp \
  "$source_dir"/fuzz/exchange_turn_fuzzer.cpp
cp "$source_dir"/fuzz/exchange_seeds/* "$build_dir/corpus/"
fuzz_run "$build_dir/exchange_turn_fuzzer" "$seconds" "$build_dir/corpus" "$build_dir/artifacts/"
