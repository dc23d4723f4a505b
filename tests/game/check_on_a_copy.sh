# Sourced by the self-tests of the source checks: a scratch copy of the
# plug-in's folders that each case changes, and what a check says about it.
# The sourcing script sets `root` (the repository) and `check` (the check to
# run, given the copy's root) first.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A fresh copy of the plug-in's folders, and of the files given (paths from
# the repository's root), at $scratch/copy.
fresh_copy() {
  rm -rf "$scratch/copy"
  mkdir -p "$scratch/copy"
  cp -r "$root/plugin" "$root/contract" "$scratch/copy/"
  local file
  for file in "$@"; do
    mkdir -p "$scratch/copy/$(dirname "$file")"
    cp "$root/$file" "$scratch/copy/$file"
  done
}

# Stops the self-test unless the check passes the copy as it is.
expect_passed() {
  local output
  if ! output=$("$check" "$scratch/copy" 2>&1); then
    echo "FAIL: the check refuses the unchanged copy:"
    echo "$output"
    exit 1
  fi
}

# Counts a failure unless the check refuses the copy and says $2; $1 names
# the change made to the copy.
expect_refused() {
  local change=$1 expected=$2 output
  if output=$("$check" "$scratch/copy" 2>&1); then
    echo "FAIL: the check passes with $change"
    failures=$((failures + 1))
  elif ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL: with $change the check does not say '$expected':"
    echo "$output"
    failures=$((failures + 1))
  fi
}
