#!/usr/bin/env bash
# Runs the benchmark with a few pairs only, so that it keeps working. It
# asserts no times: the figures vary from machine to machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
timeout -k 10 300 scripts/bench.sh --quick
