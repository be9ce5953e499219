#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With --sanitize the build and the run use AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

dir=build
skip=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  # Under the sanitizers the bot's whole campaigns and ladders and the art and sound makers' checks
  # of every generated file take most of the run's time; they run in the plain build, and the
  # bot's single battles, every unit test and every other end-to-end run still run sanitized.
  skip=(-E 'BotRoad|AutoplayWins|ClassicBot|EachBossShowsItsBlow|TheBotBeatsTheFirstTwoBosses|EachLaterBossIsHarder|TheBotClimbsTheWholeLadder|ArtTest|SynthTest|GeneratedMusicTest')
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

if [ "$dir" = build-sanitize ]; then
  scripts/sanitize-build.sh
else
  # Release without debug information builds fastest, and play.sh builds the same way in the same
  # folder, so switching between the two commands rebuilds nothing.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j "$(nproc)"
fi
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "${skip[@]}"
