#!/usr/bin/env bash
# Opt-in (network, about 4 minutes): installs the .deb into a fresh Debian 12
# minbase root made by debootstrap, without recommended packages, and starts
# the installed program on a virtual display until its window shows.
# Usage: tests/e2e/deb-clean-root.sh   (as root; needs debootstrap)
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v debootstrap >/dev/null || { echo "needs debootstrap: apt-get install debootstrap" >&2; exit 2; }
work=$(mktemp -d /tmp/korvane-clean-root.XXXXXX)
root=$work/root
mounted=()
cleanup() {
  local m
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || true; done
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  stop_xsession 2>/dev/null || true
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

echo "clean root: cpack"
cpack --config build/linux/CPackConfig.cmake -G DEB -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/korvane_*.deb)
echo "clean root: debootstrap bookworm (minbase)"
timeout 900 debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; exit 1; }
cp "$deb" "$root/tmp/korvane.deb"
echo "clean root: apt-get install ./korvane.deb --no-install-recommends"
timeout 900 chroot "$root" sh -c 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/korvane.deb' \
  >"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; exit 1; }

. scripts/xsession.sh
start_xsession none
mkdir -p "$root/tmp/.X11-unix" "$root/tmp/runtime" && chmod 700 "$root/tmp/runtime"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix")
chroot "$root" env DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime /usr/bin/Korvane &
pid=$!
for _ in $(seq 200); do  # 10 s
  if xdotool search --onlyvisible --name '^Korvane$' >/dev/null 2>&1; then
    echo "PASS the .deb installs on a clean Debian 12 root and the program shows its window"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
echo "FAIL the program installed from the .deb showed no window"
exit 1
