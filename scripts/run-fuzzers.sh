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
  log="$build/$name.log"
  echo "== $name (${seconds}s)"
  # Findings are written beside the log in the build folder, never into the source tree.
  if ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
      -artifact_prefix="$build/$name-" -print_final_stats=1 "$corpus" > "$log" 2>&1; then
    tail -n 3 "$log"
  else
    status=1
    echo "$name found a problem:"
    tail -n 60 "$log"
  fi
  rm -rf "$corpus"
done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f -name 'fuzz_*' ! -name '*.log' ! -name '*-crash-*' -perm -u+x -print | sort)
exit $status
