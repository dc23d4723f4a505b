#!/usr/bin/env bash
# Runs one step of `make test` and records how it went, for test-summary.sh:
# RESULTS/NAME.result, and the names of its skipped tests in RESULTS/NAME.skipped.
#   test-step.sh RESULTS NAME COMMAND...   one check: it passes when COMMAND exits 0
#   test-step.sh RESULTS --ctest-presets    every test preset of CMakePresets.json, in
#                                           turn; each of their tests counts alone
# A step never stops the run: the summary at the end gives the status.
# ctest takes its number of jobs from CTEST_PARALLEL_LEVEL or the preset.
set -uo pipefail

results=$1
shift
mkdir -p "$results"

# Writes "<passed> <failed> <skipped> <name>" as this step's result.
record() {
  printf '%s %s %s %s\n' "$1" "$2" "$3" "$4" >"$results/$4.result"
}

# Each test case of a JUnit report that ctest wrote, a line each:
# "run|fail|skip NAME". A test skipped by its own word (a skip return code,
# GoogleTest's "[  SKIPPED ]") or disabled (GoogleTest's DISABLED_) is a
# skip; one that ctest could not run (no program, a failed fixture) failed.
junit_cases() {
  awk '
    function attribute(line, key,    value) {
      if (!match(line, " " key "=\"[^\"]*\"")) return ""
      value = substr(line, RSTART + length(key) + 3, RLENGTH - length(key) - 4)
      gsub(/&lt;/, "<", value); gsub(/&gt;/, ">", value); gsub(/&quot;/, "\"", value)
      gsub(/&apos;/, "\047", value); gsub(/&amp;/, "\\&", value)
      return value
    }
    /^[ \t]*<testcase / { name = attribute($0, "name"); status = attribute($0, "status"); reason = "" }
    /^[ \t]*<skipped / { reason = attribute($0, "message") }
    /^[ \t]*<\/testcase>/ {
      if (status == "run") print "run " name
      else if (status == "disabled" || (status == "notrun" && reason ~ /^SKIP_/)) print "skip " name
      else print "fail " name
    }' "$1"
}

# Runs one test preset with a JUnit report, and records its counts and the
# names of its skipped tests.
run_ctest_preset() {
  local preset=$1 report status cases passed failed skipped
  report="$(cd "$results" && pwd)/ctest-$preset.xml"
  rm -f "$report"
  ctest --preset "$preset" --no-tests=error --output-junit "$report"
  status=$?
  cases=""
  [ -f "$report" ] && cases=$(junit_cases "$report")
  passed=$(grep -c '^run ' <<<"$cases")
  failed=$(grep -c '^fail ' <<<"$cases")
  skipped=$(grep -c '^skip ' <<<"$cases")
  sed -n 's/^skip //p' <<<"$cases" >"$results/ctest-$preset.skipped"
  # ctest can fail without a failed test: no tests found, a broken preset.
  if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi
  record "$passed" "$failed" "$skipped" "ctest-$preset"
}

if [ "${1:-}" = "--ctest-presets" ]; then
  presets=$(ctest --list-presets | sed -n 's/^ *"\([^"]*\)".*/\1/p')
  if [ -z "$presets" ]; then
    echo "test-step: ctest lists no test presets" >&2
    record 0 1 0 ctest-presets
  fi
  for preset in $presets; do run_ctest_preset "$preset"; done
  exit 0
fi

name=$1
shift
if "$@"; then
  record 1 0 0 "$name"
else
  echo "test-step: $name failed" >&2
  record 0 1 0 "$name"
fi
exit 0
