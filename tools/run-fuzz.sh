#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds:
#   tools/run-fuzz.sh [SECONDS]   (JOBS=N to build with N jobs; default: every processor)
# The build lists its fuzz targets in build/fuzz/fuzz_targets.txt (name, a tab, the program) and
# builds them all as the fuzz_targets target (tests/fuzz/CMakeLists.txt); any generator will do.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
jobs=${JOBS:-$(nproc)}
cmake --preset fuzz >/dev/null
# The whole tree builds under clang with the fuzz flags; the targets are then run one by one.
cmake --build --preset fuzz -j"$jobs"
list=build/fuzz/fuzz_targets.txt
[ -s "$list" ] || { echo "no fuzz targets in $list"; exit 1; }
count=0
while IFS=$'\t' read -r name target; do
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "tests/fuzz/seeds/$name" ] && seeds=("tests/fuzz/seeds/$name")
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" "${seeds[@]}" </dev/null 2>&1 | tail -n 3
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz target $name failed"; exit 1; }
  count=$((count + 1))
done < "$list"
echo "fuzz targets run: $count"
