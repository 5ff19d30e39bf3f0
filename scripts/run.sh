#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game: in a window when a display
# is there, otherwise a headless run that writes screenshots to build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default -DGAME_TESTS=OFF -DGAME_BENCH=OFF >/dev/null
cmake --build --preset default -j "$(nproc)" --target game
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/default/desktop/game --assets build/default/assets "$@"
else
  mkdir -p build/screenshots
  exec build/default/desktop/game --assets build/default/assets --headless --seconds 6 \
    --screenshots build/screenshots "$@"
fi
