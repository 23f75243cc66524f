#!/usr/bin/env bash
# Checks that the Debian package is all a bare system needs to play: builds the package, lays a fresh minimal Debian 12
# in a folder, installs only the package there, and starts the game in it under Xvfb as a user with no saves. It passes
# when the game's window comes up and the game ends without an error when asked to.
#
#   tools/check-package.sh [MIRROR]
#
# MIRROR is the address of a Debian mirror; without it, the one that this machine's apt uses.
# It needs root, for debootstrap, the mounts and chroot, and installs debootstrap, Xvfb and xdotool if they are missing.
# With QUILLMERE_SCREENSHOT=FILE it also keeps what the screen showed, as an X window dump (xwd).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

readonly suite=bookworm
# Long enough for the software driver to start the game on a slow machine.
readonly window_seconds=180
# How long the game plays before it is asked to quit.
readonly play_seconds=10

if [ "$(id -u)" != 0 ]; then
  echo "This check needs root: it lays a Debian system in a folder with debootstrap, mounts into it and changes root" >&2
  echo "into it. Run it as root: sudo $0 $*" >&2
  exit 1
fi

# Prints the first mirror of the suite's main component that apt's sources name, in either of their formats.
host_mirror() {
  local files=(/etc/apt/sources.list.d/*.sources)
  [ -e "${files[0]}" ] && awk -v suite="$suite" '
    BEGIN { RS = ""; FS = "\n" }
    {
      delete field
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^[[:space:]]*#/ || split($i, pair, ":") < 2) continue
        name = tolower(pair[1])
        field[name] = " " substr($i, length(pair[1]) + 2) " "
      }
      if (field["types"] ~ /[[:space:]]deb[[:space:]]/ && field["suites"] ~ "[[:space:]]" suite "[[:space:]]" &&
          field["components"] ~ /[[:space:]]main[[:space:]]/ && field["enabled"] !~ /no/) {
        split(field["uris"], uris, " ")
        print uris[1]
        exit
      }
    }' "${files[@]}"
  local lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
  awk -v suite="$suite" '
    $1 == "deb" {
      i = 2
      if ($i ~ /^\[/) while ($i !~ /\]$/) i++
      if ($i ~ /^\[/ || $i ~ /\]$/) i++
      if ($(i + 1) == suite) for (c = i + 2; c <= NF; c++) if ($c == "main") { print $i; exit }
    }' "${lists[@]}" 2>/dev/null || true
}

mirror=${1:-$(host_mirror | head -n 1)}
if [ -z "$mirror" ]; then
  echo "This machine's apt sources name no mirror of Debian 12 ($suite). Pass one: $0 http://MIRROR/debian" >&2
  exit 1
fi

missing=()
command -v debootstrap >/dev/null || missing+=(debootstrap)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
if [ ${#missing[@]} != 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d /var/tmp/quillmere-check.XXXXXX)
root=$work/root
mounts=()
xvfb=
game=

# Ends what was started and unmounts what was mounted, last first. The folder goes only once nothing is mounted in it.
clean_up() {
  local status=$? point kept=
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    point=${mounts[i]}
    umount "$point" || umount --lazy "$point" || kept=1
  done
  if [ -z "$kept" ] && ! findmnt --list --noheadings --output TARGET | grep -q "^$work/"; then
    rm -rf --one-file-system "$work"
  else
    echo "Something is still mounted under $work, which is left as it is." >&2
  fi
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

# Runs a command in the new system with nothing of this shell's environment.
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

mount_into() {
  mount "$@"
  mounts+=("${*: -1}")
}

echo "Building the package."
source tools/setup.sh
if [ -f build/CMakeCache.txt ]; then
  cmake --build build --parallel "$(job_count)"
else
  build_release OFF
fi
(cd build && cpack -G DEB -B "$work/package" >"$work/cpack.log") || {
  cat "$work/cpack.log" >&2
  exit 1
}
package=$(find "$work/package" -maxdepth 1 -name 'quillmere_*.deb' | head -n 1)
echo "Built $(basename "$package"), which depends on:"
dpkg-deb -f "$package" Depends | tr -d '\n' | sed 's/, /\n  /g; s/^/  /'
echo

echo "Laying a minimal Debian 12 from $mirror (a minute or two)."
if ! debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
  tail -n 20 "$work/debootstrap.log" >&2
  exit 1
fi

# What a booted system has: its processes, and shared memory that every user can write to.
mount_into -t proc proc "$root/proc"
mount_into -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"

echo "Installing only the package there."
cp "$package" "$root/tmp/"
if ! in_root sh -c 'apt-get update -q && apt-get install -y -q --no-install-recommends /tmp/quillmere_*.deb' \
  >"$work/apt.log" 2>&1; then
  tail -n 20 "$work/apt.log" >&2
  exit 1
fi
echo "apt added $(grep -c '^Setting up' "$work/apt.log") packages to the minimal system."

echo "Starting Xvfb."
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
if ! read -r -t 30 display <"$work/display"; then
  cat "$work/xvfb.log" >&2
  echo "Xvfb did not start." >&2
  exit 1
fi
# Only the display's socket is bound into the new system.
mkdir -p "$root/tmp/.X11-unix"
touch "$root/tmp/.X11-unix/X$display"
mount_into --bind "/tmp/.X11-unix/X$display" "$root/tmp/.X11-unix/X$display"

echo "Starting the game on display :$display as a new user."
in_root useradd --create-home player
chroot --userspec=player:player "$root" env -i HOME=/home/player PATH=/usr/bin:/bin LANG=C.UTF-8 \
  DISPLAY=":$display" XDG_DATA_HOME=/home/player/.local/share quillmere >"$work/game.log" 2>&1 &
game=$!

window=
for ((second = 0; second < window_seconds; second++)); do
  kill -0 "$game" 2>/dev/null || break
  window=$(DISPLAY=":$display" xdotool search --onlyvisible --name '^Quillmere$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 1
done

failed=
if [ -z "$window" ]; then
  failed="no window came up"
  kill -0 "$game" 2>/dev/null || failed="the game ended before its window came up"
else
  echo "The window came up after ${second} s; the game plays for ${play_seconds} s."
  sleep "$play_seconds"
  if kill -0 "$game" 2>/dev/null; then
    if [ -n "${QUILLMERE_SCREENSHOT:-}" ] && command -v xwd >/dev/null; then
      xwd -display ":$display" -root -silent >"$QUILLMERE_SCREENSHOT"
      echo "The screen is in $QUILLMERE_SCREENSHOT."
    fi
    kill -TERM "$game"
  else
    failed="the game ended by itself"
  fi
fi
status=0
wait "$game" || status=$?
game=

echo "What the game printed:"
sed 's/^/  | /' "$work/game.log"
if [ -z "$failed" ] && [ "$status" != 0 ]; then failed="the game ended with status $status"; fi
if [ -z "$failed" ] && grep -q '^error' "$work/game.log"; then failed="the game reported an error"; fi
if [ -n "$failed" ]; then
  echo "FAILED: $failed." >&2
  exit 1
fi
echo "PASSED: the package alone starts the game on a fresh Debian 12."
