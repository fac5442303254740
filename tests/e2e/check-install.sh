#!/usr/bin/env bash
# The install tree and the packages: installs build/linux into a scratch
# DESTDIR and validates what lands there, builds the .deb and reads it back,
# starts the packaged program, and packs the Windows .zip when that tree is
# built. Needs DISPLAY for the start. Prints 'N passed, N failed'.
set -uo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0

check() {  # check NAME COMMAND...: runs the command in a subshell, shows its output on failure
  local name=$1 out
  shift
  if out=$("$@" 2>&1); then
    echo "PASS $name"; passed=$((passed + 1))
  else
    echo "FAIL $name"; printf '%s\n' "$out" | sed 's/^/    /' | head -40; failed=$((failed + 1))
  fi
}

root=$tmp/root
apps=$root/usr/share/applications
icon=$root/usr/share/icons/hicolor/32x32/apps/korvane.png
metainfo=$root/usr/share/metainfo/org.example.korvane.metainfo.xml

installed_files() {
  local f
  for f in "$root/usr/bin/Korvane" "$apps/korvane.desktop" "$icon" "$metainfo"; do
    [ -f "$f" ] || { echo "missing: ${f#"$root"}"; return 1; }
  done
  [ -x "$root/usr/bin/Korvane" ] || { echo "usr/bin/Korvane is not executable"; return 1; }
  file -b "$icon" | grep -q '^PNG image data, 32 x 32, 8-bit/color RGBA' || { file "$icon"; return 1; }
}

desktop_entry_matches() {  # what the entry names is in the tree, and is the window's class
  local entry=$apps/korvane.desktop
  grep -qx 'Exec=Korvane' "$entry" && [ -x "$root/usr/bin/Korvane" ] || { echo "Exec does not name usr/bin/Korvane"; return 1; }
  grep -qx 'Icon=korvane' "$entry" || { echo "Icon is not korvane"; return 1; }
  grep -qx 'StartupWMClass=Korvane' "$entry" || { echo "StartupWMClass is not the window's class Korvane"; return 1; }
  grep -q '<launchable type="desktop-id">korvane.desktop</launchable>' "$metainfo" || { echo "metainfo does not launch korvane.desktop"; return 1; }
}

check "icon PNG is made from ui/icon.h" python3 tools/make-icons.py png app/resources/linux/korvane.png --check
check "cmake --install into a DESTDIR" env DESTDIR="$root" cmake --install build/linux --prefix /usr
check "installed: bin/Korvane, desktop entry, 32x32 hicolor icon, metainfo" installed_files
check "desktop-file-validate" desktop-file-validate "$apps/korvane.desktop"
check "appstreamcli validate --no-net" appstreamcli validate --no-net "$metainfo"
check "desktop entry and metainfo name what is installed" desktop_entry_matches

# --- the .deb ------------------------------------------------------------------

deb_built() {
  cpack --config build/linux/CPackConfig.cmake -G DEB -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; return 1; }
  ls "$tmp"/deb/korvane_*.deb >/dev/null 2>&1 || { echo "no korvane_*.deb in: $(ls "$tmp/deb")"; return 1; }
}

deb_info() {
  local info; info=$(dpkg -I "$deb") || return 1
  echo "$info"
  local field want
  for field in "Package: korvane" "Version: 1.0.0.6" "Architecture: $(dpkg --print-architecture)"; do
    grep -qx " $field" <<<"$info" || { echo "no '$field'"; return 1; }
  done
  local names; names=$(sed -n 's/^ Depends: //p' <<<"$info" | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')
  for want in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins fonts-ipafont-gothic; do
    grep -qxF "$want" <<<"$names" || { echo "Depends lacks $want"; return 1; }
  done
  # Every declared package is one that dpkg knows here.
  local name
  for name in $names; do
    dpkg-query -W "$name" >/dev/null 2>&1 || { echo "Depends names unknown package $name"; return 1; }
  done
}

deb_contents() {
  local list; list=$(dpkg -c "$deb" | awk '{print $6}') || return 1
  local want
  for want in ./usr/bin/Korvane ./usr/share/applications/korvane.desktop \
              ./usr/share/icons/hicolor/32x32/apps/korvane.png ./usr/share/metainfo/org.example.korvane.metainfo.xml; do
    grep -qx "$want" <<<"$list" || { echo "$list"; echo "not in the package: $want"; return 1; }
  done
  local extra; extra=$(grep -v '/$' <<<"$list" | grep -vxF -e ./usr/bin/Korvane -e ./usr/share/applications/korvane.desktop \
    -e ./usr/share/icons/hicolor/32x32/apps/korvane.png -e ./usr/share/metainfo/org.example.korvane.metainfo.xml || true)
  [ -z "$extra" ] || { echo "files that do not belong: $extra"; return 1; }
}

deb_program_starts() {  # the packaged binary, unpacked, shows its window
  dpkg-deb -x "$deb" "$tmp/unpacked" || return 1
  local runtime; runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime "$tmp/unpacked/usr/bin/Korvane" &
  local pid=$! i
  for i in $(seq 200); do  # the loop is the deadline: 10 s
    xdotool search --all --pid "$pid" --onlyvisible --name '^Korvane$' >/dev/null 2>&1 &&
      { kill "$pid"; wait "$pid" 2>/dev/null; rm -rf "$runtime"; return 0; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$runtime"
  echo "no window from the packaged program"; return 1
}

check "cpack makes the .deb" deb_built
deb=$(ls "$tmp"/deb/korvane_*.deb 2>/dev/null | head -1)
if [ -n "$deb" ]; then
  check "dpkg -I: name, version, architecture, declared dependencies" deb_info
  check "dpkg -c: the four installed files and nothing else" deb_contents
  check "the packaged program starts and shows its window" deb_program_starts
fi

# --- the Windows .zip ------------------------------------------------------------

zip_holds_exe() {
  cpack --config build/windows/CPackConfig.cmake -G ZIP -B "$tmp/zip" >"$tmp/cpack-zip.log" 2>&1 || { cat "$tmp/cpack-zip.log"; return 1; }
  python3 - "$tmp"/zip/*.zip build/windows/Korvane.exe <<'PY'
import sys, zipfile
archive, exe = sys.argv[1], sys.argv[2]
names = zipfile.ZipFile(archive).namelist()
found = [n for n in names if n.rsplit("/", 1)[-1] == "Korvane.exe"]
files = [n for n in names if not n.endswith("/")]
assert len(found) == 1 and files == found, f"{archive} should hold Korvane.exe alone: {names}"
assert zipfile.ZipFile(archive).read(found[0]) == open(exe, "rb").read(), "the zipped Korvane.exe is not the built one"
print(archive, names)
PY
}

if [ -f build/windows/Korvane.exe ] && [ -f build/windows/CPackConfig.cmake ]; then
  check "cpack makes the Windows .zip holding Korvane.exe" zip_holds_exe
else
  echo "SKIP Windows .zip: build/windows has no Korvane.exe or no CPack configuration"
fi

echo "install and packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
