#!/usr/bin/env bash
# The C++ sources in the tree's own style (.clang-format), with clang-format 14,
# and the C++ snippets of its Markdown documents too: each block fenced as
# ```cpp, taken as it stands, without the indentation of its fence.
#   format.sh          rewrites the sources that are not formatted, and only those;
#                      a snippet that is not is shown with its formatted lines,
#                      to be mended by hand, and the run fails
#   format.sh --check  changes nothing: names the sources and snippets that are
#                      not formatted and fails when there is one
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "format: $formatter is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi

# The files the project keeps: tracked files in a git tree, else all but the builds.
kept_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- "$@"
  else
    local names=(-false) pattern
    for pattern in "$@"; do names+=(-o -name "$pattern"); done
    find . -path ./build -prune -o -type f \( "${names[@]}" \) -print | sed 's#^\./##'
  fi
}
mapfile -t sources < <(kept_files '*.cpp' '*.h')
mapfile -t documents < <(kept_files '*.md')

unformatted=()
for source in "${sources[@]}"; do
  if ! "$formatter" --style=file "$source" | cmp -s - "$source"; then unformatted+=("$source"); fi
done

# Writes each ```cpp block of the document $1 into the folder $2 as
# LINE.cpp, LINE being the number of its first line of code.
extract_snippets() {
  awk -v folder="$2" '
    !inside && match($0, /^[ \t]*```[ \t]*(cpp|c\+\+)[ \t]*$/) {
      inside = 1
      match($0, /^[ \t]*/)
      indent = RLENGTH
      file = folder "/" (NR + 1) ".cpp"
      printf "" >file
      next
    }
    inside && /^[ \t]*```[ \t]*$/ { inside = 0; close(file); next }
    inside {
      line = $0
      prefix = substr(line, 1, indent)
      if (prefix ~ /^[ \t]*$/) line = substr(line, indent + 1)
      print line >file
    }' "$1"
}

snippets=$(mktemp -d -t ns-format-snippets.XXXXXX)
trap 'rm -rf -- "$snippets"' EXIT
unformatted_snippets=()
for index in "${!documents[@]}"; do
  document=${documents[index]}
  folder=$snippets/$index
  mkdir -p "$folder"
  extract_snippets "$document" "$folder"
  for snippet in "$folder"/*.cpp; do
    [ -e "$snippet" ] || continue
    # Formatted as a C++ file beside the document would be, by the tree's style.
    if ! "$formatter" --style=file --assume-filename="$document.cpp" <"$snippet" |
      cmp -s - "$snippet"; then
      line=$(basename "$snippet" .cpp)
      unformatted_snippets+=("$document:$line")
      echo "format: the C++ snippet at $document:$line is not formatted; formatted, it reads:" >&2
      "$formatter" --style=file --assume-filename="$document.cpp" <"$snippet" |
        diff -u --label "$document:$line" --label formatted "$snippet" - >&2 || true
    fi
  done
done

if [ "${1:-}" = "--check" ]; then
  if [ ${#unformatted[@]} -eq 0 ] && [ ${#unformatted_snippets[@]} -eq 0 ]; then
    echo "format: all ${#sources[@]} sources and the C++ snippets of ${#documents[@]} documents are formatted"
    exit 0
  fi
  [ ${#unformatted[@]} -eq 0 ] || {
    printf 'format: not formatted: %s\n' "${unformatted[@]}" >&2
    echo "format: run \`make format\` to format them" >&2
  }
  [ ${#unformatted_snippets[@]} -eq 0 ] ||
    printf 'format: a snippet not formatted: %s (mend it by hand, as shown above)\n' \
      "${unformatted_snippets[@]}" >&2
  exit 1
fi

for source in "${unformatted[@]}"; do
  "$formatter" -i --style=file "$source"
  echo "format: formatted $source"
done
if [ ${#unformatted_snippets[@]} -ne 0 ]; then
  printf 'format: a snippet not formatted: %s (mend it by hand, as shown above)\n' \
    "${unformatted_snippets[@]}" >&2
  exit 1
fi
