#!/usr/bin/env bash
# Checks that every tracked C++ file (git ls-files '*.cpp' '*.h') is laid out as the root .clang-format
# says, with clang-format 14 (other versions lay some constructs out differently). Lists the files that
# are not and fails; `tools/check-format.sh --fix` formats those files in place.
set -euo pipefail
cd "$(dirname "$0")/.."

format=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" --version | grep -q 'version 14\.'; then
    format=$candidate
    break
  fi
done
if [ -z "$format" ]; then
  echo "check-format.sh: clang-format version 14 not found (Debian: clang-format-14)" >&2
  exit 2
fi

# clang-format stops at no file: every violation is reported as FILE:LINE:COL: error: ...
report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -n 64 -P 4 "$format" --dry-run -Werror 2>&1 || true)
unformatted=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ -z "$unformatted" ]; then
  if printf '%s\n' "$report" | grep -q .; then
    printf '%s\n' "$report" >&2  # clang-format failed without naming a file it would change
    exit 2
  fi
  exit 0
fi
if [ "${1:-}" = "--fix" ]; then
  printf '%s\n' "$unformatted" | xargs "$format" -i
  printf 'formatted: %s\n' $unformatted
  exit 0
fi
echo "check-format.sh: these files are not formatted as .clang-format says (tools/check-format.sh --fix):" >&2
printf '  %s\n' $unformatted >&2
exit 1
