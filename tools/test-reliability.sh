#!/usr/bin/env bash
# The reliability proofs, in a clang build with address, undefined and float-cast-overflow
# sanitizers: the unit tests (among them the kill after every write of the walkthrough) and
# every script story; the monkey from every starting point over fixed seeds; each fuzz target
# for a bounded time on its seed corpus in tests/fuzz/.
#   MZ_MONKEY_TAPS  taps per start point and seed (5 starts x 2 seeds; default 2000: 20,000 taps)
#   MZ_FUZZ_SECONDS seconds per fuzz target (default 45)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build-san
jobs=$(nproc)
taps=${MZ_MONKEY_TAPS:-2000}
fuzz_seconds=${MZ_FUZZ_SECONDS:-45}
sanitizers="address,undefined,float-cast-overflow"

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMZ_BENCH=OFF -DMZ_FUZZ=ON -DMZ_WERROR=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=$sanitizers" >/dev/null
cmake --build "$build"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== unit tests and script stories under the sanitizers"
(cd "$build" && ctest --output-on-failure -j "$jobs" -E '^(desktop|package|nodesktop)')

echo "== monkey: 5 starting points x 2 seeds x $taps taps"
"$build/tests/mz_monkey" --taps "$taps" --seeds 2 --first-seed 1

echo "== fuzzing, $fuzz_seconds s per target"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in script scene lists; do
  mkdir -p "$work/$target"
  # New finds go to the scratch folder; the committed seeds are only read.
  "$build/tests/fuzz_$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/$target-" \
    "$work/$target" "tests/fuzz/$target" 2>"$work/$target.log" || {
      tail -n 60 "$work/$target.log"
      echo "fuzz_$target found a failure; the input is in the log above"
      exit 1
    }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/$target.log" | sed "s/^/fuzz_$target /"
done
echo "reliability: all proofs held"
