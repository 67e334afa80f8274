#!/usr/bin/env bash
# Runs one libFuzzer target of the fuzz preset (built already) for SECONDS: drawing_file,
# dxf_reader, pane_script or serve_request. Seeds are written by the program itself (drawings
# also from tests/hostile; scripts are the sample scripts, requests those the page sends);
# what the fuzzer learns stays in build/fuzz/TARGET/corpus for the next run. Exits non-zero on
# a finding (a crash, a sanitizer report, a hang); the input is left in
# build/fuzz/TARGET/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1 seconds=$2
shift 2
work=build/fuzz/$target
rm -rf "$work/seeds"
mkdir -p "$work/seeds" "$work/corpus" "$work/findings"
limits=()
case $target in
  drawing_file)
    build/fuzz/fuzz/drawing_file_seeds "$work/seeds"
    cp tests/hostile/*.pdx "$work/seeds/" ;;
  # Merges meet small files and large ones alike; small inputs keep thousands of runs a second,
  # and what only long inputs reach (texts and lines near their limits) the reader's tests cover.
  dxf_reader)
    build/fuzz/fuzz/dxf_reader_seeds "$work/seeds"
    limits=(-max_len=8192) ;;
  pane_script)
    cp samples/scripts/* "$work/seeds/"
    limits=(-max_len=8192) ;;
  serve_request)
    cp fuzz/serve_requests/* "$work/seeds/"
    limits=(-max_len=8192) ;;
  *) echo "fuzz_target.sh: no fuzzer named $target" >&2; exit 2 ;;
esac
[ ! -f "fuzz/$target.dict" ] || limits+=(-dict="fuzz/$target.dict")
# The drawing-file target saves every drawing it can open, with its syncs: memory-backed files
# keep that quick.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
exec "build/fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/findings/" "${limits[@]}" "$@" "$work/corpus" "$work/seeds"
