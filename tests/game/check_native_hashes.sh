#!/usr/bin/env bash
# Every native hash stands once in the plug-in, as a named k-constant next to
# the code that owns it; nobody scatters bare hashes through the logic.
set -euo pipefail
root=${1:?usage: check_native_hashes.sh REPO_ROOT}
cd "$root"
failures=0
listing=$(grep -rnoE --include='*.h' --include='*.cpp' '0x[0-9A-Fa-f]{16}' host menu render features || true)
if [ -z "$listing" ]; then
  echo "FAIL: no native hash found in the plug-in sources"
  exit 1
fi
while read -r hash; do
  places=$(grep -rnE --include='*.h' --include='*.cpp' "$hash" host menu render features)
  count=$(wc -l <<<"$places")
  if [ "$count" -ne 1 ]; then
    echo "FAIL: $hash stands in $count places:"; echo "$places"; failures=$((failures + 1))
  elif ! grep -qE "constexpr[^=]* k[A-Z][A-Za-z0-9]* = $hash" <<<"$places"; then
    echo "FAIL: $hash is not a named k-constant: $places"; failures=$((failures + 1))
  fi
done < <(cut -d: -f3 <<<"$listing" | tr 'a-f' 'A-F' | sed 's/^0X/0x/' | sort -u)
[ "$failures" -eq 0 ] || exit 1
echo "ok: $(cut -d: -f3 <<<"$listing" | sort -u | wc -l) native hashes, each named once"
