#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With --sanitize the build and the run use AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

dir=build
# Release without debug information builds fastest, and play.sh builds the same way in the same folder, so
# switching between the two commands rebuilds nothing.
flags=(-DCMAKE_BUILD_TYPE=Release)
skip=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  # Line tables are all a sanitizer report needs to name the line, and build much faster than full
  # debug information.
  flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DBRAWL_SANITIZE=ON -DBRAWL_BENCH=OFF)
  # Under the sanitizers the bot's whole campaigns and ladders and the art and sound makers' checks
  # of every generated file take most of the run's time; they run in the plain build, and the
  # bot's single battles, every unit test and every other end-to-end run still run sanitized.
  skip=(-E 'BotRoad|AutoplayWins|ClassicBot|EachBossShowsItsBlow|TheBotBeatsTheFirstTwoBosses|EachLaterBossIsHarder|TheBotClimbsTheWholeLadder|ArtTest|SynthTest')
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "${skip[@]}"
