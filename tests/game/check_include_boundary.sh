#!/usr/bin/env bash
# The plug-in's include boundary: compiled with the plug-in's own flags, a
# source that includes a header of the plug-in's folders builds, and one that
# includes a header of the simulator, the preview, the tools or the tests does
# not, because the plug-in's include path does not offer them. A quoted
# include that climbs out of its folder ("../sim/...") or names an absolute
# path would get past the include path, so the plug-in's sources have none.
# Inside the plug-in, its layers hold (check_layers.sh), and the sample
# plug-ins include nothing of the newspaper seller.
set -euo pipefail
usage="usage: check_include_boundary.sh COMPILER FLAGS_FILE REPO_ROOT"
compiler=${1:?$usage}
flags=${2:?$usage}
root=${3:?$usage}

# The probes live in a folder of their own, so that a quoted include finds
# nothing beside them.
probes=$(mktemp -d)
trap 'rm -rf "$probes"' EXIT

# Compiles a probe that includes $1; prints the compiler's messages.
compile() {
  printf '#include "%s"\n' "$1" >"$probes/probe.cpp"
  "$compiler" "@$flags" -fsyntax-only -x c++ "$probes/probe.cpp" 2>&1
}

allowed=(
  Win32.h
  ScriptHook.h
  GameTypes.h
  MenuLibrary.h
  menu/Menu.h
  menu/GlobalMenu.h
  render/StyledText.h
  features/newspaper/Seller.h
  features/examples/ExamplesSubmenu.h
  script/ScriptMain.h
)
forbidden=(
  sim/CallLog.h
  sim/World.h
  preview/Image.h
  tools/newspaper-sim/Transcript.h
  tests/support/SimTest.h
)

failures=0
for header in "${allowed[@]}"; do
  if ! output=$(compile "$header"); then
    echo "FAIL: the plug-in cannot include its own $header:"
    echo "$output"
    failures=$((failures + 1))
  fi
done
for header in "${forbidden[@]}"; do
  [ -f "$root/$header" ] || {
    echo "FAIL: $header is not in the repository, so refusing it proves nothing"
    failures=$((failures + 1))
    continue
  }
  if output=$(compile "$header"); then
    echo "FAIL: the plug-in's include path offers $header"
    failures=$((failures + 1))
  elif ! grep -qF "$header: No such file or directory" <<<"$output"; then
    echo "FAIL: including $header failed for another reason:"
    echo "$output"
    failures=$((failures + 1))
  fi
done

climbing=$(cd "$root" && grep -rnE '^\s*#\s*include\s*"(\.\.|/)' plugin contract || true)
if [ -n "$climbing" ]; then
  echo "FAIL: includes that get past the plug-in's include path:"
  echo "$climbing"
  failures=$((failures + 1))
fi

# The simulator stands on the contract alone: it never includes the plug-in.
simulator_on_plugin=$(cd "$root" && grep -rnE '^\s*#\s*include\s*[<"](plugin|host|menu|render|features|script)/' sim || true)
if [ -n "$simulator_on_plugin" ]; then
  echo "FAIL: the simulator includes the plug-in:"
  echo "$simulator_on_plugin"
  failures=$((failures + 1))
fi

# A sample plug-in stands on the menu library alone: it includes nothing of the
# newspaper seller's folders.
sample_on_seller=$(cd "$root" && grep -rnE '^\s*#\s*include\s*[<"](features|script)/' samples || true)
if [ -n "$sample_on_seller" ]; then
  echo "FAIL: a sample includes the newspaper seller:"
  echo "$sample_on_seller"
  failures=$((failures + 1))
fi

if ! layers=$("$root/tests/game/check_layers.sh" "$root"); then
  echo "$layers"
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: ${#allowed[@]} of the plug-in's headers found, ${#forbidden[@]} others refused, no include climbs out"
echo "$layers"
