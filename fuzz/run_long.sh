#!/usr/bin/env bash
# Runs the fuzzers for as long as asked, side by side at low priority:
#   fuzz/run_long.sh SECONDS [drawing_file|dxf_reader|pane_script|serve_request]...
# Each keeps its log in build/fuzz/TARGET/long.log and its corpus for the next run; the script
# exits non-zero when any of them found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run_long.sh SECONDS [TARGET]...}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(drawing_file dxf_reader pane_script serve_request)
cmake --preset fuzz
cmake --build --preset fuzz --target drawing_file_fuzzer drawing_file_seeds dxf_reader_fuzzer dxf_reader_seeds \
  pane_script_fuzzer serve_request_fuzzer
pids=()
for target in "${targets[@]}"; do
  mkdir -p "build/fuzz/$target"
  nice -n 10 fuzz/fuzz_target.sh "$target" "$seconds" >"build/fuzz/$target/long.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz/run_long.sh: ${targets[$i]} found something, see build/fuzz/${targets[$i]}/long.log" >&2
    status=1
  fi
done
exit $status
