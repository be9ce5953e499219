#!/usr/bin/env bash
# The long soak: the bot plays levels 1 to 11 in a row, again and again, headless, under
# AddressSanitizer and UndefinedBehaviorSanitizer, until HOURS of game time have passed (default 10).
# Progress carries from run to run in one data folder. Each run's resident memory is sampled; the
# summary says whether any sanitizer reported and how memory behaved after warm-up.
#
#   scripts/soak.sh [HOURS] [OUT_DIR]
#
# OUT_DIR (default build-sanitize/soak) gets runs.txt (one line a run: run, level, exit code, RSS at
# warm-up and at peak in MB, sanitizer reports), each run's log, and summary.txt. Not run by CI.
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-10}
out=${2:-build-sanitize/soak}
# Game seconds one battle is given: the longest level's reference time is three minutes.
battle_seconds=180
# Resident memory is read this often, seconds of real time.
sample_every=0.2

scripts/install-deps.sh
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2} scripts/sanitize-build.sh brawl >/dev/null

rm -rf "$out"
mkdir -p "$out/data" "$out/logs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

total=$(awk -v h="$hours" 'BEGIN { printf "%d", h * 3600 }')
played=0
run=0
reports=0
failures=0
: >"$out/runs.txt"
while [ "$played" -lt "$total" ]; do
  for level in $(seq 1 11); do
    [ "$played" -ge "$total" ] && break
    run=$((run + 1))
    log="$out/logs/run-$run-level-$level.txt"
    build-sanitize/brawl --headless --autoplay --level "$level" --seconds "$battle_seconds" --seed "$run" \
      --data-dir "$out/data" >/dev/null 2>"$log" &
    pid=$!
    samples=()
    while kill -0 "$pid" 2>/dev/null; do
      rss=$(awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$pid/status" 2>/dev/null || true)
      [ -n "$rss" ] && samples+=("$rss")
      sleep "$sample_every"
    done
    code=0
    wait "$pid" || code=$?
    found=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" || true)
    reports=$((reports + found))
    [ "$code" -ne 0 ] && failures=$((failures + 1))
    # Warm-up: the first third of the samples; the peak is over the whole run.
    n=${#samples[@]}
    warm=0
    peak=0
    if [ "$n" -gt 0 ]; then
      warm=${samples[$((n / 3))]}
      for s in "${samples[@]}"; do [ "$s" -gt "$peak" ] && peak=$s; done
    fi
    echo "$run $level $code $warm $peak $found" >>"$out/runs.txt"
    played=$((played + battle_seconds))
  done
done

{
  echo "game time played: $played s in $run battles (levels 1-11 in a row)"
  echo "runs that failed: $failures; sanitizer reports: $reports"
  awk '{ growth = $5 - $4; if (growth > g) g = growth; if ($5 > p) p = $5; if (min == "" || $5 < min) min = $5 }
       END { printf "largest growth after warm-up within a run: %d MB; peak RSS per run: %d to %d MB\n", g, min, p }' \
    "$out/runs.txt"
  awk -v runs="$run" 'NR <= 11 { a += $5; na++ } NR > runs - 11 { b += $5; nb++ }
       END { printf "mean peak RSS of the first 11 runs: %.1f MB, of the last 11: %.1f MB\n", a / na, b / nb }' \
    "$out/runs.txt"
} | tee "$out/summary.txt"
[ "$reports" -eq 0 ] && [ "$failures" -eq 0 ]
