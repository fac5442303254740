#!/usr/bin/env python3
"""Every object of the build that includes <windows.h> is compiled with the
project's Win32 defines: the wide-character API under the plain names, no
rarely used headers, no min and max macros.

    check_defines.py NINJA BUILD_DIR SOURCE_DIR

Only the project's own sources are checked (not googletest's, built from
Debian's sources).

Reads what Ninja recorded of the last build: the headers each object
included (ninja -t deps) and the command that compiled it (ninja -t compdb).
"""
import json
import os
import subprocess
import sys

REQUIRED = ("-DUNICODE", "-D_UNICODE", "-DWIN32_LEAN_AND_MEAN", "-DNOMINMAX")


def deps(ninja, build):
    """{object: [headers]} from ninja -t deps."""
    out = subprocess.run([ninja, "-C", build, "-t", "deps"], check=True, capture_output=True, text=True).stdout
    result, current = {}, None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" ") and ":" in line:
            current = line.split(":", 1)[0]
            result[current] = []
        elif current is not None:
            result[current].append(line.strip())
    return result


def commands(ninja, build, source):
    """{object: command} of the sources under source, from ninja -t compdb."""
    out = subprocess.run([ninja, "-C", build, "-t", "compdb"], check=True, capture_output=True, text=True).stdout
    root = os.path.realpath(source) + os.sep
    return {e["output"]: e["command"] for e in json.loads(out)
            if "output" in e and os.path.realpath(os.path.join(e["directory"], e["file"])).startswith(root)}


def main():
    ninja, build, source = sys.argv[1:4]
    headers, compiled = deps(ninja, build), commands(ninja, build, source)
    users = sorted(o for o, hs in headers.items()
                   if o in compiled and any(h.lower().endswith("/windows.h") for h in hs))
    if not users:
        print("no object includes <windows.h>: build first")
        return 1
    status = 0
    for obj in users:
        words = compiled[obj].split()
        missing = [d for d in REQUIRED if d not in words]
        if missing:
            print(f"{obj} includes <windows.h> without {' '.join(missing)}")
            status = 1
    print(f"{len(users)} objects include <windows.h>")
    return status


if __name__ == "__main__":
    sys.exit(main())
