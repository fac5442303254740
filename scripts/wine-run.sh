#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix, which is
# made on first use: scripts/wine-run.sh PROGRAM.exe [ARGS...]
# KORVANE_WINEPREFIX picks another prefix (default build/windows/wineprefix);
# KORVANE_WINE_DPI=N a screen of N dpi, in a prefix of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dpi=${KORVANE_WINE_DPI:-96}
case $dpi in 96) suffix= ;; *[!0-9]*|'') echo "KORVANE_WINE_DPI: a number" >&2; exit 2 ;; *) suffix=-${dpi}dpi ;; esac
export WINEPREFIX=${KORVANE_WINEPREFIX:-$root/build/windows/wineprefix}$suffix
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs while the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# The window's font and the ones Wine's own dialogs ask for, drawn with
# the Japanese gothic fonts Debian ships (fonts-ipafont-gothic); the
# screen's resolution.
font_replacements() {
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  local face
  for face in "ＭＳ Ｐゴシック" "MS PGothic" "MS UI Gothic"; do printf '"%s"="IPAPGothic"\r\n' "$face"; done
  for face in "ＭＳ ゴシック" "MS Gothic"; do printf '"%s"="IPAGothic"\r\n' "$face"; done
  [ "$dpi" = 96 ] && return
  local key
  for key in 'HKEY_CURRENT_USER\Control Panel\Desktop' \
             'HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    printf '\r\n[%s]\r\n"LogPixels"=dword:%08x\r\n' "$key" "$dpi"
  done
}

make_prefix() {
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  font_replacements | iconv -f UTF-8 -t UTF-16 > "$WINEPREFIX/korvane-fonts.reg"
  wine regedit /S "$WINEPREFIX/korvane-fonts.reg" >/dev/null 2>&1
  timeout 60 wineserver -w || true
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
