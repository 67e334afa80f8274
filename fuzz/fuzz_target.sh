#!/usr/bin/env bash
# Runs one libFuzzer target of the fuzz preset (built already) for SECONDS: drawing_file or
# dxf_reader. Seeds are written by the program itself (drawings also from tests/hostile);
# what the fuzzer learns stays in build/fuzz/TARGET/corpus for the next run. Exits non-zero on a
# finding (a crash, a sanitizer report, a hang); the input is left in build/fuzz/TARGET/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1 seconds=$2
shift 2
work=build/fuzz/$target
rm -rf "$work/seeds"
mkdir -p "$work/seeds" "$work/corpus" "$work/findings"
"build/fuzz/fuzz/${target}_seeds" "$work/seeds"
limits=()
case $target in
  drawing_file) cp tests/hostile/*.pdx "$work/seeds/" ;;
  # Merges meet small files and large ones alike; small inputs keep thousands of runs a second,
  # and what only long inputs reach (texts and lines near their limits) the reader's tests cover.
  dxf_reader) limits=(-max_len=8192) ;;
esac
# The drawing-file target saves every drawing it can open, with its syncs: memory-backed files
# keep that quick.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
exec "build/fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict="fuzz/$target.dict" -print_final_stats=1 -artifact_prefix="$work/findings/" "${limits[@]}" "$@" \
  "$work/corpus" "$work/seeds"
