#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzzer for FUZZ_SECONDS (30 unless set), one after the
# other: the drawing-file opener and the DXF reader of merges. Exits non-zero on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz
cmake --build --preset fuzz --target drawing_file_fuzzer drawing_file_seeds dxf_reader_fuzzer dxf_reader_seeds
for target in drawing_file dxf_reader; do
  fuzz/fuzz_target.sh "$target" "${FUZZ_SECONDS:-30}"
done
