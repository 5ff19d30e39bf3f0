#!/usr/bin/env bash
# Runs every fuzz target in the given build folder for a bounded time, from its seed corpus
# (fuzz/corpus/<target without "fuzz_">), several at once.
#   FUZZ_SECONDS  seconds per target (default 20)
#   FUZZ_BUDGET   seconds of wall-clock time for all targets together (default: none); with
#                 many targets each gets less time, but never under 5 seconds
#   FUZZ_JOBS     targets run at once (default: half the cores)
# Prints one line per target (runs, speed, coverage) and the log of any that found a problem;
# findings are written beside the logs in the build folder, never into the source tree.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-20}
jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 ))}
[ "$jobs" -ge 1 ] || jobs=1

mapfile -t targets < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f -name 'fuzz_*' \
  ! -name '*.log' ! -name '*-crash-*' ! -name '*-leak-*' ! -name '*-timeout-*' -perm -u+x -print | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build" >&2
  exit 1
fi
if [ -n "${FUZZ_BUDGET:-}" ]; then
  rounds=$(( (${#targets[@]} + jobs - 1) / jobs ))
  share=$(( FUZZ_BUDGET / rounds ))
  [ "$share" -lt 5 ] && share=5
  [ "$share" -lt "$seconds" ] && seconds=$share
fi
echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() {
  local target=$1 name corpus seeds log
  name=$(basename "$target")
  corpus="$work/$name.corpus"
  mkdir -p "$corpus"
  seeds="fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  log="$build/$name.log"
  local dict=()
  [ -f "fuzz/corpus/${name#fuzz_}.dict" ] && dict=(-dict="fuzz/corpus/${name#fuzz_}.dict")
  # A target that hangs past its time is stopped; that counts as a finding.
  if timeout $(( seconds * 3 + 60 )) env ASAN_OPTIONS=detect_leaks=1 "$target" \
      -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=25 "${dict[@]}" \
      -artifact_prefix="$build/$name-" -print_final_stats=1 "$corpus" > "$log" 2>&1; then
    echo 0 > "$work/$name.status"
  else
    echo 1 > "$work/$name.status"
  fi
}

running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  log="$build/$name.log"
  # Coverage and corpus size at the start (INITED) and at the end (DONE), and the speed.
  cov() { grep -E "^#[0-9]+[[:space:]]+$1 " "$log" | tail -n 1 | sed -E 's/.* cov: ([0-9]+).* corp: ([0-9]+).*/\1 \2/'; }
  read -r cov0 corp0 <<< "$(cov INITED)" || true
  read -r cov1 corp1 <<< "$(cov DONE)" || true
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  if [ "$(cat "$work/$name.status" 2>/dev/null || echo 1)" = 0 ]; then
    echo "$name: ok, ${execs:-?} runs, ${speed:-?} exec/s, coverage ${cov0:-?} -> ${cov1:-?}, corpus ${corp0:-?} -> ${corp1:-?}"
  else
    status=1
    echo "$name: FOUND A PROBLEM (log: $log)"
    tail -n 60 "$log"
  fi
done
exit $status
