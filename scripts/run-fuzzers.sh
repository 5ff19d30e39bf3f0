#!/usr/bin/env bash
# Runs every fuzz target in the given build folder for a bounded time, from its seed corpus.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-20}
status=0
while IFS= read -r target; do
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds="fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "== $name (${seconds}s)"
  if ! ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2>&1 | tail -n 5; then
    status=1
  fi
  rm -rf "$corpus"
done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f -name 'fuzz_*' -perm -u+x -print | sort)
exit $status
