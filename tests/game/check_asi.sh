#!/usr/bin/env bash
# Checks the game build's file: a PE32+ x86-64 DLL that imports the nine host
# functions from ScriptHookRDR2.dll under their decorated names, and nothing
# but KERNEL32, USER32 and the system C runtime besides, and that exports
# nothing: DllMain is its entry point, not an export.
set -euo pipefail
asi=${1:?usage: check_asi.sh NewspaperSeller.asi [objdump]}
objdump=${2:-x86_64-w64-mingw32-objdump}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

headers=$("$objdump" -p "$asi")
grep -q 'file format pei-x86-64' <<<"$headers" || fail "not a PE file for x86-64"
grep -Eq 'Magic[[:space:]]+020b' <<<"$headers" || fail "not PE32+"
grep -Eq 'Characteristics.*' <<<"$headers" && grep -q 'DLL' <<<"$headers" || fail "not a DLL"

# The import table, as "dll<TAB>symbol" lines.
imports=$(awk '
  /DLL Name:/ { dll = $3; next }
  /^[[:space:]]*$/ { next }
  dll != "" && /^\t[0-9a-f]+[[:space:]]+[0-9]+[[:space:]]+/ { print dll "\t" $3 }
  /^The Export Tables|^PE File Base Relocations/ { dll = "" }
' <<<"$headers")

for name in \
  '?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z' \
  '?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z' \
  '?scriptWait@@YAXK@Z' \
  '?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z' \
  '?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z' \
  '?nativeInit@@YAX_K@Z' \
  '?nativePush64@@YAX_K@Z' \
  '?nativeCall@@YAPEA_KXZ' \
  '?getGlobalPtr@@YAPEA_KH@Z'; do
  grep -qxF "ScriptHookRDR2.dll	$name" <<<"$imports" || fail "$name is not imported from ScriptHookRDR2.dll"
done

while read -r dll; do
  case "${dll,,}" in
    scripthookrdr2.dll|kernel32.dll|user32.dll|msvcrt.dll|api-ms-win-crt-*.dll) ;;
    *) fail "imports from $dll" ;;
  esac
done < <(grep 'DLL Name:' <<<"$headers" | awk '{print $3}')

# The export table, when there is one, counts its entries under "Number in:".
exported=$(awk '/^Number in:/ { counts = 1; next }
  counts && /Export Address Table/ { print $NF; exit }' <<<"$headers")
named=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { names = 1; next }
  names && /^\t\[/ { print $NF; next }
  names { exit }' <<<"$headers")
if [ -n "$named" ] || { [ -n "$exported" ] && [ $((16#$exported)) -ne 0 ]; }; then
  count=$(grep -c . <<<"$named" || true)
  fail "exports $((16#${exported:-0})) functions, $count by name: $(head -n 10 <<<"$named" | paste -sd ' ')"
fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: $asi imports the nine host functions and only system DLLs besides, and exports nothing"
