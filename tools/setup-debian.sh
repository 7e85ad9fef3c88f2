#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (as root, or through sudo).
#   tools/setup-debian.sh          install whatever is missing
#   tools/setup-debian.sh --list   print the packages, one a line
# Without apt (not Debian or Ubuntu) it prints the packages to install by other means and fails.
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang-14 libclang-rt-14-dev clang-format-14
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
  libplist-dev nlohmann-json3-dev libstb-dev libx11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless xvfb xauth
)
if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  echo "setup-debian.sh: no apt here; install these (Debian names) by other means, then build:" >&2
  echo "  ${packages[*]}" >&2
  exit 1
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
# sudo starts with a clean environment, so the variable is passed inside the command.
run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
run env DEBIAN_FRONTEND=noninteractive apt-get update -qq
run env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
