#!/usr/bin/env bash
# Checks scripts/dist-files, the record that lets `make clean` and the release
# remove or replace only what the build wrote into dist/.
set -euo pipefail
dist_files=${1:?usage: check_dist_files.sh SCRIPTS_DIR}/dist-files
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

scratch=$(mktemp -d -t ns-check-dist-files.XXXXXX)
trap 'rm -rf -- "$scratch"' EXIT
dist=$scratch/dist

# A folder with two files of the build, a file of the user's, and a file the
# build wrote that someone changed since.
fresh_dist() {
  rm -rf "$dist"
  mkdir -p "$dist"
  echo build >"$dist/NewspaperSeller.asi"
  echo build >"$dist/SHA256SUMS"
  echo build >"$dist/changed.zip"
  echo mine >"$dist/notes.txt"
  "$dist_files" record "$dist" "$dist/NewspaperSeller.asi" "$dist/SHA256SUMS" "$dist/changed.zip"
  echo edited >"$dist/changed.zip"
}
listing() { (cd "$dist" && ls -A | tr '\n' ' '); }

fresh_dist
"$dist_files" clean "$dist" >/dev/null
[ "$(listing)" = "changed.zip notes.txt " ] || fail "clean left: $(listing)"
[ "$(cat "$dist/changed.zip")" = edited ] || fail "clean touched a changed file"
"$dist_files" clean "$dist" >/dev/null || fail "clean without a record failed"
[ "$(listing)" = "changed.zip notes.txt " ] || fail "clean without a record removed: $(listing)"

# name | may the build write it? (0 yes, 1 no)
fresh_dist
for entry in "NewspaperSeller.asi|0" "absent.zip|0" "notes.txt|1" "changed.zip|1"; do
  IFS='|' read -r name want <<<"$entry"
  got=0
  "$dist_files" check "$dist" "$name" 2>/dev/null || got=1
  [ "$got" = "$want" ] || fail "check $name gave $got, not $want"
done

# Writing a file again records its new content.
echo rebuilt >"$dist/SHA256SUMS"
"$dist_files" check "$dist" SHA256SUMS 2>/dev/null && fail "check passed a file changed after its record"
"$dist_files" record "$dist" "$dist/SHA256SUMS"
"$dist_files" check "$dist" SHA256SUMS || fail "check refused a file recorded again"
"$dist_files" clean "$dist" >/dev/null
[ ! -e "$dist/SHA256SUMS" ] || fail "clean left a file recorded again"

# Only files inside the folder are recorded.
echo elsewhere >"$scratch/elsewhere"
if "$dist_files" record "$dist" "$scratch/elsewhere" 2>/dev/null; then fail "recorded a file outside the folder"; fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: dist-files cleans and replaces only what the build wrote"
