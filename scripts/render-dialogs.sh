#!/usr/bin/env bash
# Pictures of every dialog of the manager as PNG files, and the selection report of a worked
# example: runs samples/scripts/dialogs.pane and samples/scripts/selection_report.pane on the
# sample house in a scratch folder.
#   scripts/render-dialogs.sh OUTPUT_FOLDER [PANDEX_PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:?usage: scripts/render-dialogs.sh OUTPUT_FOLDER [PANDEX_PROGRAM]}
pandex=$(realpath "${2:-build/debug/app/pandex}")
scripts=$(pwd)/samples/scripts
mkdir -p "$output"
output=$(realpath "$output")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$pandex" sample house.pdx >/dev/null
"$pandex" pane house.pdx --script "$scripts/dialogs.pane" --render svg >/dev/null
for picture in svg/*.svg; do
  rsvg-convert -z 1 "$picture" -o "$output/$(basename "$picture" .svg).png"
done
"$pandex" sample report.pdx >/dev/null
report=$("$pandex" pane report.pdx --script "$scripts/selection_report.pane" | sed -n 's/^The host was asked to open //p')
cp "$report" "$output/selreport.txt"
rm -rf "$(dirname "$report")"
echo "Wrote $(ls "$output"/*.png | wc -l) pictures and selreport.txt to $output"
