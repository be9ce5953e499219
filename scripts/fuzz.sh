#!/usr/bin/env bash
# Builds the fuzzers (clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer) in
# the sanitized build, build-sanitize/, and runs each for SECONDS (default 15) from the seed corpus
# in fuzz/corpus, which is left as it is: new inputs go to build-sanitize/corpus. A crash, leak or
# sanitizer report fails.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
shift || true
scripts/install-deps.sh

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*Fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
scripts/sanitize-build.sh "${targets[@]}"

# Runs one fuzzer; its exit code goes to build-sanitize/TARGET.exit.
fuzz() {
  local target=$1 code=0
  mkdir -p "build-sanitize/corpus/$target"
  # Close the fuzzed code's own output (bad input logs a line each time); reports still print.
  "build-sanitize/$target" -max_total_time="$seconds" -close_fd_mask=3 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-sanitize/$target-" "build-sanitize/corpus/$target" "fuzz/corpus/$target" \
    >"build-sanitize/$target.log" 2>&1 || code=$?
  echo "$code" >"build-sanitize/$target.exit"
}

# A fuzzer keeps to one core, so as many run side by side as there are cores.
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n
    running=$((running - 1))
  fi
  fuzz "$target" &
  running=$((running + 1))
done
wait

for target in "${targets[@]}"; do
  log="build-sanitize/$target.log"
  echo "$target: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{ print $2 }') executions"
  if [ "$(cat "build-sanitize/$target.exit")" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "fuzz: $target failed; its input is in build-sanitize/$target-*" >&2
    exit 1
  fi
done
