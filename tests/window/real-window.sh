#!/usr/bin/env bash
# Checks real windows with real keyboard and mouse events. Give it a display of its own:
#     xvfb-run -a tests/window/real-window.sh build
set -euo pipefail
build=$1
scratch=$(mktemp -d)
log=$scratch/log
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    printf 'FAILED: %s\nThe log:\n' "$1" >&2
    cat "$log" >&2
    exit 1
}

# open TITLE COMMAND...: starts the program and gives its window the focus.
open() {
    "${@:2}" 2>"$log" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$") || fail "no window named $1"
    xdotool windowfocus --sync "$window"
}

# quit SIGNAL
quit() {
    local status=0
    kill "-$1" "$pid"
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "status $status after SIG$1"
}

# expect LINE XDOTOOL-COMMAND...: that line is logged after the command.
expect() {
    local seen
    seen=$(wc -l <"$log")
    xdotool "${@:2}"
    for _ in {1..200}; do
        grep -qxF "info: $1" <(tail -n "+$((seen + 1))" "$log") && return
        sleep 0.05
    done
    fail "no '$1' after ${*:2}"
}

open "Input echo" "$build/input-echo" "$(dirname "$0")/assets"
expect "screen 600x200 axes 0 0" windowsize "$window" 600 200
expect "screen 600x200 axes 1 0" keydown Right
expect "screen 600x200 axes 1 -1" keydown s
expect "screen 600x200 axes 0 0" keyup Right keyup s
expect "jump" key space
expect "typed x" key x
expect "Down 50.5 179.5" mousemove --window "$window" 50 20 mousedown 1
expect "Up 70.5 179.5" mousemove --window "$window" 70 20 mouseup 1
expect "wheel -1" click 5
quit INT
grep -qx "info: quit" "$log" || fail "the quit hook did not run"

XDG_DATA_HOME=$scratch open Voruz "$build/voruz" --size 640x360
[[ $(xdotool getwindowgeometry "$window") == *640x360* ]] || fail "--size is not heeded"
sleep 1
quit TERM
[[ -f $scratch/voruz/prefs.db ]] || fail "no prefs.db in the default data folder"
! grep -q "^error: " "$log" || fail "errors in the log"

! env -u DISPLAY XDG_RUNTIME_DIR="$scratch" timeout 30 "$build/voruz" --data-dir "$scratch" 2>"$log" || fail "ran blind"
grep -q "no display" "$log" || fail "no word of the missing display"
! "$build/voruz" --size 640 2>"$log" || fail "a bad option is accepted"
grep -q "Usage" "$log" || fail "no usage for a bad option"
echo "The real window works."
