#!/usr/bin/env bash
# The last line of `make test` counts every test of every ctest preset and
# every other step, passed, failed and skipped, names each skipped test above
# it, and its status is a failure when anything failed.
# Runs scripts/test-step.sh and scripts/test-summary.sh on a small project of
# its own: two passing tests, a failing one, one that skips itself by its
# return code, one that skips itself as GoogleTest's GTEST_SKIP does, one
# disabled as GoogleTest's DISABLED_ tests are, one whose program is missing
# (which ctest could not run: a failure), and a preset that finds no test.
#   check_test_summary.sh SOURCE_DIR
set -euo pipefail
scripts=$(cd "$1/scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(summary_fixture NONE)
enable_testing()
add_test(NAME passes COMMAND true)
add_test(NAME passes_too COMMAND true)
add_test(NAME fails COMMAND false)
add_test(NAME skipped COMMAND sh -c "exit 77")
set_tests_properties(skipped PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME Pad.SkipsWithoutAPad COMMAND sh -c "echo '[  SKIPPED ] Pad.SkipsWithoutAPad'")
set_tests_properties(Pad.SkipsWithoutAPad PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME "Menu.DISABLED_Scrolls<&>" COMMAND true)
set_tests_properties("Menu.DISABLED_Scrolls<&>" PROPERTIES DISABLED TRUE)
add_test(NAME has_no_program COMMAND ${CMAKE_CURRENT_BINARY_DIR}/no-such-program)
CMAKE
cat >"$work/CMakePresets.json" <<'JSON'
{
  "version": 6,
  "configurePresets": [{ "name": "fixture", "binaryDir": "${sourceDir}/build" }],
  "testPresets": [
    { "name": "all", "configurePreset": "fixture" },
    { "name": "none", "configurePreset": "fixture", "filter": { "include": { "name": "nomatch" } } }
  ]
}
JSON
cmake -S "$work" --preset fixture >/dev/null

fails=0
expect() {  # expect DESCRIPTION EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected '$2', got '$3'"
    fails=$((fails + 1))
  fi
}

# Runs the summary over RESULTS; prints its last line and its status.
summary() {
  local last status=0
  last=$("$scripts/test-summary.sh" "$1" | tail -n 1) || status=$?
  echo "$last / status $status"
}

cd "$work"
results="$work/results"
"$scripts/test-step.sh" "$results" --ctest-presets >/dev/null 2>&1
"$scripts/test-step.sh" "$results" a-check-that-passes true
"$scripts/test-step.sh" "$results" a-check-that-fails false 2>/dev/null
expect "each preset's tests one by one" "2 2 3 ctest-all" "$(cat "$results/ctest-all.result")"
expect "a preset without tests fails" "0 1 0 ctest-none" "$(cat "$results/ctest-none.result")"
expect "over everything" "3 passed, 4 failed, 3 skipped / status 1" "$(summary "$results")"
expect "each skip named above the count" \
  "skipped in ctest-all: Menu.DISABLED_Scrolls<&>|skipped in ctest-all: Pad.SkipsWithoutAPad|skipped in ctest-all: skipped" \
  "$("$scripts/test-summary.sh" "$results" | grep '^skipped in' | LC_ALL=C sort | paste -sd '|')"

passing="$work/passing"
"$scripts/test-step.sh" "$passing" a-check-that-passes true
"$scripts/test-step.sh" "$passing" another-check-that-passes true
expect "all passed" "2 passed, 0 failed, 0 skipped / status 0" "$(summary "$passing")"

expect "no step ran" "no test step ran / status 1" "$(summary "$work/nothing")"

[ "$fails" -eq 0 ] && echo "test summary: all checks passed"
[ "$fails" -eq 0 ]
