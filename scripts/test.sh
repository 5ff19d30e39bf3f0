#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
#   scripts/test.sh              the normal build (build/default)
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer (build/sanitize)
#   scripts/test.sh --fuzz       builds the libFuzzer targets with clang and runs each briefly
# Each build tree has its own preset, whose settings are applied at every run, so nothing
# configured before (scripts/run.sh builds in build/run) can leave tests out; a run in which
# no test ran fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

preset=default
case "${1:-}" in
  --sanitize) preset=sanitize ;;
  --fuzz) preset=fuzz ;;
  "") ;;
  *) echo "usage: $0 [--sanitize|--fuzz]" >&2; exit 2 ;;
esac

jobs=$(nproc)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"

if [ "$preset" = fuzz ]; then
  ./scripts/run-fuzzers.sh build/fuzz
else
  ctest --preset "$preset" -j "$jobs" --no-tests=error
fi
