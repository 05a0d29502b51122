# Sourced by the benchmark and fuzz scripts (bench/*.sh, fuzz/*.sh): the source folder and the
# builds they share. POSIX sh.

# The checkout the calling script belongs to.
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# Builds the targets after $1 in Release (-O2, no sanitizers, no Qt) in the build folder $1.
build_release() {
  release_dir=$1
  shift
  cmake -S "$source_dir" -B "$release_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
    -DBOLTOMIR_BENCH=ON -DBOLTOMIR_TESTS=OFF -DBOLTOMIR_SANITIZE=OFF -DBOLTOMIR_GUI=OFF >/dev/null
  cmake --build "$release_dir" -j2 --target "$@" >/dev/null
}

# Builds the benchmark $1 in Release and runs it. $2 is the option it runs with when the caller
# gave none (may be empty); the caller's arguments follow: [build folder [benchmark options...]],
# the build folder build/bench by default.
run_bench() {
  bench_target=$1
  bench_default=$2
  shift 2
  bench_dir=${1:-$source_dir/build/bench}
  [ $# -gt 0 ] && shift
  build_release "$bench_dir" "$bench_target"
  [ $# -eq 0 ] && [ -n "$bench_default" ] && set -- "$bench_default"
  exec "$bench_dir/bench/$bench_target" "$@"
}

# Builds the fuzz target $1 from the sources after it with clang++-14 (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer).
fuzz_build() {
  fuzz_output=$1
  shift
  clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -Wall -Wextra -I"$source_dir" "$@" -o "$fuzz_output"
}

# Runs the fuzz target $1 for $2 seconds on the corpus folder $3; what it finds is written with
# the prefix $4.
fuzz_run() {
  exec "$1" -max_total_time="$2" -artifact_prefix="$4" -print_final_stats=1 "$3"
}
