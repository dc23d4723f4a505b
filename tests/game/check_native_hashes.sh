#!/usr/bin/env bash
# Every native hash stands once in the plug-in's code, as a named k-constant
# next to the code that owns it; nobody scatters bare hashes through the logic.
# (Comments may mention values such as 0x00000000FFFFFFFF; they are not code.)
set -euo pipefail
root=${1:?usage: check_native_hashes.sh REPO_ROOT}
cd "$root"

# file:line:code, with // comments removed.
code=$(grep -rnE --include='*.h' --include='*.cpp' '0x[0-9A-Fa-f]{16}' host menu render features |
       sed -E 's#//.*$##' | grep -E '0x[0-9A-Fa-f]{16}' || true)
if [ -z "$code" ]; then
  echo "FAIL: no native hash found in the plug-in's code"
  exit 1
fi

failures=0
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
  fi
done < <(grep -oE '0x[0-9A-Fa-f]{16}' <<<"$code" | sort -u)

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: $(grep -oE '0x[0-9A-Fa-f]{16}' <<<"$code" | sort -u | wc -l) native hashes, each named once"
