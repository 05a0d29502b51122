#!/usr/bin/env bash
# The conversation server (boltomir --serve) under load, in Release, beside Qt HttpServer's empty
# handler in the same run: 200 conversations open at once on the delivered knowledge base, 20
# phrases each (half known keys, half new phrases the server learns), then every conversation
# ended (a second round of as many conversations, opened without turns, measures the memory one
# open conversation takes). Reports errors (0 expected), whether Log.dat holds every user line as often as it was
# said, throughput and p50/p99 of a hit turn as ratios against the empty handler, and the
# server's memory per open conversation. Exits 1 on an error or a missing line.
# Usage: bench/serve_load.sh [build folder [conversations [turns]]]   (default build/bench-gui)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build/bench-gui}"
conversations="${2:-200}"
turns="${3:-20}"
# shellcheck source=tools/harness/lib.sh
. "$top/tools/harness/lib.sh"
build_gui_release "$build" boltomir serve_load knowledge_base
build="$build_dir"
make_work_folder
cd "$work"

"$build/bench/serve_load" --empty-handler >"$work/empty" &
kill_at_exit $!
"$build/app/boltomir" --serve 0 --no-rate-limit --max-conversations "$((2 * conversations))" \
  --data-dir "$work/kb" >"$work/out" 2>"$work/err" &
server=$!
kill_at_exit "$server"
for _ in $(seq 100); do [ -s "$work/empty" ] && grep -q '^Болтомир: http' "$work/out" && break; sleep 0.1; done
port="$(sed -n 's/^Болтомир: http:\/\/127.0.0.1:\([0-9]*\)\/$/\1/p' "$work/out")"
[ -n "$port" ] || { echo "the server did not start: $(cat "$work/err")" >&2; exit 1; }

"$build/bench/serve_load" "$port" "$(cat "$work/empty")" "$server" "$work/kb/Data base/AI/Log.dat" \
  "$build/Data base/AI/Words.Dat" "$conversations" "$turns"
