#!/usr/bin/env bash
# Installs what is missing, builds the game with its generated assets, and runs it: in a
# window when a display is there, otherwise a headless run of six seconds that writes
# screenshots to build/screenshots/. Options are passed on to the game (see the README).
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
echo "no display: a headless run; its screenshots go to build/screenshots/"
exec "$game" --assets "$assets" --headless --seconds 6 --screenshots build/screenshots "$@"
