# Sourced by the benchmark and fuzz scripts (bench/*.sh, fuzz/*.sh): the source folder and the
# builds they share. POSIX sh.

# The checkout the calling script belongs to.
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# The Debian packages each kind of build needs, installed when missing by need_packages, as the
# README's two commands install theirs. Every build: the compiler, CMake, Google Benchmark, and
# the Russian word list with unmunch, from which the build makes the Speed Word dictionary.
bench_packages="build-essential cmake libbenchmark-dev hunspell-ru hunspell-tools fortunes-ru"
# A build with the Qt front end (bench/dialogue_view.sh, bench/program_speed.sh), and the fonts
# its faces are mapped to, so that text is laid out as in the program.
gui_packages="qt6-base-dev qt6-multimedia-dev libxcb1-dev libgl-dev fonts-dejavu-core
  fonts-liberation fonts-comfortaa qt6-translations-l10n libqt6svg6"
# The fuzzers: clang 14, and its runtime of libFuzzer and the sanitizers.
fuzz_packages="build-essential clang-14 libclang-rt-14-dev"

# need_packages PACKAGE... — installs the missing ones (with sudo unless run as root).
need_packages() {
  "$source_dir/scripts/packages.sh" "$@"
}

# Builds the targets after $1 in Release (-O2, no sanitizers, no Qt) in the build folder $1.
build_release() {
  release_dir=$1
  shift
  # shellcheck disable=SC2086  # a list of names
  need_packages $bench_packages
  cmake -S "$source_dir" -B "$release_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
    -DBOLTOMIR_BENCH=ON -DBOLTOMIR_TESTS=OFF -DBOLTOMIR_SANITIZE=OFF -DBOLTOMIR_GUI=OFF >/dev/null
  cmake --build "$release_dir" -j2 --target "$@" >/dev/null
}

# Builds the targets after $1 in Release with the Qt front end (no tests; through ccache when
# there is one) in the build folder $1, and sets build_dir to that folder's absolute path, since
# the programs are started in another folder.
build_gui_release() {
  build_dir=$1
  shift
  gui_launcher=
  command -v ccache >/dev/null && gui_launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
  # shellcheck disable=SC2086  # no option or one
  cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBOLTOMIR_BENCH=ON \
    -DBOLTOMIR_TESTS=OFF $gui_launcher >/dev/null
  cmake --build "$build_dir" -j2 --target "$@" >/dev/null
  build_dir=$(cd "$build_dir" && pwd)
}

# Makes the temporary folder $work, removed at exit together with every process whose id was
# handed to kill_at_exit.
make_work_folder() {
  work=$(mktemp -d /tmp/boltomir-bench-XXXXXX)
  exit_pids=
  trap remove_work_folder EXIT
}
kill_at_exit() { exit_pids="$exit_pids $1"; }
remove_work_folder() {
  for exit_pid in $exit_pids; do kill "$exit_pid" 2>/dev/null || true; done
  rm -rf "$work"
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
  # shellcheck disable=SC2086  # a list of names
  need_packages $fuzz_packages
  clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -Wall -Wextra -I"$source_dir" "$@" -o "$fuzz_output"
}

# Runs the fuzz target $1 for $2 seconds on the corpus folder $3; what it finds is written with
# the prefix $4.
fuzz_run() {
  exec "$1" -max_total_time="$2" -artifact_prefix="$4" -print_final_stats=1 "$3"
}
