#!/usr/bin/env bash
# Builds the fuzz preset and runs the drawing-file fuzzer for about a minute (FUZZ_SECONDS), from
# a seed corpus of real drawing files it writes first, then the pane-script reader and the
# server's request handling for a quarter of a minute each. Exits non-zero when a fuzzer finds a crash, a sanitizer report or a hang; the
# input that did it is left in build/fuzz/drawing_file/, build/fuzz/pane_script/ or
# build/fuzz/serve_request/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz
cmake --build --preset fuzz --target drawing_file_fuzzer drawing_file_seeds

work=build/fuzz/drawing_file
rm -rf "$work/seeds"
mkdir -p "$work/seeds" "$work/corpus" "$work/findings"
build/fuzz/fuzz/drawing_file_seeds "$work/seeds"

# Every accepted input is saved again, with its syncs; memory-backed files keep that quick.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
build/fuzz/fuzz/drawing_file_fuzzer -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" "$work/seeds"

# Pane scripts, from the sample scripts, for a quarter of that time (PANE_FUZZ_SECONDS).
cmake --build --preset fuzz --target pane_script_fuzzer
pane=build/fuzz/pane_script
mkdir -p "$pane/corpus" "$pane/findings"
build/fuzz/fuzz/pane_script_fuzzer -max_total_time="${PANE_FUZZ_SECONDS:-15}" -timeout=10 -rss_limit_mb=2048 \
  -max_len=8192 -print_final_stats=1 -artifact_prefix="$pane/findings/" "$pane/corpus" samples/scripts

# Requests to the server, from requests the page sends, with the words of its protocol
# (SERVE_FUZZ_SECONDS).
cmake --build --preset fuzz --target serve_request_fuzzer
serve=build/fuzz/serve_request
mkdir -p "$serve/corpus" "$serve/findings"
build/fuzz/fuzz/serve_request_fuzzer -max_total_time="${SERVE_FUZZ_SECONDS:-15}" -timeout=10 -rss_limit_mb=2048 \
  -max_len=8192 -dict=fuzz/serve_request.dict -print_final_stats=1 -artifact_prefix="$serve/findings/" \
  "$serve/corpus" fuzz/serve_requests
