#!/usr/bin/env bash
# The install tree and the packages: installs build/linux into a scratch
# DESTDIR and validates what lands there (desktop entry, pedantic AppStream
# validation, icon sizes), builds the .deb, reads it back and runs lintian
# on it, starts the packaged program (its window icon; on a headless weston
# with XWayland, tests/e2e/wayland.sh), and packs the Windows .zip when that
# tree is built. Needs DISPLAY for the start. Prints 'N passed, N failed'.
set -uo pipefail
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'type stop_weston >/dev/null 2>&1 && stop_weston; rm -rf "$tmp"' EXIT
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

# The version project() gives the tree, as CMake recorded it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/linux/CMakeCache.txt 2>/dev/null)
[ -n "$version" ] || { echo "no project version in build/linux/CMakeCache.txt (configure build/linux first)"; exit 1; }
root=$tmp/root
apps=$root/usr/share/applications
icons=$root/usr/share/icons/hicolor
metainfo=$root/usr/share/metainfo/org.example.korvane.metainfo.xml
doc=usr/share/doc/korvane
# The sizes the icon is rendered in, as the build reads them.
mapfile -t icon_sizes < <(grep -E '^[0-9]+$' app/resources/icons/sizes.txt)
# Every file the install puts under the prefix, and so the package holds.
files=(usr/bin/Korvane usr/share/man/man1/Korvane.1.gz usr/share/applications/korvane.desktop
       usr/share/metainfo/org.example.korvane.metainfo.xml usr/share/icons/hicolor/scalable/apps/korvane.svg
       $doc/copyright $doc/changelog.Debian.gz usr/share/lintian/overrides/korvane)
for size in "${icon_sizes[@]}"; do files+=("usr/share/icons/hicolor/${size}x$size/apps/korvane.png"); done

installed_files() {
  local f size
  for f in "${files[@]}"; do
    [ -f "$root/$f" ] || { echo "missing: $f"; return 1; }
  done
  [ -x "$root/usr/bin/Korvane" ] || { echo "usr/bin/Korvane is not executable"; return 1; }
  for size in "${icon_sizes[@]}"; do
    file -b "$icons/${size}x$size/apps/korvane.png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
      { file "$icons/${size}x$size/apps/korvane.png"; return 1; }
  done
  file -b "$icons/scalable/apps/korvane.svg" | grep -q '^SVG' || { file "$icons/scalable/apps/korvane.svg"; return 1; }
}

desktop_entry_matches() {  # what the entry names is in the tree, and is the window's class
  local entry=$apps/korvane.desktop
  grep -qx 'Exec=Korvane' "$entry" && [ -x "$root/usr/bin/Korvane" ] || { echo "Exec does not name usr/bin/Korvane"; return 1; }
  grep -qx 'Icon=korvane' "$entry" || { echo "Icon is not korvane"; return 1; }
  grep -qx 'StartupWMClass=Korvane' "$entry" || { echo "StartupWMClass is not the window's class Korvane"; return 1; }
  grep -q '<launchable type="desktop-id">korvane.desktop</launchable>' "$metainfo" || { echo "metainfo does not launch korvane.desktop"; return 1; }
}

desktop_entry_complete() {  # one window, and Japanese texts beside the English ones
  local entry=$apps/korvane.desktop key
  grep -qx 'SingleMainWindow=true' "$entry" || { echo "no SingleMainWindow=true"; return 1; }
  for key in Name GenericName Comment; do
    grep -q "^$key\[ja\]=.*[^ -~]" "$entry" || { echo "no Japanese $key[ja]"; return 1; }
  done
}

# desktop-file-utils 0.26 (Debian 12) predates version 1.5 of the desktop
# entry format, which added SingleMainWindow; that one complaint is
# expected, any other fails.
desktop_file_valid() {
  local out; out=$(desktop-file-validate "$apps/korvane.desktop" 2>&1)
  out=$(grep -v 'contains key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"' <<<"$out")
  [ -z "$out" ] || { echo "$out"; return 1; }
}

metainfo_pedantic() {  # not one note, however small
  local out; out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || { echo "$out"; return 1; }
  [ "$out" = "✔ Validation was successful." ] || { echo "$out"; return 1; }
}

metainfo_complete() {  # what software centres list: licence, developer, release, input, Japanese
  python3 - "$metainfo" "$version" <<'PY'
import sys
import xml.etree.ElementTree as ET
c = ET.parse(sys.argv[1]).getroot()
lang = "{http://www.w3.org/XML/1998/namespace}lang"
def texts(tag, ja=False):
    return [e.text for e in c.findall(tag) if (e.get(lang) == "ja") == ja]
assert c.findtext("project_license") == "MIT", "project_license is not MIT"
assert c.findtext("developer_name"), "no developer_name"
for tag in ("name", "summary"):
    assert texts(tag) and texts(tag, ja=True), f"no English and Japanese {tag}"
    assert any(ord(ch) > 0x3000 for ch in texts(tag, ja=True)[0]), f"the Japanese {tag} has no Japanese text"
assert [e.text for e in c.findall("supports/control")] == ["keyboard"], "supports/control is not keyboard"
release = c.find("releases/release")
assert release is not None and release.get("version") == sys.argv[2], f"no release {sys.argv[2]}"
assert release.findtext("description/p"), "the release has no description"
PY
}

check "icon files and rows are made from the drawing" python3 tools/make-icons.py --check
check "cmake --install into a DESTDIR" env DESTDIR="$root" cmake --install build/linux --prefix /usr
check "installed: program, manual page, desktop entry, icons of every size, metainfo, Debian docs" installed_files
check "desktop-file-validate" desktop_file_valid
check "desktop entry: SingleMainWindow, Japanese Name, GenericName and Comment" desktop_entry_complete
check "appstreamcli validate --no-net" appstreamcli validate --no-net "$metainfo"
check "appstreamcli validate --no-net --pedantic reports nothing" metainfo_pedantic
check "metainfo: licence, developer, release notes, keyboard, Japanese name and summary" metainfo_complete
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
  for field in "Package: korvane" "Version: $version-1" "Architecture: $(dpkg --print-architecture)"; do
    grep -qx " $field" <<<"$info" || { echo "no '$field'"; return 1; }
  done
  local names; names=$(sed -n 's/^ Depends: //p' <<<"$info" | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')
  for want in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins fonts-ipafont-gothic qt6-translations-l10n; do
    grep -qxF "$want" <<<"$names" || { echo "Depends lacks $want"; return 1; }
  done
  # Every declared package is one that dpkg knows here.
  local name
  for name in $names; do
    dpkg-query -W "$name" >/dev/null 2>&1 || { echo "Depends names unknown package $name"; return 1; }
  done
}

deb_contents() {  # the installed files, and nothing else
  local list want; list=$(dpkg -c "$deb" | awk '{print $6}' | grep -v '/$') || return 1
  want=$(printf './%s\n' "${files[@]}" | sort)
  [ "$(sort <<<"$list")" = "$want" ] || { diff <(echo "$want") <(sort <<<"$list"); return 1; }
}

deb_lintian() {  # no error and no warning; overrides only as the package states them
  local status=0
  lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1 || status=$?
  cat "$tmp/lintian.log"
  [ "$status" -eq 0 ] && ! grep -q '^[EW]: ' "$tmp/lintian.log"
}

deb_docs() {  # the licence as Debian reads it, the changelog of this version
  local copyright=$tmp/unpacked/$doc/copyright
  head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    { echo "copyright is not in the machine-readable format"; return 1; }
  grep -qx 'License: Expat' "$copyright" || { echo "copyright names no Expat (MIT) licence"; return 1; }
  grep -q 'Permission is hereby granted, free of charge' "$copyright" || { echo "copyright lacks the licence text"; return 1; }
  local first; first=$(zcat "$tmp/unpacked/$doc/changelog.Debian.gz" | head -1)
  [[ $first == "korvane ($version-1) "* ]] || { echo "changelog.Debian.gz does not start with $version-1: $first"; return 1; }
}

# start_window [ENV=VALUE...]: starts the unpacked packaged program with a
# lock directory of its own and the environment given; sets pid and win
# (the X window titled Korvane on $DISPLAY, empty when none showed in 10 s).
start_window() {
  runtime=$(mktemp -d -p "$tmp")
  env XDG_RUNTIME_DIR="$runtime" "$@" "$tmp/unpacked/usr/bin/Korvane" 2>"$runtime/stderr" &
  pid=$! win=
  local i
  for i in $(seq 200); do  # the loop is the deadline: 10 s
    win=$(xdotool search --all --pid "$pid" --onlyvisible --name '^Korvane$' 2>/dev/null | head -1)
    [ -n "$win" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.05
  done
}

stop_window() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }

deb_program_starts() {  # the packaged binary, unpacked, shows its window
  start_window
  stop_window
  [ -n "$win" ] || { echo "no window from the packaged program"; return 1; }
}

# What the window manager reads as the window's icon: every installed size,
# the 32 px one the two-colour image of ui/icon.h.
window_icons() {
  start_window
  [ -n "$win" ] || { stop_window; echo "no window"; return 1; }
  xprop -len 1000000 -notype -id "$win" 32c _NET_WM_ICON >"$tmp/icon.txt"
  stop_window
  python3 - "$tmp/icon.txt" "${icon_sizes[*]}" <<'PY'
import re, sys
values = [int(v) for v in re.findall(r"\d+", open(sys.argv[1]).read().partition("=")[2])]
images = {}
while values:
    w, h = values[0], values[1]
    images[(w, h)] = values[2:2 + w * h]
    values = values[2 + w * h:]
want = sorted((int(s), int(s)) for s in sys.argv[2].split())
assert sorted(images) == want, f"_NET_WM_ICON holds {sorted(images)}, not {want}"
text = open("ui/icon.h", encoding="utf-8").read()
rows = re.findall(r'"([ #o]{32})"', text)
colour = {"#": 0xFF000000, "o": 0xFFFFFFFF}
expected = [colour.get(c, 0) for row in rows for c in row]
got = [p if p >> 24 else 0 for p in images[(32, 32)]]
assert got == expected, "the 32 x 32 image is not the black and white rows of ui/icon.h"
PY
}

check "cpack makes the .deb" deb_built
deb=$(ls "$tmp"/deb/korvane_*.deb 2>/dev/null | head -1)
if [ -n "$deb" ]; then
  dpkg-deb -x "$deb" "$tmp/unpacked"
  check "dpkg -I: name, version, architecture, declared dependencies" deb_info
  check "dpkg -c: the installed files and nothing else" deb_contents
  check "lintian: no errors, no warnings" deb_lintian
  check "copyright in the Debian format with the MIT licence, changelog.Debian.gz" deb_docs
  check "the packaged program starts and shows its window" deb_program_starts
  check "_NET_WM_ICON: 16 to 256 px, the 32 px image the two-colour rows" window_icons
  . tests/e2e/wayland.sh
fi

# --- the Windows .zip ------------------------------------------------------------

zip_holds_exe() {
  cpack --config build/windows/CPackConfig.cmake -G ZIP -B "$tmp/zip" >"$tmp/cpack-zip.log" 2>&1 || { cat "$tmp/cpack-zip.log"; return 1; }
  python3 - "$tmp"/zip/*.zip build/windows/Korvane.exe <<'PY'
import sys, zipfile
archive, exe = sys.argv[1], sys.argv[2]
zipped = zipfile.ZipFile(archive)
files = {n.rsplit("/", 1)[-1]: n for n in zipped.namelist() if not n.endswith("/")}
assert sorted(files) == ["Korvane.exe", "LICENSE.txt"], f"{archive} should hold Korvane.exe and LICENSE.txt: {zipped.namelist()}"
assert zipped.read(files["Korvane.exe"]) == open(exe, "rb").read(), "the zipped Korvane.exe is not the built one"
licence = zipped.read(files["LICENSE.txt"]).decode()
assert licence.replace("\r\n", "\n") == open("LICENSE").read(), "LICENSE.txt is not the project's LICENSE"
print(archive, zipped.namelist())
PY
}

# The icon group of Korvane.exe as Windows picks from it: the sizes of the
# .ico, the 32 px image with one bit per pixel and a palette of two.
exe_icons() {
  local list
  wrestool -x --type=14 -o "$tmp/exe.ico" build/windows/Korvane.exe && list=$(icotool -l "$tmp/exe.ico") || return 1
  echo "$list"
  local want="16:32:0 24:32:0 32:1:2 48:32:0 256:32:0" got
  got=$(sed -n 's/.*--width=\([0-9]*\) .*--bit-depth=\([0-9]*\) --palette-size=\([0-9]*\).*/\1:\2:\3/p' <<<"$list" | xargs)
  [ "$got" = "$want" ] || { echo "images (size:bits:palette) $got, not $want"; return 1; }
}

if [ -f build/windows/Korvane.exe ] && [ -f build/windows/CPackConfig.cmake ]; then
  check "cpack makes the Windows .zip holding Korvane.exe and LICENSE.txt" zip_holds_exe
  check "Korvane.exe's icon: 16, 24, 32 (two colours), 48 and 256 px" exe_icons
else
  echo "SKIP Windows .zip: build/windows has no Korvane.exe or no CPack configuration"
fi

echo "install and packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
