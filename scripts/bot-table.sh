#!/usr/bin/env bash
# The bot's table: it fights (--autoplay-fights) campaign levels 1-11 on seeds 1-8 at 30, 60 and 120 frames per second
# and prints, for every run, how the battle ended and on what battle clock:
#   W 23   won, the clock read 23 s        L 41   the hero fell (the revive offer or the lose panel)
#   T      still fighting when the run ended (a time-out)
#   S      a time-out with the hero standing on one spot for the last 30 s (stuck)
# Usage: scripts/bot-table.sh [BRAWL_BINARY]   (default build/brawl; takes about half a minute)
# Environment: LEVELS, SEEDS, RATES (frames per second), SECONDS (game time per run, default 180),
# JOBS (runs at once, default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
brawl=$(realpath "${1:-build/brawl}")
levels=${LEVELS:-"1 2 3 4 5 6 7 8 9 10 11"}
seeds=${SEEDS:-"1 2 3 4 5 6 7 8"}
rates=${RATES:-"30 60 120"}
seconds=${SECONDS_PER_RUN:-180}
jobs=${JOBS:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A probe every 10 s of game time, so a hero that stopped moving shows.
for ((t = 10; t <= seconds; t += 10)); do echo "at $t probe"; done >"$work/script.txt"
echo "at $seconds quit" >>"$work/script.txt"

run_one() {  # rate level seed
  local rate=$1 level=$2 seed=$3 out="$work/$1-$2-$3"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$brawl" --headless --autoplay-fights --mode campaign \
    --level "$level" --seed "$seed" --frame-time "$(awk "BEGIN { printf \"%.10f\", 1 / $rate }")" \
    --data-dir "$out.data" --script "$work/script.txt" >"$out.json" 2>/dev/null || true
}
export -f run_one
export brawl work

for rate in $rates; do for level in $levels; do for seed in $seeds; do
  echo "$rate $level $seed"
done; done; done | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _

field() { grep -o "\"$1\":[^,}]*" | head -1 | cut -d: -f2; }
cell() {  # rate level seed
  local file="$work/$1-$2-$3.json"
  local last state clock offer
  last=$(tail -1 "$file")
  state=$(field gameState <<<"$last")
  clock=$(field timerTime <<<"$last")
  offer=$(field showVedioWindow <<<"$last")
  clock=${clock%.*}
  if [ "$state" = 1 ]; then
    echo "W $clock"
  elif [ "$state" = 2 ] || [ "$offer" = true ]; then
    echo "L $clock"
  else
    # The hero's place in the last four probes (30 s apart from first to last).
    local places
    places=$(tail -4 "$file" | grep -o '"Hero":{[^}]*' | grep -o '"x":[^,]*,"y":[^,]*' | sort -u | wc -l)
    if [ "$places" = 1 ]; then echo "S"; else echo "T"; fi
  fi
}

for rate in $rates; do
  wins=0 losses=0 timeouts=0 stuck=0
  echo "== $rate frames per second =="
  printf '%-6s' level
  for seed in $seeds; do printf '%-7s' "s$seed"; done
  echo
  for level in $levels; do
    printf '%-6s' "$level"
    for seed in $seeds; do
      c=$(cell "$rate" "$level" "$seed")
      case $c in
        W*) wins=$((wins + 1)) ;;
        L*) losses=$((losses + 1)) ;;
        T) timeouts=$((timeouts + 1)) ;;
        S) stuck=$((stuck + 1)) ;;
      esac
      printf '%-7s' "$c"
    done
    echo
  done
  echo "won $wins, lost $losses, timed out $timeouts, stuck $stuck"
  echo
done
