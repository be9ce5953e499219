#!/usr/bin/env bash
# What the bots' battles look like, probe by probe, for telling whether a change altered the game:
# campaign levels 1-11 on seeds 1-8, championship rungs 0-5 with both fighters on seeds 1-3 and
# classic levels 1-3 on seeds 1-2, a probe every 5 s of game time for 150 s, one file per run.
# Two traces of the same game are byte-identical:
#   scripts/probe-trace.sh old/brawl /tmp/before; scripts/probe-trace.sh build/brawl /tmp/after
#   diff -r /tmp/before /tmp/after
# Usage: scripts/probe-trace.sh [BRAWL_BINARY] OUT_DIR   Environment: JOBS (runs at once, default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 1 ]; then set -- build/brawl "$1"; fi
brawl=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
jobs=${JOBS:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((t = 5; t <= 150; t += 5)); do echo "at $t probe"; done >"$work/script.txt"
echo "at 150 quit" >>"$work/script.txt"

run_one() {  # name, then the options of the run
  local name=$1
  shift
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$brawl" --headless --autoplay-fights "$@" \
    --data-dir "$work/$name.data" --script "$work/script.txt" >"$out/$name.json" 2>/dev/null || true
}
export -f run_one
export brawl work out

{
  for level in 1 2 3 4 5 6 7 8 9 10 11; do for seed in 1 2 3 4 5 6 7 8; do
    echo "campaign-$level-$seed --mode campaign --level $level --seed $seed"
  done; done
  for rung in 0 1 2 3 4 5; do for fighter in A B; do for seed in 1 2 3; do
    echo "championship-$rung-$fighter-$seed --mode championship --level $rung --fighter $fighter --seed $seed"
  done; done; done
  for level in 1 2 3; do for seed in 1 2; do
    echo "classic-$level-$seed --mode classic --level $level --seed $seed"
  done; done
} | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _
echo "$(ls "$out" | wc -l) runs traced in $out"
