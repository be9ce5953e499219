#!/usr/bin/env bash
# Start-up time and memory of a windowed campaign battle, against the game's goals: the first
# battle frame on screen within 150 ms of the start, and at most 60 MB resident at the peak of a
# battle the bot fights for ten seconds.
#
#   scripts/start-memory.sh [BRAWL] [RUNS]
#
# BRAWL is the program (default build/brawl), RUNS the start-ups timed (default 9; the median
# counts, the machine being shared). Without a display the window goes to SDL's dummy video driver
# with the software renderer; set SDL_VIDEODRIVER (offscreen, x11, ...) and SDL_RENDER_DRIVER to
# measure another. With valgrind installed it also counts the instructions of a start to the
# first frame, the firm figure where times are noisy. Prints one line per figure; exits 1 when a
# goal is missed. Not run by CI.
set -euo pipefail
cd "$(dirname "$0")/.."
brawl=${1:-build/brawl}
runs=${2:-9}
# The goals: milliseconds to the first frame, and megabytes of peak resident memory.
start_goal_ms=150
memory_goal_mb=60
# The level measured (the last campaign level, the longest start) and the frames of its battle.
level=11
battle_frames=600

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
data=$(mktemp -d "${TMPDIR:-/tmp}/brawl-start-memory.XXXXXX")
trap 'rm -rf "$data"' EXIT

times=()
for _ in $(seq 1 "$runs"); do
  line=$("$brawl" --level "$level" --frames 1 --seed 1 --data-dir "$data" 2>&1 | grep "Start: first frame shown after")
  times+=("$(sed 's/.*after \([0-9.]*\) ms.*/\1/' <<<"$line")")
done
median_ms=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')

rss_kb=$( { /usr/bin/time -v "$brawl" --level "$level" --frames "$battle_frames" --autoplay-fights --seed 1 \
  --data-dir "$data" >/dev/null 2>"$data/time.txt"; } && sed -n 's/.*Maximum resident set size (kbytes): //p' "$data/time.txt")
peak_mb=$(awk -v kb="$rss_kb" 'BEGIN { printf "%.1f", kb / 1024 }')

instructions=""
if command -v valgrind >/dev/null; then
  valgrind --tool=callgrind --callgrind-out-file="$data/callgrind.out" "$brawl" --level "$level" --frames 1 \
    --seed 1 --data-dir "$data" >/dev/null 2>&1
  instructions=$(sed -n 's/^summary: //p' "$data/callgrind.out")
fi

echo "video driver: $SDL_VIDEODRIVER, renderer: $SDL_RENDER_DRIVER"
echo "first battle frame: median $median_ms ms of $runs starts (goal $start_goal_ms ms; all: ${times[*]})"
[ -n "$instructions" ] && echo "instructions from the start to the first battle frame (and the exit): $instructions"
echo "peak resident memory of a $battle_frames-frame battle: $peak_mb MB (goal $memory_goal_mb MB)"
awk -v t="$median_ms" -v tg="$start_goal_ms" -v m="$peak_mb" -v mg="$memory_goal_mb" \
  'BEGIN { exit (t <= tg && m <= mg) ? 0 : 1 }'
