#!/usr/bin/env bash
# Every native hash (16 hex digits) and every control or category hash (8 hex
# digits) stands once in the plug-in's code, as a named k-constant next to the
# code that owns it; nobody scatters bare hashes through the logic.
# (Comments may mention values such as 0x00000000FFFFFFFF; they are not code.)
# Every native also stands in the simulator's catalogue (sim/NativeCatalog.cpp)
# under the game's name, and the plug-in's constant carries that same name:
# MAP::_SET_BLIP_NAME is kSetBlipName, leading underscores dropped.
set -euo pipefail
root=${1:?usage: check_native_hashes.sh REPO_ROOT}
cd "$root"
pattern='0x([0-9A-Fa-f]{16}|[0-9A-Fa-f]{8})\b'

# file:line:code, with // comments removed.
code=$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" plugin |
       sed -E 's#//.*$##' | grep -E "$pattern" || true)
if [ -z "$code" ]; then
  echo "FAIL: no hash found in the plug-in's code"
  exit 1
fi

# "HASH NAMESPACE::NAME" for every native of the catalogue, hashes upper-cased.
catalogue=$(grep -oE '\{0x[0-9A-Fa-f]{16}, "[A-Za-z0-9_]+", "[A-Za-z0-9_]+"' sim/NativeCatalog.cpp |
            sed -E 's/\{0x([0-9A-Fa-f]{16}), "([^"]+)", "([^"]+)"/0x\U\1\E \2::\3/' || true)
if [ -z "$catalogue" ]; then
  echo "FAIL: no native found in sim/NativeCatalog.cpp"
  exit 1
fi

# The constant's name for a native of the game's name NAME: "k" and the words
# of NAME capitalised, e.g. _UI_PROMPT_SET_TEXT -> kUiPromptSetText.
constant_for() {
  awk -v name="$1" 'BEGIN {
    out = "k"; n = split(name, words, "_")
    for (i = 1; i <= n; i++) if (words[i] != "") out = out toupper(substr(words[i], 1, 1)) tolower(substr(words[i], 2))
    print out
  }'
}

# Fails unless the native constant on line $2 names the catalogue's native $1.
check_name() {
  local hash=$1 place=$2 declared constant expected digits
  digits=${hash:2}
  declared=$(grep -F -- "0x${digits^^} " <<<"$catalogue" | cut -d' ' -f2 || true)
  constant=$(grep -oE 'k[A-Z][A-Za-z0-9]* = 0x' <<<"$place" | cut -d' ' -f1)
  if [ -z "$declared" ]; then
    echo "FAIL: $constant ($hash) is not in the simulator's catalogue: $place"
    return 1
  fi
  expected=$(constant_for "${declared#*::}")
  if [ "$constant" != "$expected" ]; then
    echo "FAIL: $hash is $declared in the simulator's catalogue, so its constant is $expected, not $constant: $place"
    return 1
  fi
}

failures=0
natives=0
while read -r hash; do
  places=$(grep -iF -- "$hash" <<<"$code")
  count=$(wc -l <<<"$places")
  if [ "$count" -ne 1 ]; then
    echo "FAIL: $hash stands in $count places:"
    echo "$places"
    failures=$((failures + 1))
  elif ! grep -qE "constexpr[^=]* k[A-Z][A-Za-z0-9]* = $hash" <<<"$places"; then
    echo "FAIL: $hash is not a named k-constant: $places"
    failures=$((failures + 1))
  elif [ ${#hash} -eq 18 ]; then
    natives=$((natives + 1))
    check_name "$hash" "$places" || failures=$((failures + 1))
  fi
done < <(grep -oE "$pattern" <<<"$code" | sort -u)

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: $(grep -oE "$pattern" <<<"$code" | sort -u | wc -l) hashes, each named once;" \
  "$natives natives, each under its name in the simulator's catalogue"
