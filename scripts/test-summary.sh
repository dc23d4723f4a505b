#!/usr/bin/env bash
# The last line of `make test`: "N passed, M failed" over every step that
# test-step.sh recorded in RESULTS; exits non-zero when anything failed or
# nothing ran.
set -euo pipefail

results=$1
passed=0
failed=0
steps=0
shopt -s nullglob
for file in "$results"/*.result; do
  read -r stepPassed stepFailed name <"$file"
  passed=$((passed + stepPassed))
  failed=$((failed + stepFailed))
  steps=$((steps + 1))
  if [ "$stepFailed" -ne 0 ]; then echo "failed in $name: $stepFailed"; fi
done

if [ "$steps" -eq 0 ]; then
  echo "no test step ran"
  exit 1
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
