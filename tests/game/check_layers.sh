#!/usr/bin/env bash
# The plug-in's layers, read from its sources: host/, the platform, includes
# nothing of the folders above it; menu/ includes nothing of the drawing, the
# features or the script (the drawing reaches it through its page drawing
# hook); render/, which draws the menu's pages, includes nothing of the
# features or the script; features/ may include the menu, the drawing and the
# platform but not the script; script/, at the top, may include everything. Each include of
# a plug-in header names its folder (the include path offers nothing else, and
# no include climbs out of its folder), so its first word is the folder it
# reaches into.
set -euo pipefail
root=${1:?usage: check_layers.sh REPO_ROOT}
cd "$root"

# folder | the folders it must not include
rules=(
  "host|menu render features script"
  "menu|render features script"
  "render|features script"
  "features|script"
)

failures=0
checked=0
for rule in "${rules[@]}"; do
  IFS='|' read -r folder forbidden <<<"$rule"
  if [ ! -d "plugin/$folder" ]; then
    echo "FAIL: there is no plugin/$folder/ to check"
    failures=$((failures + 1))
    continue
  fi
  alternatives=${forbidden// /|}
  status=0
  wrong=$(grep -rnE --include='*.h' --include='*.cpp' \
            "^\s*#\s*include\s*[<\"]($alternatives)/" "plugin/$folder") || status=$?
  if [ "$status" -gt 1 ]; then
    echo "FAIL: could not read the includes of plugin/$folder/"
    exit 1
  fi
  if [ -n "$wrong" ]; then
    echo "FAIL: plugin/$folder/ includes what lies above it ($forbidden):"
    echo "$wrong"
    failures=$((failures + 1))
  fi
  checked=$((checked + $(find "plugin/$folder" -name '*.h' -o -name '*.cpp' | wc -l)))
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: ${#rules[@]} layering rules hold in $checked files of plugin/host/, menu/, render/ and features/"
