#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix, which is
# made on first use: scripts/wine-run.sh PROGRAM.exe [ARGS...]
# KORVANE_WINEPREFIX picks another prefix (default build/windows/wineprefix);
# KORVANE_WINE_DPI=N a screen of N dpi, in a prefix of its own.
# Only one prefix is ever made from scratch (wineboot, with the fonts below):
# build/windows/wineprefix-base, or KORVANE_WINE_BASE. Every prefix the
# scripts and tests use starts as a copy of it, which takes seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dpi=${KORVANE_WINE_DPI:-96}
case $dpi in 96) suffix= ;; *[!0-9]*|'') echo "KORVANE_WINE_DPI: a number" >&2; exit 2 ;; *) suffix=-${dpi}dpi ;; esac
export WINEPREFIX=${KORVANE_WINEPREFIX:-$root/build/windows/wineprefix}$suffix
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs while the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

base=${KORVANE_WINE_BASE:-$root/build/windows/wineprefix-base}

# The window's font and the ones Wine's own dialogs ask for, drawn with
# the Japanese gothic fonts Debian ships (fonts-ipafont-gothic). Wine's UI
# font (Tahoma: message boxes, tooltips) has no Japanese letters: it is
# linked to the gothic, as Windows links its UI font to its own.
fonts() {
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  local face
  for face in "ＭＳ Ｐゴシック" "MS PGothic" "MS UI Gothic"; do printf '"%s"="IPAPGothic"\r\n' "$face"; done
  for face in "ＭＳ ゴシック" "MS Gothic"; do printf '"%s"="IPAGothic"\r\n' "$face"; done
  printf '\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\r\n'
  printf '"Tahoma"=hex(7):%s\r\n' "$(multi_string "ipagp.ttf,IPAPGothic")"
}

# A REG_MULTI_SZ of one string as .reg hex bytes (UTF-16LE, two NULs).
multi_string() {
  { printf '%s' "$1" | iconv -t UTF-16LE; printf '\0\0\0\0'; } | od -An -tx1 -v | tr -s ' \n' ',' | sed 's/^,//; s/,$//'
}

# The screen's resolution.
resolution() {
  local key
  for key in 'HKEY_CURRENT_USER\Control Panel\Desktop' \
             'HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    printf '[%s]\r\n"LogPixels"=dword:%08x\r\n\r\n' "$key" "$dpi"
  done
}

# add_to_registry NAME WRITER: the registry entries the writer prints, into $WINEPREFIX.
add_to_registry() {
  { printf 'Windows Registry Editor Version 5.00\r\n\r\n'; "$2"; } | iconv -f UTF-8 -t UTF-16 > "$WINEPREFIX/korvane-$1.reg"
  wine regedit /S "$WINEPREFIX/korvane-$1.reg" >/dev/null 2>&1
}

make_base() (
  export WINEPREFIX=$base
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  add_to_registry fonts fonts
  timeout 60 wineserver -w || true  # the registry is on disk once the server has gone
  touch "$base.ready"
)

make_prefix() {
  if [ ! -e "$base.ready" ]; then
    mkdir -p "$(dirname "$base")"
    ( flock 8; [ -e "$base.ready" ] || make_base ) 8>"$base.lock"
  fi
  mkdir -p "$WINEPREFIX"
  cp -a --reflink=auto "$base/." "$WINEPREFIX/"
  if [ "$dpi" != 96 ]; then
    add_to_registry resolution resolution
    timeout 60 wineserver -w || true
  fi
  touch "$WINEPREFIX/.korvane-ready"
}

if [ ! -e "$WINEPREFIX/.korvane-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -e "$WINEPREFIX/.korvane-ready" ] || make_prefix
  ) 9>"$WINEPREFIX.lock"
fi

[ $# -gt 0 ] || exit 0
exec wine "$@"
