#!/usr/bin/env bash
# Configures and builds the sanitized build in build-sanitize/: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, its libraries also recording coverage for libFuzzer, so the one build
# serves both the sanitized tests (scripts/test.sh --sanitize) and the fuzzers (scripts/fuzz.sh).
#
#   scripts/sanitize-build.sh [TARGET...]    (no target: everything)
set -euo pipefail
cd "$(dirname "$0")/.."

# Line tables are all a sanitizer report needs to name the line, and build much faster than full
# debug information.
cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DBRAWL_SANITIZE=ON -DBRAWL_FUZZ=ON -DBRAWL_BENCH=OFF >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build build-sanitize -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
