#!/usr/bin/env bash
# The C++ sources in the tree's own style (.clang-format), with clang-format 14.
#   format.sh          rewrites the sources that are not formatted, and only those
#   format.sh --check  changes nothing: names the sources that are not formatted
#                      and fails when there is one
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "format: $formatter is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi

# The sources the project keeps: tracked files in a git tree, else all but the builds.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t sources < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi

unformatted=()
for source in "${sources[@]}"; do
  if ! "$formatter" --style=file "$source" | cmp -s - "$source"; then unformatted+=("$source"); fi
done

if [ "${1:-}" = "--check" ]; then
  if [ ${#unformatted[@]} -eq 0 ]; then
    echo "format: all ${#sources[@]} sources are formatted"
    exit 0
  fi
  printf 'format: not formatted: %s\n' "${unformatted[@]}" >&2
  echo "format: run \`make format\` to format them" >&2
  exit 1
fi

for source in "${unformatted[@]}"; do
  "$formatter" -i --style=file "$source"
  echo "format: formatted $source"
done
