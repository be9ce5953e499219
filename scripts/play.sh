#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to brawl (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target brawl
exec build/brawl "$@"
