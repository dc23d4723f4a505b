#!/usr/bin/env bash
# The native-name check can fail: run on a copy of the plug-in's folders and
# the simulator's catalogue, it passes on the copy as it is and fails, naming
# the native, once one name is made wrong or one native is left out of the
# catalogue.
set -euo pipefail
root=${1:?usage: check_native_hashes_refuses.sh REPO_ROOT}
check="$root/tests/game/check_native_hashes.sh"

source "$root/tests/game/check_on_a_copy.sh"

# Applies the sed program $2 to file $1 of the copy; fails if it changed nothing.
inject() {
  local file="$scratch/copy/$1"
  cp "$file" "$scratch/before"
  sed -i -E "$2" "$file"
  if cmp -s "$scratch/before" "$file"; then
    echo "FAIL: '$2' changed nothing in $1"
    exit 1
  fi
}

fresh_copy sim/NativeCatalog.cpp
expect_passed

# file | change | what the check must say
cases=(
  "sim/NativeCatalog.cpp|s/\"FREEZE_ENTITY_POSITION\"/\"FREEZE_ENTITY_ROTATION\"/|FREEZE_ENTITY_ROTATION"
  "plugin/script/ScriptMain.cpp|s/kFreezeEntityPosition/kFreezePlayer/g|not kFreezePlayer"
  "plugin/features/newspaper/Seller.cpp|s/kSetBlipName\\b/kSetBlipLabel/g|kSetBlipName, not kSetBlipLabel"
  "sim/NativeCatalog.cpp|/0x9CB1A1623062F402/d|kSetBlipName (0x9CB1A1623062F402) is not in the simulator's catalogue"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file change expected <<<"$entry"
  fresh_copy sim/NativeCatalog.cpp
  inject "$file" "$change"
  expect_refused "'$change' in $file" "$expected"
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: the check passes the copy as it is and refuses each of ${#cases[@]} wrong names"
