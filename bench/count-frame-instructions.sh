#!/usr/bin/env bash
# Firm figures on a noisy machine, counted by callgrind: instructions per campaign battle frame
# (level 11, the bot playing, nothing drawn; the 600 frames of BM_CampaignBattleFrame) and per
# headless level (level 11 played through by the bot, loading included; BM_HeadlessLevel's five),
# and the physics steps' part of a headless level.
# Usage: bench/count-frame-instructions.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
count() {  # function to count in, benchmark filter
  valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=$1" \
    --callgrind-out-file="$out/$2.out" "$build/brawl_bench" \
    --benchmark_filter="^$2/" >/dev/null 2>"$out/log"
  awk '/^summary:/ {print $2}' "$out/$2.out"
}
frame=$(count '*MeasuredFrame*' BM_CampaignBattleFrame)
echo "instructions per frame: $((frame / 600))"
level=$(count '*BM_HeadlessLevel*' BM_HeadlessLevel)
echo "instructions per headless level: $((level / 5))"
# The physics steps' share of it (PhysicsSystem::PhysicsStep, inclusive).
physics=$(callgrind_annotate --inclusive=yes "$out/BM_HeadlessLevel.out" 2>/dev/null |
  awk '!found && /PhysicsSystem::PhysicsStep\(float\)/ {gsub(",", "", $1); found = $1} END {print found}')
echo "instructions of physics steps per headless level: $((${physics:-0} / 5))"
