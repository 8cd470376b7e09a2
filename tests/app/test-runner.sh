#!/usr/bin/env bash
# tools/test: the number of tests at once comes from `-j N` wherever it stands, the folder from the first other
# argument, and the rest goes to ctest in its order. Usage: test-runner.sh PATH/TO/tools/test
set -uo pipefail

readonly runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A ctest that only says what it was asked.
printf '#!/bin/sh\necho "$*"\n' >"$work/ctest"
chmod +x "$work/ctest"
failures=0

# check STATUS EXPECTED ARGUMENT...: tools/test ends with STATUS and hands ctest EXPECTED (for 0) or says nothing to it.
check() {
    local status=$1 expected=$2
    shift 2
    local got out
    out=$(PATH="$work:$PATH" CMAKE_BUILD_PARALLEL_LEVEL=5 "$runner" "$@" 2>"$work/err")
    got=$?
    if ((got != status)) || [[ $out != "$expected" ]] || { ((status != 0)) && [[ ! -s $work/err ]]; }; then
        echo "FAILED: tools/test $* gave status $got and \"$out\", expected $status and \"$expected\"" >&2
        cat "$work/err" >&2
        failures=$((failures + 1))
    fi
}

readonly fixed="--output-on-failure --no-tests=error"
check 0 "--test-dir f --parallel 5 $fixed" f
check 0 "--test-dir f --parallel 3 $fixed -R a" -j 3 f -R a
check 0 "--test-dir f --parallel 3 $fixed -R a" -j3 f -R a
check 0 "--test-dir f --parallel 8 $fixed" f -j 8
check 0 "--test-dir f --parallel 8 $fixed -R a -E b" f -R a -j8 -E b
check 0 "--test-dir f --parallel 2 $fixed -R a" f --parallel 2 -R a
check 0 "--test-dir f --parallel 2 $fixed" f --parallel=2
check 0 "--test-dir f --parallel 4 $fixed" -j 9 f -j 4
check 2 "" f -j x
check 2 "" f -j 0
check 2 "" f -j
check 2 "" -j 3
exit "$failures"
