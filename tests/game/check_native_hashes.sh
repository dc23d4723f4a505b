#!/usr/bin/env bash
# Every native hash (16 hex digits) and every control or category hash (8 hex
# digits) stands once in the plug-in's code, as a named k-constant next to the
# code that owns it; nobody scatters bare hashes through the logic.
# (Comments may mention values such as 0x00000000FFFFFFFF; they are not code.)
set -euo pipefail
root=${1:?usage: check_native_hashes.sh REPO_ROOT}
cd "$root"
pattern='0x([0-9A-Fa-f]{16}|[0-9A-Fa-f]{8})\b'

# file:line:code, with // comments removed.
code=$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" host menu render features |
       sed -E 's#//.*$##' | grep -E "$pattern" || true)
if [ -z "$code" ]; then
  echo "FAIL: no hash found in the plug-in's code"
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
done < <(grep -oE "$pattern" <<<"$code" | sort -u)

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: $(grep -oE "$pattern" <<<"$code" | sort -u | wc -l) hashes, each named once"
