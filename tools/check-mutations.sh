#!/usr/bin/env bash
# Mutation check: proves that the tests pin the timings, tables and trace rules listed in
# tools/mutations.txt. For maintainers, by hand; NOT run in CI (it rebuilds a test program once or
# twice per mutation, which takes far too long there).
#
#   tools/check-mutations.sh [MUTATIONS_FILE] [NAME...]
#
# It works in a scratch worktree of HEAD (default /tmp/salon-mutations-$UID, or $MUTATION_TREE) with
# its own build/default, so the calling work tree is never touched; uncommitted changes to the game
# are therefore not seen (commit first). For each mutation it applies the change in the scratch tree,
# builds only the targets named, runs the named test and puts the tree back (git reset --hard):
#   PASS           the test failed, so the mutation was caught
#   NOT CAUGHT     the test still passed
#   DID NOT APPLY  the sed changed nothing or the diff did not apply (the line has moved or changed)
#   BUILD FAILED   the mutated tree did not build (a mutation must compile to mean anything)
# Before the mutations, every test command is run once on the unchanged tree: it must pass and run
# at least one test, or the check stops. Exit status 0 only when every mutation is PASS.
# Builds run under nice -n 15 with -j8 (JOBS changes the count). The scratch tree stays for the next
# run (its build is reused); remove it with `git worktree remove --force DIR`.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
list=${1:-$root/tools/mutations.txt}
shift $(($# > 0 ? 1 : 0))
only=("$@")
scratch=${MUTATION_TREE:-/tmp/salon-mutations-$(id -u)}
jobs=${JOBS:-8}
head=$(git -C "$root" rev-parse HEAD) || exit 2

# ---- the scratch tree --------------------------------------------------------------------------
if [ -e "$scratch/.git" ]; then
  git -C "$scratch" checkout -q --detach "$head" && git -C "$scratch" reset -q --hard "$head" || exit 2
else
  git -C "$root" worktree add -q --detach "$scratch" "$head" || exit 2
fi
(cd "$scratch" && cmake --preset default >/dev/null) || { echo "configure failed in $scratch"; exit 2; }
bdir=$scratch/build/default
log=$scratch/build/mutations.log
: >"$log"

# ---- reading the list ---------------------------------------------------------------------------
# A block starts with "@ NAME DESCRIPTION" and holds "file PATH", one or more "sed EXPR" (applied to
# the file in order) or one "diff" followed by a unified diff up to a line "enddiff", "build
# TARGET..." and one "gtest PROGRAM FILTER" (PROGRAM under build/default) or "ctest REGEX".
names=() descs=() files=() seds=() diffs=() builds=() tests=()
cur=-1
in_diff=0
while IFS= read -r line || [ -n "$line" ]; do
  if [ $in_diff = 1 ]; then
    if [ "$line" = enddiff ]; then in_diff=0; else diffs[cur]+="$line"$'\n'; fi
    continue
  fi
  case "$line" in '' | '#'*) continue ;; esac
  key=${line%%[[:space:]]*}
  val=${line#"$key"}
  val=${val#"${val%%[![:space:]]*}"}
  case "$key" in
    @)
      cur=$((cur + 1))
      names[cur]=${val%%[[:space:]]*}
      descs[cur]=${val#"${names[cur]}"}
      descs[cur]=${descs[cur]#"${descs[cur]%%[![:space:]]*}"}
      files[cur]='' seds[cur]='' diffs[cur]='' builds[cur]='' tests[cur]=''
      ;;
    file) files[cur]=$val ;;
    sed) seds[cur]+="$val"$'\n' ;;
    diff) in_diff=1 ;;
    build) builds[cur]=$val ;;
    gtest | ctest) tests[cur]="$key $val" ;;
    *) echo "$list: unknown line: $line"; exit 2 ;;
  esac
done <"$list"

wanted() {
  [ ${#only[@]} = 0 ] && return 0
  local n
  for n in "${only[@]}"; do [ "$n" = "$1" ] && return 0; done
  return 1
}

build() { # TARGET...
  local t args=()
  for t in $1; do args+=(--target "$t"); done
  (cd "$scratch" && nice -n 15 cmake --build --preset default -j"$jobs" "${args[@]}") >>"$log" 2>&1
}

run_test() { # "gtest PROGRAM FILTER" | "ctest REGEX"; output to stdout
  local kind=${1%% *} rest=${1#* }
  if [ "$kind" = gtest ]; then
    nice -n 15 "$bdir/${rest%% *}" --gtest_filter="${rest#* }" --gtest_brief=1 2>&1
  else
    (cd "$scratch" && nice -n 15 ctest --preset default -j"$jobs" --no-tests=error -R "$rest" 2>&1)
  fi
}

# ---- the unchanged tree passes every test named --------------------------------------------------
all_targets=$(for i in "${!names[@]}"; do wanted "${names[i]}" && echo "${builds[i]}"; done | tr ' ' '\n' | sort -u | tr '\n' ' ')
echo "scratch tree $scratch at $(git -C "$scratch" log -1 --format=%h)"
build "$all_targets" || { echo "the unchanged tree does not build (see $log)"; exit 2; }
declare -A seen=()
for i in "${!names[@]}"; do
  wanted "${names[i]}" || continue
  t=${tests[i]}
  [ -n "${seen[$t]:-}" ] && continue
  seen[$t]=1
  out=$(run_test "$t")
  ok=$?
  if [ $ok != 0 ] || { [ "${t%% *}" = gtest ] && ! grep -qE '^\[  PASSED  \] [1-9]' <<<"$out"; }; then
    echo "$out" | tail -5
    echo "the unchanged tree fails or runs no test: $t"
    exit 2
  fi
done

# ---- the mutations -------------------------------------------------------------------------------
bad=0 total=0
for i in "${!names[@]}"; do
  wanted "${names[i]}" || continue
  total=$((total + 1))
  f=${files[i]}
  result=''
  if [ -n "${diffs[i]}" ]; then
    git -C "$scratch" apply - <<<"${diffs[i]}" 2>>"$log" || result='DID NOT APPLY'
  else
    while IFS= read -r e; do
      [ -z "$e" ] && continue
      sed -i -e "$e" "$scratch/$f" 2>>"$log" || result='DID NOT APPLY'
    done <<<"${seds[i]}"
  fi
  if [ -z "$result" ] && git -C "$scratch" diff --quiet; then result='DID NOT APPLY'; fi
  if [ -z "$result" ]; then
    echo "=== ${names[i]}" >>"$log"
    git -C "$scratch" diff >>"$log"
    if ! build "${builds[i]}"; then
      result='BUILD FAILED'
    elif out=$(run_test "${tests[i]}"); then
      result='NOT CAUGHT'
    else
      result=PASS
      first=$(grep -m1 -E '^\[  FAILED  \] [A-Za-z]|\(Failed\)' <<<"$out" | sed 's/^[[:space:]]*//')
    fi
  fi
  git -C "$scratch" reset -q --hard "$head"
  if [ "$result" = PASS ]; then
    printf '%-13s %-24s %s\n              caught by: %s\n' "$result" "${names[i]}" "${descs[i]}" "${first:-exit status}"
  else
    printf '%-13s %-24s %s\n' "$result" "${names[i]}" "${descs[i]}"
    bad=$((bad + 1))
  fi
done
echo "$((total - bad)) of $total mutations caught (log: $log)"
[ $bad = 0 ]
