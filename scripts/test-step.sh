#!/usr/bin/env bash
# Runs one step of `make test` and records how it went, for test-summary.sh.
#   test-step.sh RESULTS NAME COMMAND...   one check: it passes when COMMAND exits 0
#   test-step.sh RESULTS --ctest-presets    every test preset of CMakePresets.json, in
#                                           turn; each of their tests counts alone
# A step never stops the run: the summary at the end gives the status.
# ctest takes its number of jobs from CTEST_PARALLEL_LEVEL or the preset.
set -uo pipefail

results=$1
shift
mkdir -p "$results"

# Writes "<passed> <failed> <name>" as this step's result.
record() {
  printf '%s %s %s\n' "$1" "$2" "$3" >"$results/$3.result"
}

# A count from a JUnit report's test suite, e.g. tests="12"; 0 when it has none.
suite_attribute() {
  local value
  value=$(grep -o "[[:space:]]$2=\"[0-9]*\"" "$1" | head -n 1 | grep -o '[0-9][0-9]*')
  echo "${value:-0}"
}

# Runs one test preset with a JUnit report, and records its counts.
run_ctest_preset() {
  local preset=$1 report status tests=0 failures=0 skipped=0 disabled=0
  report="$(cd "$results" && pwd)/ctest-$preset.xml"
  rm -f "$report"
  ctest --preset "$preset" --no-tests=error --output-junit "$report"
  status=$?
  if [ -f "$report" ]; then
    tests=$(suite_attribute "$report" tests)
    failures=$(suite_attribute "$report" failures)
    skipped=$(suite_attribute "$report" skipped)
    disabled=$(suite_attribute "$report" disabled)
  fi
  local passed=$((tests - failures - skipped - disabled))
  # ctest can fail without a failed test: no tests found, a broken preset.
  if [ "$status" -ne 0 ] && [ "$failures" -eq 0 ]; then failures=1; fi
  record "$passed" "$failures" "ctest-$preset"
}

if [ "${1:-}" = "--ctest-presets" ]; then
  presets=$(ctest --list-presets | sed -n 's/^ *"\([^"]*\)".*/\1/p')
  if [ -z "$presets" ]; then
    echo "test-step: ctest lists no test presets" >&2
    record 0 1 ctest-presets
  fi
  for preset in $presets; do run_ctest_preset "$preset"; done
  exit 0
fi

name=$1
shift
if "$@"; then
  record 1 0 "$name"
else
  echo "test-step: $name failed" >&2
  record 0 1 "$name"
fi
exit 0
