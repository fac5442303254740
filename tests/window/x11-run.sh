#!/usr/bin/env bash
# Runs a Qt test program on a real X display of its own (Xvfb with openbox,
# scripts/xsession.sh): tests/window/x11-run.sh PROGRAM [ARGS...]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/xsession.sh"
start_xsession openbox || exit 1
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'stop_xsession; rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$@"
