#!/usr/bin/env bash
# Builds the 32-bit targets and runs their tests: the suites where pointer- and handle-sized
# values meet on 32-bit Linux (the m32 presets name them), then the Windows journey under wine,
# Pandex.dll loaded as the host loads it. Prints the host records' layout of each.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset m32
cmake --build --preset m32
build/m32/tests/print_record_layout
ctest --preset m32
cmake --preset windows
cmake --build --preset windows
ctest --preset windows
