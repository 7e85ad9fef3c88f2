#!/usr/bin/env bash
# Writes the trace of every touch script under tests/e2e/ (and the board-page scripts the build
# writes), so traces can be compared before and after a change:
#   tools/e2e-traces.sh BUILD_DIR OUT_DIR [FPS]
# then `diff -r OLD_DIR NEW_DIR`. Autoplay traces are included (seed 1 each character).
set -uo pipefail
build=${1:?build dir}; out=${2:?output dir}; fps=${3:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
salon=$build/app/salon
mkdir -p "$out"
run() { # name script args-file
  local extra=()
  [ -f "$3" ] && read -r -a extra < "$3"
  "$salon" --headless --replay "$2" --trace "$out/$1.trace" --fps "$fps" "${extra[@]}" >/dev/null 2>"$out/$1.stderr"
  echo "exit $?" >> "$out/$1.stderr"
}
for s in "$root"/tests/e2e/*.replay "$root"/tests/e2e/malformed/*.replay; do
  n=$(basename "$s" .replay); d=$(dirname "$s")
  [ "$(basename "$d")" = malformed ] && n=malformed.$n
  run "$n" "$s" "$d/$(basename "$s" .replay).args"
done
for s in "$build"/tests/e2e/board/*.replay; do
  [ -f "$s" ] && run "$(basename "$s" .replay)" "$s" /nonexistent
done
for c in boy girl; do
  "$salon" --headless --autoplay $c --seed 1 --fps "$fps" --trace "$out/autoplay_$c.trace" >/dev/null 2>"$out/autoplay_$c.stderr"
  echo "exit $?" >> "$out/autoplay_$c.stderr"
done
