#!/usr/bin/env bash
# Instructions per campaign battle frame (level 11, the bot playing, nothing drawn), counted by
# callgrind over the 600 frames of BM_CampaignBattleFrame: a firm figure on a noisy machine.
# Usage: bench/count-frame-instructions.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=*MeasuredFrame*" \
  --callgrind-out-file="$out/frame.out" "$build/brawl_bench" \
  --benchmark_filter='^BM_CampaignBattleFrame/' >/dev/null 2>"$out/log"
total=$(awk '/^summary:/ {print $2}' "$out/frame.out")
frames=600
echo "instructions per frame: $((total / frames))"
