#!/bin/sh
# Fuzzes the reader and evaluator for a while: builds the seed corpus and
# dictionary from the transcript tests, then runs quirn_fuzz in fork mode
# with the saved regressions as extra seeds. Timeouts and running out of
# memory are recorded but do not stop the run (programs may loop or grow on
# purpose); a crash or a sanitizer report does, and makes the exit status
# non-zero.
#
#   run_fuzz.sh BUILD_DIR SECONDS JOBS
set -eu
build=$1
seconds=$2
jobs=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$build/fuzz
mkdir -p "$work/corpus" "$work/seeds" "$work/crashes"
/usr/bin/python3 "$here/make_corpus.py" "$work/seeds" "$work/quirn.dict"
# The printer and the list walks recurse up to 10000 levels; the fuzzer's
# instrumentation makes each level's frame several times larger than in the
# programs, so the default 8 MB stack is not enough for those depths here.
ulimit -s 65536 2>/dev/null || true
# libFuzzer ends with its timeout code when any job timed out, even though
# it is told to go on past timeouts: those are recorded, not failures.
timeout_code=70
status=0
"$build/quirn_fuzz" -fork="$jobs" -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=20 -timeout_exitcode="$timeout_code" \
    -rss_limit_mb=3000 -dict="$work/quirn.dict" -max_len=4096 \
    -print_final_stats=1 \
    -artifact_prefix="$work/crashes/" \
    "$work/corpus" "$work/seeds" "$here/regressions" || status=$?
[ "$status" -eq "$timeout_code" ] && status=0
found=$(ls "$work/crashes" | grep -c '^crash-' || true)
echo "fuzz: $found crashing inputs in $work/crashes"
exit $status
