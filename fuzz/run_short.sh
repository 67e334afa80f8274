#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzzer, one after the other: the drawing-file opener and
# the DXF reader of merges for FUZZ_SECONDS each (30 unless set), the pane-script reader for
# PANE_FUZZ_SECONDS and the server's request handling for SERVE_FUZZ_SECONDS (15 each). Exits
# non-zero on a finding; the input that did it is left in build/fuzz/TARGET/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz
cmake --build --preset fuzz --target drawing_file_fuzzer drawing_file_seeds dxf_reader_fuzzer dxf_reader_seeds \
  pane_script_fuzzer serve_request_fuzzer
for target in drawing_file dxf_reader; do
  fuzz/fuzz_target.sh "$target" "${FUZZ_SECONDS:-30}"
done
fuzz/fuzz_target.sh pane_script "${PANE_FUZZ_SECONDS:-15}"
fuzz/fuzz_target.sh serve_request "${SERVE_FUZZ_SECONDS:-15}"
