#!/usr/bin/env bash
# The championship bot's table: it fights (--autoplay-fights) every rung's boss on seeds 1-8 with
# each fighter and prints, per fighter, every run's end and, per boss, the wins and the mean time
# of a win:
#   W 23   won 23 s into the match        L 41   the fighter fell 41 s in
#   T      the clock ran out (a loss)
# A harder boss is won less often, or as often but more slowly.
# Usage: scripts/ladder-table.sh [BRAWL_BINARY]   (default build/brawl)
# Environment: RUNGS (0-5), SEEDS, FIGHTERS (A B), JOBS (runs at once, default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
brawl=$(realpath "${1:-build/brawl}")
rungs=${RUNGS:-"0 1 2 3 4 5"}
seeds=${SEEDS:-"1 2 3 4 5 6 7 8"}
fighters=${FIGHTERS:-"A B"}
jobs=${JOBS:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The match opens after a second and its clock (60 ticks of 3 s) runs out at 181 s: a probe every
# second until then tells when it ended.
for ((t = 1; t <= 185; t += 1)); do echo "at $t probe"; done >"$work/script.txt"
echo "at 185 quit" >>"$work/script.txt"

run_one() {  # fighter rung seed
  local out="$work/$1-$2-$3"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$brawl" --headless --autoplay-fights --mode championship \
    --scene 3 --fighter "$1" --level "$2" --seed "$3" --data-dir "$out.data" --script "$work/script.txt" \
    >"$out.json" 2>/dev/null || true
}
export -f run_one
export brawl work

for fighter in $fighters; do for rung in $rungs; do for seed in $seeds; do
  echo "$fighter $rung $seed"
done; done; done | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _

# The end of one run: "W t", "L t" or "T" (t: seconds from the match's start).
cell() {  # fighter rung seed
  local file="$work/$1-$2-$3.json" line n=0 result
  while IFS= read -r line; do
    n=$((n + 1))
    result=$(grep -o '"result":"[a-z]*"' <<<"$line" | head -1 | cut -d'"' -f4)
    case $result in
      win) echo "W $((n - 1))"; return ;;
      lose)
        if grep -q '"gameTime_current":0[,}]' <<<"$line"; then echo "T"; else echo "L $((n - 1))"; fi
        return ;;
    esac
  done <"$file"
  echo "T"
}

for fighter in $fighters; do
  echo "== fighter $fighter =="
  printf '%-6s' boss
  for seed in $seeds; do printf '%-7s' "s$seed"; done
  printf '%-6s%s\n' wins "mean win time (s)"
  for rung in $rungs; do
    printf '%-6s' "$((3001 + rung))"
    wins=0 total=0
    for seed in $seeds; do
      c=$(cell "$fighter" "$rung" "$seed")
      if [[ $c == W* ]]; then wins=$((wins + 1)); total=$((total + ${c#W })); fi
      printf '%-7s' "$c"
    done
    if [ "$wins" -gt 0 ]; then mean=$(awk "BEGIN { printf \"%.1f\", $total / $wins }"); else mean=-; fi
    printf '%-6s%s\n' "$wins/$(wc -w <<<"$seeds")" "$mean"
  done
  echo
done
