#!/usr/bin/env bash
# Opt-in (network, about 4 minutes): installs the .deb into a fresh Debian 12
# minbase root made by debootstrap, without recommended packages, and starts
# the installed program on a virtual display until its window shows. The
# packages come from wherever this machine's apt takes Debian 12 from: its
# /etc/apt/sources.list and sources.list.d (one-line .list and deb822
# .sources files), and its apt proxy if it has one.
# Usage: tests/e2e/deb-clean-root.sh   (as root; needs debootstrap)
#        tests/e2e/deb-clean-root.sh --sources   (prints the root's sources.list)
set -euo pipefail
cd "$(dirname "$0")/../.."
release=bookworm

# The machine's enabled "deb" entries for the release and its updates and
# security suites, one "deb URI SUITE COMPONENT..." line each.
release_sources() {
  python3 - "$release" /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources <<'PY'
import re, sys
release, files = sys.argv[1], sys.argv[2:]
wanted = {release, release + "-updates", release + "-security"}
entries = []
for path in files:
    try:
        text = open(path, encoding="utf-8").read()
    except OSError:
        continue
    if path.endswith(".sources"):  # deb822 stanzas
        for stanza in re.split(r"\n\s*\n", text):
            fields, key = {}, None
            for line in stanza.splitlines():
                if line.startswith("#") or not line.strip():
                    continue
                if line[0].isspace() and key:
                    fields[key] += " " + line.strip()
                elif ":" in line:
                    key, _, value = line.partition(":")
                    key = key.strip().lower()
                    fields[key] = value.strip()
            if "deb" not in fields.get("types", "").split() or fields.get("enabled", "yes").lower() == "no":
                continue
            for uri in fields.get("uris", "").split():
                for suite in fields.get("suites", "").split():
                    entries.append((uri, suite, fields.get("components", "").split()))
    else:
        for line in text.splitlines():
            line = re.sub(r"\[[^]]*\]", " ", line.split("#", 1)[0]).split()
            if len(line) >= 3 and line[0] == "deb":
                entries.append((line[1], line[2], line[3:]))
for uri, suite, components in entries:
    if suite in wanted:
        print("deb", uri, suite, *components)
PY
}

if [ "${1:-}" = --sources ]; then release_sources; exit 0; fi
sources=$(release_sources)
mirror=$(awk -v r="$release" '$3 == r { print $2; exit }' <<<"$sources")
[ -n "$mirror" ] || { echo "no apt source of this machine offers $release" >&2; exit 2; }
# The machine's apt proxy, if any, for debootstrap and the root alike.
proxy=$(apt-config dump 2>/dev/null | sed -n 's/^Acquire::http::Proxy "\(.*\)";$/\1/p' | head -1)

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
echo "clean root: debootstrap $release (minbase) from $mirror"
timeout 900 env ${proxy:+http_proxy="$proxy"} debootstrap --variant=minbase "$release" "$root" "$mirror" \
  >"$work/debootstrap.log" 2>&1 || { tail -20 "$work/debootstrap.log"; exit 1; }
echo "$sources" > "$root/etc/apt/sources.list"
[ -z "$proxy" ] || echo "Acquire::http::Proxy \"$proxy\";" > "$root/etc/apt/apt.conf.d/00proxy"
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
