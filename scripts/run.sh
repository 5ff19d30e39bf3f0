#!/usr/bin/env bash
# Installs what is missing, builds the game with its generated assets, and runs it: in a
# window when a display is there, otherwise a headless run of 56 seconds that plays a game by
# a script (--play) and writes screenshots to build/screenshots/. Options are passed on to
# the game (see the README).
# The game is built in build/run, a tree of its own, so the test build is never changed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset run >/dev/null
cmake --build --preset run -j "$(nproc)"
game=build/run/desktop/game
assets=build/run/assets
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" --assets "$assets" "$@"
fi
rm -rf build/screenshots
mkdir -p build/screenshots
echo "no display: a headless run that plays; its screenshots go to build/screenshots/"
exec "$game" --assets "$assets" --headless --play --seconds 56 --screenshots build/screenshots "$@"
