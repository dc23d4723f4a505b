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
  "plugin/host/Natives.cpp|#include \"menu/Menu.h\""
  "plugin/host/KeyStates.h|#include \"render/StyledText.h\""
  "plugin/host/NativeCall.h|#include \"features/newspaper/Seller.h\""
  "plugin/host/Natives.h|#include <script/ScriptMain.h>"
  "plugin/menu/MenuUpdate.cpp|#include \"features/examples/TimePageSync.h\""
  "plugin/menu/MenuUpdate.cpp|#include \"render/MenuDraw.h\""
  "plugin/menu/Option.h|  #  include \"script/ScriptMain.h\""
  "plugin/render/MenuDraw.cpp|#include \"features/newspaper/Seller.h\""
  "plugin/render/StyledText.h|#include \"script/ScriptMain.h\""
  "plugin/features/newspaper/SellerRun.cpp|#include \"script/ScriptMain.h\""
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file include <<<"$entry"
  fresh_copy
  printf '%s\n' "$include" >>"$scratch/copy/$file"
  expect_refused "'$include' in $file" "$file:"
done

# What the layers allow stays allowed: render/ on the menu's pages, features/
# on the menu, the drawing and the platform; script/ on everything.
for entry in "plugin/render/Sprite.cpp|#include \"menu/Submenu.h\"" \
             "plugin/features/examples/TextMessage.cpp|#include \"menu/Menu.h\"" \
             "plugin/features/newspaper/Seller.cpp|#include \"render/Sprite.h\"" \
             "plugin/script/Entry.cpp|#include \"features/newspaper/Seller.h\""; do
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
