#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, one after the other with one job
# each. A crash, a sanitizer report or a broken check stops with a non-zero status and keeps the
# input in $FUZZ_ARTIFACTS (default: a scratch folder).
#
# Usage: tests/fuzz/run_fuzzers.sh BUILD_DIR [SECONDS_PER_TARGET]
#        tests/fuzz/run_fuzzers.sh BUILD_DIR --long [SECONDS_PER_TARGET]
#
# The short mode (CI's, 60 s a target by default) starts each target from a scratch copy of its
# seed corpus; the corpus in the tree stays as it is. The long mode (600 s a target by default)
# keeps what each target learns in $FUZZ_CORPUS/<target> (default BUILD_DIR/fuzz-corpus), seeded
# from the tree's corpus on its first run, so that each long run goes on from where the last one
# stopped. Either mode prints, per target, the executions, the rate and the coverage reached.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
bin="$build/bin"
shift
long=false
if [[ "${1:-}" == "--long" ]]; then
    long=true
    shift
fi
seconds="${1:-$($long && echo 600 || echo 60)}"
# The targets work in scratch folders under TMPDIR: in memory where the machine has /dev/shm, as
# the food library writes and flushes its output file on every call (which halves the rate on disk).
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
scratch="$(mktemp -d)"
artifacts="${FUZZ_ARTIFACTS:-$scratch/artifacts}"
mkdir -p "$artifacts"

# Inputs long enough to change many lines of a set-up file or to steer a whole run, and the
# dictionaries of the set-up format's tokens and of numbers.
options_of() {
    case "$1" in
        setup_load) echo "-max_len=16384 -len_control=0 -dict=$here/dict/setup_load.dict" ;;
        leading_number) echo "-max_len=256 -dict=$here/dict/leading_number.dict" ;;
        food_call) echo "-max_len=1024" ;;
        short_run) echo "-max_len=512 -len_control=0" ;;
        study_file) echo "-max_len=4096 -dict=$here/dict/study_file.dict" ;;
        plot_input) echo "-max_len=4096" ;;
    esac
}

for target in setup_load leading_number food_call short_run study_file plot_input; do
    if $long; then
        corpus="${FUZZ_CORPUS:-$build/fuzz-corpus}/$target"
        if [[ ! -d "$corpus" ]]; then
            mkdir -p "$corpus"
            cp "$here/corpus/$target/"* "$corpus/"
        fi
    else
        corpus="$scratch/$target"
        mkdir -p "$corpus"
        cp "$here/corpus/$target/"* "$corpus/"
    fi
    echo "fuzz_$target: ${seconds} s"
    # shellcheck disable=SC2046 # the options are words
    if ! "$bin/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        $(options_of "$target") -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
        "$corpus" >"$scratch/$target.log" 2>&1; then
        tail -n 60 "$scratch/$target.log"
        echo "fuzz_$target failed; the input is in $artifacts" >&2
        exit 1
    fi
    grep -E '^#[0-9]+.*DONE' "$scratch/$target.log" | tail -n 1 || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$scratch/$target.log" || true
done
rm -rf "$scratch"
