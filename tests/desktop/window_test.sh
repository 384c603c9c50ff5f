#!/bin/sh
# The game in a real window on a virtual display: a click opens the settings, a click on
# the sound button turns the sound off, Ctrl+Q closes the window. Afterwards the choice and
# the play time must be in the stored settings.
#
#   window_test.sh MIZUNAGI DESKTOP_PROBE ASSETS WORKDIR [KEYS [keys-only]]
#
# KEYS (say "F11 F11") are pressed first, a second apart; with keys-only they do the whole
# work (no clicks), so they must open the settings and turn the sound off themselves. The virtual display has no window
# manager, so full screen is never granted: the clicks only land if the game still lays out
# for the window's real size.
set -eu

if [ "${1:-}" = "--inside" ]; then
    # Runs under xvfb-run: DISPLAY is the virtual display.
    GAME=$2 ASSETS=$3 WORK=$4 SX=$5 SY=$6 OX=$7 OY=$8 KEYS=${9:-} ONLY=${10:-}
    SDL_AUDIODRIVER=dummy "$GAME" --data-dir "$WORK/data" --assets "$ASSETS" --screen 360x640 \
        --scene GameScene >"$WORK/game.log" 2>&1 &
    PID=$!
    WID=$(timeout 20 xdotool search --sync --name mizunagi | head -n 1)
    if [ -z "$WID" ]; then
        echo "no window appeared"; kill "$PID" 2>/dev/null || true; exit 1
    fi
    sleep 3  # the opening fade covers the buttons
    for k in $KEYS; do
        xdotool key --window "$WID" "$k"
        sleep 1
    done
    if [ "$ONLY" != keys-only ]; then
        xdotool mousemove --window "$WID" "$SX" "$SY" click 1
        sleep 1
        xdotool mousemove --window "$WID" "$OX" "$OY" click 1
        sleep 1
    fi
    xdotool key ctrl+q
    RC=0
    wait "$PID" || RC=$?
    echo "$RC" >"$WORK/rc"
    exit 0
fi

GAME=$1 PROBE=$2 ASSETS=$3 WORK=$4 KEYS=${5:-} ONLY=${6:-}
rm -rf "$WORK"
mkdir -p "$WORK/data"

# Where the settings button and, in the settings window, the sound button are for a
# 360 x 640 window, read from the scene data the game draws.
COORDS=$("$PROBE" buttons "$ASSETS" GameScene 360 640 GameMgr:PushRootBtn:4 GameMgr:PushSettingBtn:1)
set -- $COORDS
SX=$1 SY=$2 OX=$3 OY=$4
echo "settings button at $SX,$SY; sound button at $OX,$OY"

xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --inside "$GAME" "$ASSETS" "$WORK" "$SX" "$SY" "$OX" "$OY" "$KEYS" "$ONLY"

fail=0
RC=$(cat "$WORK/rc" 2>/dev/null || echo none)
if [ "$RC" != 0 ]; then
    echo "the game ended with $RC:"; cat "$WORK/game.log"; fail=1
fi
SOUND=$("$PROBE" pref "$WORK/data" SOUND)
if [ "$SOUND" != 1 ]; then
    echo "SOUND is '$SOUND', expected 1 (sound off)"; fail=1
fi
TIME=$("$PROBE" pref "$WORK/data" GAME_TIME)
case "$TIME" in
    absent|0|1|2) echo "GAME_TIME is '$TIME': closing the window did not store the play time"; fail=1 ;;
esac
[ "$fail" = 0 ] && echo "ok: SOUND=$SOUND GAME_TIME=$TIME"
exit "$fail"
