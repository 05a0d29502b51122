#!/usr/bin/env bash
# The whole program's speed under Xvfb, in Release, beside bare Qt Widgets programs started the
# same way in the same run:
#  - time from start to the main window on screen, with the delivered knowledge base and with a
#    generated Words.Dat of 1,000,000 lines, against a bare Qt program that shows one window
#    (median of three starts each), and their ratios;
#  - CPU used and wake-ups per second (context switches of all threads, from /proc) in a stretch
#    of idling (Cpu\User mode, empty input), beside the bare window and a bare Qt program with
#    one 16 ms timer, all running at the same time.
# Usage: bench/program_speed.sh [build folder] [idle seconds]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build/bench-gui}"
idle_seconds="${2:-60}"
# shellcheck source=tools/harness/lib.sh
. "$top/tools/harness/lib.sh"
# shellcheck disable=SC2086  # lists of names
need_packages $bench_packages $gui_packages xvfb xdotool
build_gui_release "$build" boltomir bare_qt knowledge_base
build="$build_dir"  # the programs start in another folder
make_work_folder

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
kill_at_exit $!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

seed() {
  rm -rf "$work/run" && mkdir -p "$work/run" && cp -r "$build/Data base" "$work/run/"
}

# Milliseconds from the start of a program ($1) to its window titled $2 on screen.
start_time() {
  local start end pid
  start=$(date +%s%N)
  (cd "$work/run" && exec "$1" >/dev/null 2>&1) &
  pid=$!
  timeout 60 xdotool search --sync --onlyvisible --name "$2" >/dev/null || echo "no window: $1" >&2
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median_start_time() {
  local times
  times=$(for _ in 1 2 3; do start_time "$1" "$2"; done | sort -n)
  echo "$times" | sed -n 2p
}

program_start() { median_start_time "$build/app/boltomir" 'БОЛТОМИР'; }
bare_start() { median_start_time "$build/bench/bare_qt" 'bare Qt window'; }

seed
delivered=$(program_start)
bare_delivered=$(bare_start)
awk 'BEGIN { for (i = 1; i <= 1000000; i++) printf "KEY%07d^Reply number %d;\r\n", i, i }' \
  >"$work/words"
seed
cp "$work/words" "$work/run/Data base/AI/Words.Dat"
million=$(program_start)
bare_million=$(bare_start)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Context switches of every thread of the process: each wake-up from a wait is one.
switches() {
  cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'
}
seed
(cd "$work/run" && exec "$build/app/boltomir" >/dev/null 2>&1) &
program=$!
kill_at_exit "$program"
"$build/bench/bare_qt" >/dev/null 2>&1 &
window=$!
kill_at_exit "$window"
"$build/bench/bare_qt" --timer >/dev/null 2>&1 &
timer=$!
kill_at_exit "$timer"
sleep 5  # past start-up, the load and the statistics
declare -A cpu_before switches_before
for pid in "$program" "$window" "$timer"; do
  cpu_before[$pid]=$(cpu_ticks "$pid")
  switches_before[$pid]=$(switches "$pid")
done
sleep "$idle_seconds"
declare -A cpu wakeups
for pid in "$program" "$window" "$timer"; do
  cpu[$pid]=$(($(cpu_ticks "$pid") - cpu_before[$pid]))
  wakeups[$pid]=$(($(switches "$pid") - switches_before[$pid]))
done
hz=$(getconf CLK_TCK)

awk -v d="$delivered" -v bd="$bare_delivered" -v m="$million" -v bm="$bare_million" \
  -v p="${cpu[$program]}" -v w="${cpu[$window]}" -v t="${cpu[$timer]}" \
  -v pw="${wakeups[$program]}" -v ww="${wakeups[$window]}" -v tw="${wakeups[$timer]}" \
  -v hz="$hz" -v s="$idle_seconds" 'BEGIN {
  printf "%-62s %9s\n", "measure", "value"
  printf "%-62s %6d ms\n", "start to window, delivered knowledge base, program", d
  printf "%-62s %6d ms\n", "start to window, bare Qt window (same run)", bd
  printf "%-62s %9.2f\n", "ratio (target at most 1.3)", (bd > 0 ? d / bd : 0)
  printf "%-62s %6d ms\n", "start to window, Words.Dat of 1,000,000 lines, program", m
  printf "%-62s %6d ms\n", "start to window, bare Qt window (same run)", bm
  printf "%-62s %9.2f\n", "ratio (target at most 1.5)", (bm > 0 ? m / bm : 0)
  printf "%-62s %6.2f s\n", "CPU in " s " s idle, program", p / hz
  printf "%-62s %6.2f s\n", "CPU in " s " s idle, bare Qt window", w / hz
  printf "%-62s %6.2f s\n", "CPU in " s " s idle, bare Qt with one 16 ms timer", t / hz
  printf "%-62s %9.1f\n", "wake-ups per second idle, program", pw / s
  printf "%-62s %9.1f\n", "wake-ups per second idle, bare Qt window", ww / s
  printf "%-62s %9.1f\n", "wake-ups per second idle, bare Qt with one 16 ms timer", tw / s
}'
