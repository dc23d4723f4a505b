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
limit=${NS_WINE_TIMEOUT:-120}

mkdir -p "$prefix"
export WINEPREFIX=$prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko install prompts while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The Wine server keeps the screen it started on: stop it when done, so the
# next run starts afresh on its own screen.
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

status=0
timeout --kill-after=10 "$limit" \
  xvfb-run -a -s "-screen 0 ${screen}x24" "$0" --inside-x "$program" "$@" || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "FAIL: $program did not finish within ${limit} s" >&2
fi
exit "$status"
