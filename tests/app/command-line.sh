#!/usr/bin/env bash
# The game's command line: each refusal is one clear line on standard error and a non-zero exit.
# Usage: command-line.sh PATH/TO/vireo
set -uo pipefail

readonly game=$1
work=$(mktemp -d)
first=""
clean_up() {
    [[ -z $first ]] || kill -KILL "$first" 2>/dev/null
    rm -rf "$work"
}
trap clean_up EXIT
touch "$work/file"
failures=0

# check STATUS STREAM TEXT ARGUMENT...: the game ends with STATUS, and STREAM (out or err) is the one line TEXT.
check() {
    local status=$1 stream=$2 text=$3
    shift 3
    timeout 30 "$game" "$@" >"$work/out" 2>"$work/err"
    local got=$? other=out
    [[ $stream == out ]] && other=err
    local line
    line=$(cat "$work/$stream")
    if ((got != status)) || [[ $line != *"$text"* ]] || ((status != 0 && $(wc -l <"$work/$stream") != 1)) ||
        [[ -s $work/$other && $status != 0 ]]; then
        echo "FAILED: vireo $* gave status $got, expected $status and \"$text\" on std$stream:" >&2
        cat "$work/out" "$work/err" >&2
        failures=$((failures + 1))
    fi
}

export SDL_AUDIODRIVER=dummy
# The graphics driver's own globals look leaked at exit; leaks are the unit tests' business, not this one's.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
(
    unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
    check 1 err "there is no display" --data-dir "$work/data"
    exit "$failures"
)
failures=$((failures + $?))

# A window that nobody sees, for what is refused only once the window is open.
export SDL_VIDEODRIVER=offscreen
check 0 out "Usage: vireo" --help
check 0 out "Vireo 1." --version
check 1 err "not expected: --fast" --fast
check 1 err "not expected: extra" extra
check 1 err "no portrait screen size" --screen 1440x720
check 1 err "cannot make the folder $work/file/data" --data-dir "$work/file/data"

"$game" --data-dir "$work/shared" >/dev/null 2>&1 &
first=$!
for _ in $(seq 300); do
    [[ -e $work/shared/prefs.json ]] && break
    sleep 0.2
done
check 1 err "another game is already running on the data folder $work/shared" --data-dir "$work/shared"
kill -TERM "$first"
wait "$first" || { echo "FAILED: the first game did not quit cleanly on SIGTERM" >&2; failures=$((failures + 1)); }
first=""

# On a disk that refuses every flush, the game plays on; the quit says on the terminal what it could not save, and
# fails. strace's fault injection stands for the full disk.
strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:error=ENOSPC "$game" --data-dir "$work/full" \
    >"$work/out" 2>"$work/err" &
first=$!
for _ in $(seq 300); do
    grep -qs "the first frame is on screen" "$work/full/vireo.log" && break
    sleep 0.2
done
kill -TERM "$(pgrep -P "$first")"
wait "$first"
status=$?
first=""
if ((status != 1)) || ! grep -q "^Your progress since [0-9][0-9]:[0-9][0-9] could not be saved: the disk is full" "$work/err" ||
    ! grep -q "^Not saved: .*coins, lives, boosters and levels (GameConfig.save)" "$work/err"; then
    echo "FAILED: a quit on a full disk gave status $status and said:" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
fi

((failures == 0)) || exit 1
echo "command line: passed"
