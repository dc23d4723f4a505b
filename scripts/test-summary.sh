#!/usr/bin/env bash
# The last line of `make test`: "N passed, M failed, K skipped" over every step
# that test-step.sh recorded in RESULTS, with each skipped test named above
# it; exits non-zero when anything failed or nothing ran.
set -euo pipefail

results=$1
passed=0
failed=0
skipped=0
steps=0
shopt -s nullglob
for file in "$results"/*.result; do
  read -r stepPassed stepFailed stepSkipped name <"$file"
  passed=$((passed + stepPassed))
  failed=$((failed + stepFailed))
  skipped=$((skipped + stepSkipped))
  steps=$((steps + 1))
  if [ -f "$results/$name.skipped" ]; then
    while IFS= read -r test; do echo "skipped in $name: $test"; done <"$results/$name.skipped"
  fi
  if [ "$stepFailed" -ne 0 ]; then echo "failed in $name: $stepFailed"; fi
done

if [ "$steps" -eq 0 ]; then
  echo "no test step ran"
  exit 1
fi
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
