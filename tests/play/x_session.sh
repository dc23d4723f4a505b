# Sourced by the play window's tests: a virtual X screen of the test's own,
# newspaper-play's window found and given the keyboard, and waits for a
# condition with a time limit. Expects $player to hold newspaper-play's
# process id once it is started.

# Seconds any one condition may take to come true: far past what the slowest
# takes on a busy machine under the sanitizers, so that only a hang reaches
# it, and below ctest's limit, so that the failure names the condition.
limit=300
xvfb=""
player=""
cleanup() {
  [ -n "$player" ] && kill "$player" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in play.out play.err; do [ -f "$log" ] && sed "s/^/$log: /" "$log" >&2; done
  [ -f session.scenario ] && sed 's/^/recorded: /' session.scenario >&2
  exit 1
}

# wait_for WHAT COMMAND...: runs COMMAND every twentieth of a second until it succeeds.
wait_for() {
  local what=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "$what: not within $limit s"
    sleep 0.05
  done
}

# start_x WIDTHxHEIGHT: a virtual screen on a display number the server picks
# itself, so that runs side by side never race for one. An X server resets
# when its last client leaves, and refuses whoever connects meanwhile: each
# xdotool poll is such a client, and newspaper-play connecting during that
# reset found no display at all. -noreset keeps the server as it is.
start_x() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>display.txt 2>xvfb.err &
  xvfb=$!
  wait_for "the X server starts" test -s display.txt
  export DISPLAY=":$(head -n 1 display.txt)"
}

# find_window: waits for newspaper-play's window and gives it the keyboard;
# sets $window. SDL may make the window anew while it sets up the drawing, so
# the window is looked for once the program says it plays (play.out), and
# again each time it is given the keyboard.
find_window() {
  playing() {
    kill -0 "$player" 2>/dev/null || fail "newspaper-play ended early"
    grep -q '^newspaper-play: playing' play.out 2>/dev/null
  }
  wait_for "newspaper-play says it plays" playing
  focused() {
    xdotool search --name '^Newspaper Seller .* simulator$' >window.txt 2>/dev/null || return 1
    window=$(head -n 1 window.txt)
    xdotool windowfocus "$window" 2>/dev/null
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
  }
  wait_for "the window takes the keyboard" focused
}

# The session has ended; $status is its exit status.
wait_for_end() {
  ended() { ! kill -0 "$player" 2>/dev/null; }
  wait_for "newspaper-play ends" ended
  status=0
  wait "$player" || status=$?
  player=""
}
