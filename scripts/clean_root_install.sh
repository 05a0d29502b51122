#!/usr/bin/env bash
# shellcheck disable=SC2016  # $(SITE) and the hooks' "$1" are for apt and mmdebstrap to expand
# Installs the Debian packages made by scripts/package.sh into a fresh Debian 12 (bookworm) root
# with nothing but their declared dependencies (no recommended packages), as a user's system would
# get them; starts the window from that root under Xvfb and takes a screenshot; then starts the
# build tree's program on the same screen and takes a second one, to compare; in each it also opens
# Qt's colour dialog (its title tells whether Qt's Russian translation was found) and the About
# window (the credits' informal face). Run by hand, as root (a chroot needs it), with the network
# to the configured Debian mirror:
#
#   sudo scripts/clean_root_install.sh [OUTPUT FOLDER]      (default build/clean-root)
#
# Writes OUTPUT/installed.png, OUTPUT/build-tree.png, their -colour.png and -about.png,
# OUTPUT/install.log and the program's output; the root (OUTPUT/root, about 700 MB) is removed at
# the end unless KEEP_ROOT=1.
# MIRROR=URL chooses another mirror than the one apt is configured with here.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$top/build/clean-root}" && cd "${1:-$top/build/clean-root}" && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "run as root: a chroot needs it" >&2; exit 1; }
"$top/scripts/packages.sh" mmdebstrap xvfb xdotool x11-xkb-utils imagemagick

arch="$(dpkg --print-architecture)"
program="$top/build/package/boltomir_2.56_$arch.deb"
data="$top/build/package/boltomir-data_2.56_all.deb"
for deb in "$program" "$data"; do
  [ -f "$deb" ] || { echo "no $deb: run scripts/package.sh first" >&2; exit 1; }
done

# The mirror apt is configured with here, for bookworm and its updates and security fixes.
site() { apt-get indextargets --format '$(SITE)' "Codename: $1" 2>/dev/null | head -n 1; }
mirror="${MIRROR:-$(site bookworm)}"
mirror="${mirror:-http://deb.debian.org/debian}"
sources=("deb $mirror bookworm main" "deb $mirror bookworm-updates main")
security="$(site bookworm-security)"
[ -n "$security" ] && sources+=("deb $security bookworm-security main")

root="$out/root"
work="$(mktemp -d /tmp/boltomir-clean-root-XXXXXX)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for mount in dev proc; do
    mountpoint -q "$root/$mount" 2>/dev/null && umount -R "$root/$mount"
  done
  rm -rf "$work"
  # Never into a file system mounted below the root (the host's /dev).
  if [ "${KEEP_ROOT:-0}" != 1 ]; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
rm -rf "$root"

# A minimal Debian 12, then the two packages through apt, which fetches what they declare.
echo "Making a Debian 12 root from ${sources[*]} (log: $out/install.log)"
mmdebstrap --variant=minbase --mode=root \
  --customize-hook="copy-in '$program' '$data' /tmp" \
  --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y \
    --no-install-recommends /tmp/$(basename "$program") /tmp/$(basename "$data")" \
  --customize-hook="chroot \"\$1\" dpkg-query -W -f '\${Package} \${Version}\n' >'$out/installed-packages.txt'" \
  bookworm "$root" "${sources[@]}" >"$out/install.log" 2>&1 ||
  { tail -n 30 "$out/install.log" >&2; exit 1; }
echo "Installed $(wc -l <"$out/installed-packages.txt") packages; boltomir's: $(grep -E '^(boltomir|fonts-|qt6-)' "$out/installed-packages.txt" | tr '\n' ' ')"

# One X screen for both programs, on the host: the root reaches it through the X server's
# abstract socket, which a chroot shares.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
# A Russian keyboard, so that the menus' Cyrillic access keys can be pressed.
setxkbmap -layout ru,us

# shot NAME COMMAND... — starts the program, waits for its window, and takes a screenshot; then
# opens "&Настройки" → "&Цвет основного фона " and "С&правка" → "&О программе..." and takes one of
# each.
shot() {
  local name="$1" pid window
  shift
  "$@" >"$out/$name.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  window="$(timeout 60 xdotool search --sync --onlyvisible --name 'БОЛТОМИР' | head -n 1)" ||
    echo "no window from the $name program: see $out/$name.log" >&2
  sleep 3  # the greeting and the first status texts
  import -window root "$out/$name.png"
  if [ -n "$window" ]; then
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 alt+Cyrillic_en Return
    sleep 2
    echo "The colour dialog of the $name program: \"$(xdotool getwindowfocus getwindowname)\""
    import -window root "$out/$name-colour.png"
    xdotool key Escape
    sleep 1
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 alt+Cyrillic_pe Return
    sleep 2
    import -window root "$out/$name-about.png"
  fi
  kill -0 "$pid" 2>/dev/null || echo "the $name program ended before its last screenshot: see $out/$name.log" >&2
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "Screenshot: $out/$name.png"
}

# The installed program as a user starts it: from the home folder, seeding the per-user folder.
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
shot installed chroot "$root" env -i HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
  sh -c 'cd && exec boltomir'
dictionary="$root/root/.local/share/boltomir/Data base/AI/dictionary.dat"
echo "The seeded dictionary: $(stat -c '%N, %s bytes' "$dictionary" 2>&1)"

# The build tree's program, from a folder of its own, for comparison.
build_program="$top/build/package/app/boltomir"
if [ -x "$build_program" ]; then
  mkdir -p "$work/home"
  shot build-tree env HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" LANG=C.UTF-8 \
    sh -c "cd '$work/home' && exec '$build_program'"
  for view in "" -colour -about; do
    differing="$(compare -metric AE "$out/installed$view.png" "$out/build-tree$view.png" null: 2>&1 ||
      true)"
    echo "Pixels that differ between installed$view.png and build-tree$view.png: $differing"
  done
fi
