#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, one after the other with one job
# each, from a scratch copy of its seed corpus (the corpus in the tree stays as it is). A crash,
# a sanitizer report or a broken check stops with a non-zero status and keeps the input in
# $FUZZ_ARTIFACTS (default: a scratch folder).
# Usage: tests/fuzz/run_fuzzers.sh BUILD_DIR [SECONDS_PER_TARGET]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="$1/bin"
seconds="${2:-60}"
scratch="$(mktemp -d)"
artifacts="${FUZZ_ARTIFACTS:-$scratch/artifacts}"
mkdir -p "$artifacts"

for target in setup_load leading_number food_call short_run; do
    mkdir -p "$scratch/$target"
    cp "$here/corpus/$target/"* "$scratch/$target/"
    echo "fuzz_$target: ${seconds} s"
    if ! "$bin/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$scratch/$target" \
        >"$scratch/$target.log" 2>&1; then
        tail -n 60 "$scratch/$target.log"
        echo "fuzz_$target failed; the input is in $artifacts" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units' "$scratch/$target.log" || true
done
rm -rf "$scratch"
