#!/usr/bin/env bash
# The real newspaper-play in a window on a virtual X screen of its own, played
# with real X key events: walk up to the seller, lock on to him with the right
# mouse button, hold E, Down, Enter, Esc, and
# quit (Ctrl+Q) or interrupt it (SIGINT), recording the session. Then:
#   - the menu opened after the hold and the selection moved after Down (the
#     menu's sounds for them, in the live session's native calls);
#   - the window shows what the program drew: paused, its pixels are those of
#     the program's own snapshot;
#   - the recorded run, replayed by newspaper-sim, buys the second row's
#     paper: it names the granted paper and the 25 cents taken;
#   - the replay makes the same native calls, frame by frame, as the live session.
# Every wait is for an event the program writes (its calls, its recording, its
# output), with a time limit only a hang reaches; none looks at the menu's
# colours or layout, which other tests pin.
#   play_window.sh NEWSPAPER_PLAY NEWSPAPER_SIM WORK_DIR quit|interrupt
set -euo pipefail

play=$1
sim=$2
work=$3
ending=$4
source "$(dirname "$0")/x_session.sh"

rm -rf "$work"
mkdir -p "$work"
cd "$work"

# Without a display the program says so and ends at once (status 2), rather
# than playing on in a window nobody sees.
no_display=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout "$limit" "$play" >no-display.out 2>&1 || no_display=$?
[ "$no_display" -eq 2 ] || fail "newspaper-play without a display ended with $no_display: $(cat no-display.out)"
grep -q "newspaper-play: no display: set DISPLAY or run under xvfb-run" no-display.out ||
  fail "newspaper-play without a display: $(cat no-display.out)"

start_x 1920x1080

"$play" --window 1920x1080 --place 8 --complete MAR1 --complete RBCH11 \
  --record session.scenario --calls live-calls.txt >play.out 2>play.err &
player=$!

find_window

in_calls() { grep -qF "$1" live-calls.txt 2>/dev/null; }
recorded() { grep -qx "$1" session.scenario 2>/dev/null; }

xdotool keydown w
wait_for "the seller greets the player walking up" in_calls "AUDIO::PLAY_PED_AMBIENT_SPEECH_NATIVE"
xdotool keyup w
xdotool mousedown 3  # the right mouse button, held: the player locks on to the seller
wait_for "the lock-on is recorded" recorded "focus"
xdotool keydown e
wait_for "the menu opens" in_calls 'AUDIO::PLAY_SOUND_FRONTEND("MENU_ENTER", "HUD_PLAYER_MENU"'
xdotool keyup e
xdotool mouseup 3
xdotool key Down
wait_for "the selection moves down a row" in_calls 'AUDIO::PLAY_SOUND_FRONTEND("NAV_DOWN"'
# The window shows the very picture the program drew: paused, the window's
# pixels and the program's snapshot of the picture (F12) are the same.
xdotool key p F12
wait_for "the snapshot is taken" grep -q '^newspaper-play: snapshot ' play.out
snapshot=$(sed -n 's/^newspaper-play: snapshot //p' play.out | head -n 1)
shows_the_snapshot() {
  import -window "$window" shot.png 2>/dev/null &&
    [ "$(compare -metric AE shot.png "$snapshot" null: 2>&1)" = 0 ]
}
wait_for "the window shows the picture drawn" shows_the_snapshot
xdotool key p
xdotool key Return
wait_for "the purchase takes the cash" in_calls "MONEY::_MONEY_DECREMENT_CASH_BALANCE(25)"
xdotool key Escape
wait_for "Esc is recorded" recorded "press Esc"

case $ending in
  quit) xdotool key ctrl+q; said="quit after"; expected=0 ;;
  interrupt) kill -INT "$player"; said="interrupted after"; expected=130 ;;
  *) fail "unknown ending $ending" ;;
esac
wait_for_end
[ "$status" -eq "$expected" ] || fail "newspaper-play exited with status $status, not $expected"
grep -q "newspaper-play: $said" play.out || fail "no word of how it ended"
grep -q "newspaper-play: recorded to session.scenario" play.out || fail "no word of the recording"

"$sim" --out replay session.scenario >replay.out 2>&1 || fail "newspaper-sim cannot replay the recording: $(cat replay.out)"
grep -q "item granted: DOCUMENT_NEWSPAPER" replay/transcript.txt || fail "the replay grants no newspaper"
grep -q 'toast "Blackwater Ledger No. 73"' replay/transcript.txt || fail "the replay bought another paper than row 2's"
grep -q 'cash \$100.00 -> \$99.75' replay/transcript.txt || fail "the replay takes no 25 cents"
cmp -s live-calls.txt replay/calls.txt ||
  fail "the replay's native calls differ from the live session's: $(diff live-calls.txt replay/calls.txt | head -n 5)"
echo "PASS: played, recorded and replayed ($(grep -c '' live-calls.txt) native calls alike)"
