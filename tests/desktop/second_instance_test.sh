#!/bin/sh
# Two games on one data folder: the second shows a message window, exits 3 once it is
# dismissed, and the first plays on and closes normally.
#
#   second_instance_test.sh MIZUNAGI ASSETS WORKDIR
set -eu

if [ "${1:-}" = "--inside" ]; then
    GAME=$2 ASSETS=$3 WORK=$4
    export SDL_AUDIODRIVER=dummy
    "$GAME" --data-dir "$WORK/data" --assets "$ASSETS" --screen 360x640 >"$WORK/first.log" 2>&1 &
    FIRST=$!
    WID=$(timeout 20 xdotool search --sync --pid "$FIRST" --name 'mizunagi' | head -n 1)
    [ -n "$WID" ] || { echo "the first game showed no window"; kill "$FIRST"; exit 1; }
    "$GAME" --data-dir "$WORK/data" --assets "$ASSETS" --screen 360x640 >"$WORK/second.log" 2>&1 &
    SECOND=$!
    MID=$(timeout 20 xdotool search --sync --pid "$SECOND" --name '.' | head -n 1)
    if [ -n "$MID" ]; then
        sleep 1
        kill -0 "$SECOND" 2>/dev/null && echo waited >"$WORK/message"  # it stays until dismissed
        xdotool mousemove --window "$MID" 100 100 click 1
    fi
    RC2=0
    wait "$SECOND" || RC2=$?
    echo "$RC2" >"$WORK/second.rc"
    kill -0 "$FIRST" 2>/dev/null && echo running >"$WORK/first.alive"
    xdotool mousemove --window "$WID" 50 50
    sleep 0.5
    xdotool key ctrl+q
    ( sleep 15; kill "$FIRST" 2>/dev/null ) &
    RC1=0
    wait "$FIRST" || RC1=$?
    echo "$RC1" >"$WORK/first.rc"
    exit 0
fi

GAME=$1 ASSETS=$2 WORK=$3
rm -rf "$WORK"
mkdir -p "$WORK/data"
xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --inside "$GAME" "$ASSETS" "$WORK"

fail=0
[ "$(cat "$WORK/message" 2>/dev/null)" = waited ] || { echo "the second game showed no message window that waited to be read"; fail=1; }
[ "$(cat "$WORK/second.rc" 2>/dev/null)" = 3 ] || { echo "the second game ended with $(cat "$WORK/second.rc" 2>/dev/null), expected 3"; fail=1; }
grep -q "already running" "$WORK/second.log" || { echo "the second game did not say why:"; cat "$WORK/second.log"; fail=1; }
[ -f "$WORK/first.alive" ] || { echo "the first game did not play on"; fail=1; }
[ "$(cat "$WORK/first.rc" 2>/dev/null)" = 0 ] || { echo "the first game ended with $(cat "$WORK/first.rc" 2>/dev/null):"; cat "$WORK/first.log"; fail=1; }
exit $fail
