#!/usr/bin/env bash
# The real newspaper-play in a window on a virtual X screen of its own,
# watching a copy of the plug-in module, played with real X key events: walk
# toward the seller, restart with F5, walk again, then a build replaces the
# module (the same bytes, a newer file, renamed over it as linkers do). Then:
#   - a first session starts with the four missions completed and says how
#     to start from the game's first state;
#   - it says it reloaded the rebuilt plug-in, and the fresh game has the
#     player where he stood and the clock at the hour;
#   - a module cut short is refused and the game before goes on;
#   - the session goes on after the reload, and the recording, with both
#     restarts in it, replays with the same native calls frame by frame.
# Every wait is for an event the program writes (its calls, its recording, its
# output), with a time limit only a hang reaches; a key is held until the
# game shows it held, however slowly the frames come.
#   play_reload.sh NEWSPAPER_PLAY NEWSPAPER_SIM PLUGIN_MODULE WORK_DIR
set -euo pipefail

play=$1
sim=$2
module=$3
work=$4
source "$(dirname "$0")/x_session.sh"

rm -rf "$work"
mkdir -p "$work"
cd "$work"
start_x 1280x720

cp "$module" plugin.so
# Its private copies of the module go here, to see that none is left.
mkdir tmp
TMPDIR=$PWD/tmp "$play" --plugin plugin.so --watch --window 640x360 --place 30 --hour 10 \
  --record session.scenario --calls live-calls.txt >play.out 2>play.err &
player=$!

find_window
# A first session has editions to buy, and says how to start without them.
started_with_editions() {
  grep -q 'started with MAR1, RBCH11, MAR8, FIN2 completed; .*"1 of 0": newspaper-play --complete none' play.out
}
wait_for "a word of the missions completed at the start" started_with_editions

recorded() { grep -q "$1" session.scenario 2>/dev/null; }
said() { grep -q "$1" play.out 2>/dev/null; }

# "GAMES PLACE" from the native calls so far: how many games have started
# (each from its frame 0) and the player's x in the last one, from the
# distance the plug-in last measured from him (none before it has).
games_and_place() {
  awk 'BEGIN { games = 0; frame = -1 }
       $1 == "frame" { if ($2 == 0 && frame != 0) { games++; x = "" } frame = $2 }
       match($0, /GET_DISTANCE_BETWEEN_COORDS\(-?[0-9.]+,/) { x = substr($0, RSTART + 28, RLENGTH - 29) }
       END { print games, x }' live-calls.txt 2>/dev/null
}
# game_runs N: the Nth game is running, the player somewhere in it.
game_runs() {
  local games place
  read -r games place <<<"$(games_and_place)"
  [ "$games" = "$1" ] && [ -n "$place" ]
}
moved_from() {
  local games place
  read -r games place <<<"$(games_and_place)"
  [ "$games" = "$1" ] && [ -n "$place" ] && [ "$place" != "$2" ]
}
# walk KEY: holds KEY until the player has moved in the game running now.
walk() {
  local games place
  read -r games place <<<"$(games_and_place)"
  xdotool keydown "$1"
  wait_for "the player walks with $1 in game $games" moved_from "$games" "$place"
  xdotool keyup "$1"
}
# walk_recorded N: the recording holds a walk in the Nth game.
walk_recorded() {
  awk -v game="$1" '/^restart$/ { n++ } n == game - 1 && /^walk / { found = 1 } END { exit !found }' \
    session.scenario 2>/dev/null
}

wait_for "the game runs" game_runs 1
walk w
xdotool key F5
wait_for "F5 is recorded" recorded '^restart$'
wait_for "the game after F5 runs" game_runs 2
walk w
wait_for "the walk after F5 is recorded" walk_recorded 2

# A module cut short: refused, and the game goes on.
head -c 4096 "$module" >plugin.so.new
mv plugin.so.new plugin.so
wait_for "the module cut short is refused" grep -q "cannot be loaded, the one before runs on" play.err

cp "$module" plugin.so.new
mv plugin.so.new plugin.so
wait_for "the rebuilt plug-in is reloaded" said "reloaded the rebuilt plug-in"

# The fresh game is where the walk left the player, at the hour it was.
message=$(grep "reloaded the rebuilt plug-in" play.out)
place=$(sed -n 's/.*place \([0-9.]*\).*/\1/p' <<<"$message")
[ -n "$place" ] || fail "no place in: $message"
walked=$(grep '^walk ' session.scenario | tail -n 1 | cut -d' ' -f2)
[ "$place" = "$walked" ] || fail "the player was at $walked and is at $place after the reload"
grep -q "time 10:" <<<"$message" || fail "the hour is not kept: $message"

# The session goes on.
wait_for "the game after the reload runs" game_runs 3
walk s
wait_for "the walk after the reload is recorded" walk_recorded 3
xdotool key ctrl+q
wait_for_end
[ "$status" -eq 0 ] || fail "newspaper-play exited with status $status"
[ "$(grep -c '^restart$' session.scenario)" -eq 2 ] || fail "not two restarts recorded"
[ -z "$(ls tmp)" ] || fail "private copies of the module left: $(ls tmp)"

"$sim" --out replay --plugin "$module" session.scenario >replay.out 2>&1 ||
  fail "newspaper-sim cannot replay the recording: $(cat replay.out)"
cmp -s live-calls.txt replay/calls.txt ||
  fail "the replay's native calls differ from the live session's: $(diff live-calls.txt replay/calls.txt | head -n 5)"
echo "PASS: reloaded at $place; restarts replayed ($(grep -c '' live-calls.txt) native calls alike)"
