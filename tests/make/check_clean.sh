#!/usr/bin/env bash
# `make clean` removes the build's two output folders, build/ and dist/, with
# all they hold, and nothing beside them. Runs the Makefile's clean in a
# folder of its own.
#   check_clean.sh SOURCE_DIR
set -euo pipefail
makefile=$1/Makefile
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp "$makefile" "$work/Makefile"
mkdir -p "$work/build/game" "$work/dist" "$work/out" "$work/scripts"
touch "$work/build/game/CMakeCache.txt" "$work/dist/NewspaperSeller.asi" "$work/dist/NewspaperSeller-1.0.0.zip" \
  "$work/dist/notes.txt" "$work/out/transcript.txt" "$work/scripts/dist" "$work/notes.txt"
make -C "$work" clean >/dev/null || fail "make clean failed"
[ ! -e "$work/build" ] || fail "make clean left build/"
[ ! -e "$work/dist" ] || fail "make clean left dist/"
left=$(cd "$work" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = "./Makefile ./notes.txt ./out ./out/transcript.txt ./scripts ./scripts/dist " ] ||
  fail "make clean left only: $left"
make -C "$work" clean >/dev/null || fail "make clean of a clean tree failed"

[ "$failures" -eq 0 ] && echo "make clean: removes build/ and dist/, and nothing else"
[ "$failures" -eq 0 ]
