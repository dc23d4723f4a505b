#!/usr/bin/env bash
# Runs a Windows test program under Wine on a virtual X screen of a given size,
# with a Wine prefix of its own (made on first use), quietly, with a time limit.
#   run_under_wine.sh PREFIX WIDTHxHEIGHT PROGRAM.exe [ARGS...]
set -euo pipefail
if [ "${1:-}" = --inside-x ]; then
  # On the virtual screen: make the prefix if needed, then run the program.
  shift
  program=$1
  shift
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i
    wineserver -w
  fi
  exec wine "$program" "$@"
fi

prefix=${1:?usage: run_under_wine.sh PREFIX WIDTHxHEIGHT PROGRAM [ARGS...]}
screen=${2:?}
program=${3:?}
shift 3
# Far past the slowest run (the first makes the prefix: some 15 s on a busy
# machine), so that only a hang reaches it.
limit=${NS_WINE_TIMEOUT:-600}

mkdir -p "$prefix"
export WINEPREFIX=$prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko install prompts while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The Wine server keeps the screen it started on: stop it when done, so the
# next run starts afresh on its own screen.
display_file=$(mktemp)
xvfb=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT

# The virtual screen, on a display number the server picks itself: runs side
# by side, as two builds testing at once, never race for one. It does not
# reset between the prefix's making and the program (-noreset): a client
# connecting during a reset finds no display.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
xvfb=$!
end=$((SECONDS + limit))
until [ -s "$display_file" ]; do
  kill -0 "$xvfb" 2>/dev/null || { echo "FAIL: the X server for $program did not start" >&2; exit 1; }
  [ "$SECONDS" -lt "$end" ] || { echo "FAIL: the X server for $program did not start within ${limit} s" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n 1 "$display_file")"

status=0
timeout --kill-after=10 "$limit" "$0" --inside-x "$program" "$@" || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "FAIL: $program did not finish within ${limit} s" >&2
fi
exit "$status"
