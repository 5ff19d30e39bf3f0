#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, and says which.
# Does nothing when every package is already there. When another apt-get or dpkg holds the
# package lock, waits for it (up to five minutes) instead of failing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang pkg-config
  libbox2d-dev libpugixml-dev libmbedtls-dev
  libsdl2-dev libsdl2-mixer-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libpng-dev libfreetype-dev fonts-dejavu-core fontconfig
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  openjdk-17-jdk-headless libclang-rt-14-dev
  lame xvfb xauth python3 locales git
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${#missing[@]} Debian package(s): ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
lock_wait=(-o DPkg::Lock::Timeout=300)
# apt-get update takes the lists lock, which the option above does not cover: retry.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  if "${sudo_cmd[@]}" apt-get "${lock_wait[@]}" update -qq; then break; fi
  [ "$attempt" -eq 10 ] && { echo "install-deps: apt-get update failed" >&2; exit 1; }
  echo "install-deps: apt-get update failed (another apt-get may hold its lock); retrying in 30 s"
  sleep 30
done
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done"
