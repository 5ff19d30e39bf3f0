#!/usr/bin/env bash
# Runs the README's two commands as a new user would: in a fresh clone of this checkout's
# committed HEAD, in the README's order, with no display.
#   1. scripts/run.sh   must exit 0 and write screenshots that show the loading picture and
#                       then the game in colour, and the play field and the first level
#                       change of the game it plays (tests/desktop/check_screenshots.py)
#   2. scripts/test.sh  must exit 0 having run tests (none run is a failure)
# The clone is made in a scratch folder and removed at the end; the screenshots are kept in
# build/readme-check/ of this checkout. Uncommitted changes are not in the clone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "check-readme: this checkout has uncommitted changes; the clone has HEAD without them"
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/readme-check.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
git clone --quiet --no-hardlinks "$root" "$scratch/clone"
cd "$scratch/clone"
echo "check-readme: fresh clone of $(git rev-parse --short HEAD) in $scratch/clone"
unset DISPLAY WAYLAND_DISPLAY
# A home and a data folder of the clone's own: the game's saved data and anything else the
# runs write stay out of the user's folders.
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
mkdir -p "$XDG_DATA_HOME"

fail() {
  echo "check-readme: $*" >&2
  exit 1
}

echo "check-readme: ./scripts/run.sh"
start=$SECONDS
./scripts/run.sh 2>&1 | tee "$scratch/run.log" || fail "scripts/run.sh exited $?"
echo "check-readme: scripts/run.sh took $((SECONDS - start)) s"
mkdir -p "$root/build/readme-check"
rm -rf "$root/build/readme-check/screenshots"
cp -r build/screenshots "$root/build/readme-check/screenshots"
python3 tests/desktop/check_screenshots.py build/screenshots build/run/assets ||
  fail "the screenshots of scripts/run.sh are wrong (kept in build/readme-check/screenshots)"

echo "check-readme: ./scripts/test.sh"
start=$SECONDS
./scripts/test.sh 2>&1 | tee "$scratch/test.log" || fail "scripts/test.sh exited $?"
echo "check-readme: scripts/test.sh took $((SECONDS - start)) s"
# ctest's closing line: "100% tests passed, 0 tests failed out of N".
summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$scratch/test.log" | tail -n 1)
ran=$(echo "$summary" | sed -E 's/.* out of ([0-9]+).*/\1/')
[ -n "$ran" ] && [ "$ran" -gt 0 ] || fail "scripts/test.sh ran no tests"
echo "check-readme: ok: run.sh showed the loading picture and played; test.sh ran $ran tests"
