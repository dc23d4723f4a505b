#!/usr/bin/env bash
# scripts/format.sh on a small tree of its own: a C++ source and each ```cpp
# snippet of a Markdown document are held to .clang-format, a snippet fenced
# inside a list as it stands without its fence's indentation; other blocks
# are not C++ and are left alone. --check names what is not formatted, with
# the document's line, and changes nothing; without it the sources are
# formatted, and a snippet, which is mended by hand, is shown and fails the run.
#   check_format.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d -t ns-check-format.XXXXXX)
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

formatted_source='int Twice(int value) { return 2 * value; }'
unformatted_source='int  Twice( int value ){return 2*value;}'
# A document whose C++ snippet, fenced in a list item, is SNIPPET_LINE, with
# blocks of other kinds that clang-format would change.
document() {
  cat <<MD
# A guide

1. Add the function:

   \`\`\`cpp
   // Doubles a value.
   $1
   \`\`\`

2. Run it:

   \`\`\`sh
   make  check   # not C++
   \`\`\`

       indented,  a block of no kind {
MD
}

# run NAME ARGS...: format.sh in a fresh copy of the tree; sets status, out, err.
# The tree holds a.cpp with SOURCE and docs/guide.md with SNIPPET.
run() {
  local tree=$work/$1
  shift
  status=0
  (cd "$tree" && scripts/format.sh "$@" >"$tree.out" 2>"$tree.err") || status=$?
  out=$(cat "$tree.out")
  err=$(cat "$tree.err")
}
tree() {  # tree NAME SOURCE SNIPPET
  mkdir -p "$work/$1/scripts" "$work/$1/docs"
  cp "$source_dir/scripts/format.sh" "$work/$1/scripts/"
  cp "$source_dir/.clang-format" "$work/$1/"
  echo "$2" >"$work/$1/a.cpp"
  document "$3" >"$work/$1/docs/guide.md"
  cp "$work/$1/docs/guide.md" "$work/$1.guide-before"
}

# name | source | snippet | --check's status | what its error output holds, or none
cases=(
  "all formatted|$formatted_source|$formatted_source|0|"
  "a source not formatted|$unformatted_source|$formatted_source|1|not formatted: a.cpp"
  "a snippet not formatted|$formatted_source|$unformatted_source|1|snippet not formatted: docs/guide.md:6"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name source snippet want_status want_err <<<"$entry"
  tree "$name" "$source" "$snippet"
  run "$name" --check
  [ "$status" -eq "$want_status" ] || fail "$name: --check ended with $status, not $want_status ($err)"
  if [ -n "$want_err" ]; then
    [[ $err == *"$want_err"* ]] || fail "$name: --check said '$err', not '$want_err'"
  else
    [ -z "$err" ] && [[ $out == *"formatted"* ]] || fail "$name: --check said '$out' '$err'"
  fi
  cmp -s "$work/$name/a.cpp" <(echo "$source") || fail "$name: --check changed a.cpp"
  cmp -s "$work/$name/docs/guide.md" "$work/$name.guide-before" || fail "$name: --check changed the guide"
done

# The formatted line is shown beside the snippet's, so it can be mended.
run "a snippet not formatted" --check
[[ $err == *"-$unformatted_source"*"+$formatted_source"* ]] ||
  fail "a snippet not formatted: its formatted line is not shown: $err"

# Without --check: sources are formatted; a snippet is shown, left and fails the run.
run "a source not formatted"
[ "$status" -eq 0 ] || fail "format.sh of a source ended with $status ($err)"
cmp -s "$work/a source not formatted/a.cpp" <(echo "$formatted_source") || fail "format.sh left a.cpp unformatted"
run "a snippet not formatted"
[ "$status" -eq 1 ] && [[ $err == *"snippet not formatted: docs/guide.md:6"* ]] ||
  fail "format.sh with a snippet not formatted ended with $status: $err"
cmp -s "$work/a snippet not formatted/docs/guide.md" "$work/a snippet not formatted.guide-before" ||
  fail "format.sh rewrote the guide"

[ "$failures" -eq 0 ] && echo "format.sh: holds sources and C++ snippets to .clang-format, and names what is not"
[ "$failures" -eq 0 ]
