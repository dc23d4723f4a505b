#!/usr/bin/env bash
# The layering check can fail: run on a copy of the plug-in's folders, it
# passes on the copy as it is and fails, naming the file, once one source of a
# lower folder includes a header of a folder above it, for every such pair.
set -euo pipefail
root=${1:?usage: check_layers_refuses.sh REPO_ROOT}
check="$root/tests/game/check_layers.sh"

source "$root/tests/game/check_on_a_copy.sh"

fresh_copy
expect_passed

# the file that gets the include | the include line
cases=(
  "host/Natives.cpp|#include \"menu/Menu.h\""
  "host/KeyStates.h|#include \"render/StyledText.h\""
  "host/NativeCall.h|#include \"features/newspaper/Seller.h\""
  "host/Natives.h|#include <script/ScriptMain.h>"
  "menu/MenuUpdate.cpp|#include \"features/examples/TimePageSync.h\""
  "menu/Option.h|  #  include \"script/ScriptMain.h\""
  "render/MenuDraw.cpp|#include \"features/newspaper/Seller.h\""
  "render/StyledText.h|#include \"script/ScriptMain.h\""
  "features/newspaper/SellerRun.cpp|#include \"script/ScriptMain.h\""
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file include <<<"$entry"
  fresh_copy
  printf '%s\n' "$include" >>"$scratch/copy/$file"
  expect_refused "'$include' in $file" "$file:"
done

# What the layers allow stays allowed: features/ on the menu, the drawing and
# the platform; script/ on everything.
for entry in "features/examples/TextMessage.cpp|#include \"menu/Menu.h\"" \
             "features/newspaper/Seller.cpp|#include \"render/Sprite.h\"" \
             "script/Entry.cpp|#include \"features/newspaper/Seller.h\""; do
  IFS='|' read -r file include <<<"$entry"
  fresh_copy
  printf '%s\n' "$include" >>"$scratch/copy/$file"
  if ! output=$("$check" "$scratch/copy" 2>&1); then
    echo "FAIL: the check refuses '$include' in $file, which the layers allow:"
    echo "$output"
    failures=$((failures + 1))
  fi
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: the check passes the copy as it is and refuses each of ${#cases[@]} includes of a folder above"
