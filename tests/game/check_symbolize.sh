#!/usr/bin/env bash
# Checks scripts/symbolize on the game build's debug file: the offset of a
# known function, in each form a crash report may give it, turns into that
# function and the line of its definition; offsets it cannot know are refused.
set -euo pipefail
usage="usage: check_symbolize.sh SOURCE_DIR DEBUG_FILE"
source_dir=${1:?$usage}
debug_file=${2:?$usage}
tools=x86_64-w64-mingw32
symbolize=$source_dir/scripts/symbolize
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

image_base=$((16#$("$tools-objdump" -p "$debug_file" | awk '$1 == "ImageBase" { print $2 }')))
symbols=$("$tools-nm" --demangle --defined-only "$debug_file")

# function | source file | the text of its definition line
known_functions=(
  "DllMain|script/Entry.cpp|BOOL WINAPI DllMain("
  "ScriptMain()|script/ScriptMain.cpp|void ScriptMain() {"
  "Menu::Update()|menu/MenuUpdate.cpp|void Menu::Update() {"
)
for entry in "${known_functions[@]}"; do
  IFS='|' read -r function file definition <<<"$entry"
  address=$(awk -v f="$function" '$2 == "T" && substr($0, index($0, $3)) == f { print $1 }' <<<"$symbols")
  if [ -z "$address" ]; then
    fail "no symbol $function in the debug file"
    continue
  fi
  offset=$(printf '%x' $((16#$address - image_base)))
  line=$(grep -nF -- "$definition" "$source_dir/$file" | head -1 | cut -d: -f1)
  for given in "NewspaperSeller.asi+0x$offset" "0x$offset" "$offset"; do
    got=$("$symbolize" --debug "$debug_file" "$given") || { fail "symbolize $given failed"; continue; }
    [ "$got" = "$given: $function at $file:$line" ] ||
      fail "symbolize $given: '$got', not '$given: $function at $file:$line'"
  done
done

# Several offsets at once: one answer each, in order.
dll_main=$(printf '%x' $((16#$(awk '$2 == "T" && $3 == "DllMain" { print $1 }' <<<"$symbols") - image_base)))
menu_update=$(printf '%x' $((16#$(awk '$2 == "T" && $3 == "Menu::Update()" { print $1 }' <<<"$symbols") - image_base)))
got=$("$symbolize" --debug "$debug_file" "0x$menu_update" "0x$dll_main" | grep -v '(inlined by)' |
  sed -E 's/: ([^ ]+) at .*/ \1/' | tr '\n' ' ')
[ "$got" = "0x$menu_update Menu::Update() 0x$dll_main DllMain " ] || fail "two offsets gave: $got"

# Not an offset, or beyond the image: an error, not a guess.
for bad in "NewspaperSeller.asi+" "0xZZ" "-10" "NewspaperSeller.asi+0x123456789"; do
  if "$symbolize" --debug "$debug_file" "$bad" >/dev/null 2>&1; then fail "symbolize accepted '$bad'"; fi
done
if "$symbolize" --debug "$debug_file" 0x7fffffff >/dev/null 2>&1; then
  fail "symbolize accepted an offset beyond the image"
fi
if "$symbolize" --debug "$source_dir/no-such.debug" "0x$dll_main" >/dev/null 2>&1; then
  fail "symbolize ran without its debug file"
fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: symbolize names ${#known_functions[@]} known functions and their lines from their offsets"
