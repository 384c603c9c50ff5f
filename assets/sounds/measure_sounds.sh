#!/usr/bin/env bash
# Prints every clip's peak, RMS (whole clip, both from sox stats) and loudness (loudness.sh)
# as the rows of a Markdown table.
#
#   bash assets/sounds/measure_sounds.sh
set -euo pipefail
DIR=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=loudness.sh
. "$DIR/loudness.sh"
echo "| clip | peak dBFS | RMS dBFS | loudness dB |"
echo "|---|---:|---:|---:|"
for f in "$DIR"/*.wav; do
  st=$(sox "$f" -n stats 2>&1)
  pk=$(awk '/^Pk lev dB/ { print $4 }' <<<"$st")
  rms=$(awk '/^RMS lev dB/ { print $4 }' <<<"$st")
  printf '| %s | %s | %s | %s |\n' "$(basename "$f" .wav)" "$pk" "$rms" "$(loudness "$f")"
done
