#!/usr/bin/env bash
# Installs what building and testing Korvane needs on Debian 12, only what
# is missing. Usage: scripts/setup.sh [linux|windows|all]   (default: all)
set -euo pipefail

what=${1:-all}
linux=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
       libx11-dev libxres-dev libxcb1-dev python3-tk libxtst-dev
       googletest libbenchmark-dev fonts-ipafont-gothic
       xvfb openbox xdotool xclip x11-utils x11-xserver-utils imagemagick
       desktop-file-utils appstream dpkg-dev file python3 valgrind
       librsvg2-bin icoutils lintian weston xwayland qt6-wayland
       dbus-x11 at-spi2-core python3-pyatspi orca qt6-translations-l10n python3-mido
       clang-14 libclang-rt-14-dev libfuzzer-14-dev)
windows=(cmake ninja-build g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 googletest wine wine64
         libxrender1 libxrandr2 libxi6 libxcursor1 fonts-ipafont-gothic
         xvfb openbox xdotool x11-utils imagemagick python3 librsvg2-bin icoutils)

case $what in
  linux) wanted=("${linux[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  all) wanted=("${linux[@]}" "${windows[@]}") ;;
  *) echo "usage: $0 [linux|windows|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # Waits for another apt run instead of failing on its lock.
  lock=(-o DPkg::Lock::Timeout=600)
  "${sudo_cmd[@]}" apt-get "${lock[@]}" update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
fi
