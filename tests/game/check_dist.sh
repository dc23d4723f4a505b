#!/usr/bin/env bash
# Checks the release that scripts/dist makes from the game build: the archive
# holds exactly the plug-in at its top and the three texts for players in a
# folder of the mod's name, with the time and modes fixed; the texts are
# Windows text and the readme is the README's section for players under the
# version, whose uninstall step names all the archive puts into the game
# folder; the sums hold; the debug file stays outside and is the one the
# plug-in's debug link names; the version reaches the DLL's version resource.
# A small README shows where the section ends. A checkout with changes that
# are not committed makes no release.
set -euo pipefail
usage="usage: check_dist.sh SOURCE_DIR ASI DEBUG_FILE VERSION"
source_dir=${1:?$usage}
asi=${2:?$usage}
debug_file=${3:?$usage}
version=${4:?$usage}
tools=x86_64-w64-mingw32
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

scratch=$(mktemp -d -t ns-check-dist.XXXXXX)
trap 'rm -rf -- "$scratch"' EXIT
# Any fixed time will do; the archive must carry this one.
export SOURCE_DATE_EPOCH=1781526896
zip_name=NewspaperSeller-$version.zip

# run_dist SOURCE OUT: scripts/dist as the build runs it, with the plug-in in OUT.
run_dist() {
  mkdir -p "$2"
  cp "$asi" "$2/NewspaperSeller.asi"
  "$source_dir/scripts/dist" "$version" "$1" "$2/NewspaperSeller.asi" "$2" "$scratch/work" \
    >"$scratch/dist.log" 2>&1
}

# ends_in_crlf FILE: every line ends in CR LF, the last one too.
ends_in_crlf() {
  [ -s "$1" ] && ! grep -q $'[^\r]$\|^$' "$1" && [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ]
}

# The release of this source tree's texts, as they are: copied to a folder
# that is no checkout, since a checkout with changes makes no release (below).
tree=$scratch/tree
mkdir -p "$tree"
cp "$source_dir/README.md" "$source_dir/LICENSE" "$source_dir/CHANGELOG.md" "$tree/"
out=$scratch/out
run_dist "$tree" "$out" || { cat "$scratch/dist.log"; fail "scripts/dist failed"; }
zip=$out/$zip_name
members=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')
[ "$members" = "NewspaperSeller.asi NewspaperSeller/CHANGELOG.txt NewspaperSeller/LICENSE.txt NewspaperSeller/README.txt " ] ||
  fail "$zip_name holds: $members"
want_time=$(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" +%Y%m%d.%H%M%S)
while read -r mode _ _ _ _ _ time name; do
  [ "$mode" = -rw-r--r-- ] || fail "$name has mode $mode in the archive"
  [ "$time" = "$want_time" ] || fail "$name is dated $time in the archive, not $want_time"
done < <(TZ=UTC unzip -Z -T "$zip" | grep -E '^[-d]r')

unpacked=$scratch/unpacked
unzip -q -d "$unpacked" "$zip"
cmp -s "$asi" "$unpacked/NewspaperSeller.asi" || fail "the archive's .asi is not the built one"
texts=$unpacked/NewspaperSeller
for text in README.txt LICENSE.txt CHANGELOG.txt; do
  ends_in_crlf "$texts/$text" || fail "$text is not Windows text (CR LF on every line)"
done
cmp -s <(tr -d '\r' <"$texts/LICENSE.txt") "$source_dir/LICENSE" || fail "LICENSE.txt is not LICENSE"
cmp -s <(tr -d '\r' <"$texts/CHANGELOG.txt") "$source_dir/CHANGELOG.md" ||
  fail "CHANGELOG.txt is not CHANGELOG.md"
grep -q "^## \[$version\] - [0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}$" "$source_dir/CHANGELOG.md" ||
  fail "CHANGELOG.md has no dated entry for $version"
[ "$(head -1 "$texts/README.txt")" = "Newspaper Seller $version"$'\r' ] ||
  fail "README.txt does not open with the version: $(head -1 "$texts/README.txt")"
[ "$(grep -c '[[:alpha:]]' "$texts/README.txt")" -gt 5 ] || fail "README.txt says next to nothing"
if grep -nE '\*\*|`|!\[|\]\(|^#' "$texts/README.txt"; then
  fail "README.txt keeps Markdown markup (lines above)"
fi
# The readme names the archive it came in, not a pattern of names.
grep -qF "NewspaperSeller-$version.zip" "$texts/README.txt" || fail "README.txt does not name $zip_name"
if grep -nF '<version>' "$texts/README.txt"; then fail "README.txt keeps <version> (lines above)"; fi
# A player who reports a crash is told to send the lines symbolize reads.
for line in "Faulting module name" "Fault offset" "Fehlerhafter Modulname" "Fehleroffset"; do
  tr -d '\r' <"$texts/README.txt" | tr -s '\n ' '  ' | grep -qF "$line" ||
    fail "README.txt does not ask for the crash report's \"$line\" line"
done
# Players build nothing: how the zip is made is the developers' business.
if grep -nE 'make dist|these sources' "$texts/README.txt"; then fail "README.txt speaks to developers (lines above)"; fi
# Uninstalling removes all the archive put into the game folder.
uninstall=$(tr -d '\r' <"$texts/README.txt" | tr '\n' ' ' | grep -oE 'To uninstall([^.]|\.[^ ])*\.' || true)
[ -n "$uninstall" ] || fail "README.txt has no sentence \"To uninstall ...\""
# A name stands alone: NewspaperSeller.asi does not name the folder NewspaperSeller.
before='(^|[^[:alnum:]._-])' after='([^[:alnum:]._-]|\.([^[:alnum:]]|$)|$)'
while read -r top; do
  [[ $uninstall =~ $before"$top"$after ]] || fail "the uninstall step leaves $top behind: $uninstall"
done < <(unzip -Z1 "$zip" | sed 's#/.*##' | sort -u)

(cd "$out" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not hold"
sums_for=$(awk '{ print $2 }' "$out/SHA256SUMS" | LC_ALL=C sort | tr '\n' ' ')
[ "$sums_for" = "NewspaperSeller-$version.zip NewspaperSeller.asi " ] || fail "SHA256SUMS covers: $sums_for"

# The debug information: out of the plug-in, in the file its debug link names.
sections() { "$tools-objdump" -h "$1" | awk '$1 ~ /^[0-9]+$/ { print $2 }'; }
if sections "$asi" | grep '^\.debug'; then fail "the .asi still has debug sections (above)"; fi
for section in .debug_info .debug_line; do
  sections "$debug_file" | grep -qxF "$section" || fail "the debug file has no $section"
done
"$tools-objcopy" --dump-section .gnu_debuglink="$scratch/debuglink" "$asi" "$scratch/asi-copy" ||
  fail "the .asi has no debug link"
if [ -f "$scratch/debuglink" ]; then
  [ "$(tr '\0' '\n' <"$scratch/debuglink" | head -1)" = NewspaperSeller.asi.debug ] ||
    fail "the debug link names $(tr '\0' '\n' <"$scratch/debuglink" | head -1)"
  [ "$(tail -c 4 "$scratch/debuglink" | od -An -tx4 | tr -d ' ')" = "$(crc32 "$debug_file")" ] ||
    fail "the debug link's checksum is not the debug file's"
fi
unzip -Z1 "$zip" | grep -q '\.debug$' && fail "the debug file is in the archive"

# The version resource carries the project's version, in the plug-in and in
# the debug file, whose version symbolize holds against a crash report's.
IFS=. read -r major minor patch <<<"$version"
for image in "$asi" "$debug_file"; do
  resources=$("$tools-windres" --input="$image" --output-format=rc) || resources=""
  grep -qE "^ *FILEVERSION $major, $minor, $patch, 0$" <<<"$resources" ||
    fail "FILEVERSION of $image is not $version"
  grep -qE "^ *PRODUCTVERSION $major, $minor, $patch, 0$" <<<"$resources" ||
    fail "PRODUCTVERSION of $image is not $version"
  for value in FileVersion ProductVersion; do
    grep -qF "VALUE \"$value\", \"$version\"" <<<"$resources" || fail "$value of $image is not \"$version\""
  done
done

# The readme's section: from its heading to the next heading of its level,
# whatever lies inside; pictures left out, web links spelled out.
fixture=$scratch/fixture
mkdir -p "$fixture"
cp "$source_dir/LICENSE" "$source_dir/CHANGELOG.md" "$fixture/"
cat >"$fixture/README.md" <<'MD'
# A mod

Introduction that is not for the readme.

## For players

First line for players.

![A picture of the menu](menu.png)

- **Strong** words.
- `Code` words.
- A [web page](https://example.org/page).
- The archive `Mod-<version>.zip`.

### Controls

Enter buys.

    ## a code line, not a heading

## For developers

Line for developers.
MD
run_dist "$fixture" "$scratch/fixture-out" || { cat "$scratch/dist.log"; fail "scripts/dist failed on the fixture"; }
unzip -q -o -d "$scratch/fixture-unpacked" "$scratch/fixture-out/$zip_name" NewspaperSeller/README.txt
readme=$(tr -d '\r' <"$scratch/fixture-unpacked/NewspaperSeller/README.txt")
for kept in "First line for players." "Strong words." "Code words." \
  "A web page <https://example.org/page>." "The archive Mod-$version.zip." \
  $'Controls\n--------\n' "Enter buys." \
  "## a code line, not a heading"; do
  [[ $readme == *"$kept"* ]] || fail "README.txt lacks: $kept"
done
for left_out in "Introduction" "A mod" "For players" "For developers" "Line for developers" \
  "picture" "menu.png" "<version>"; do
  if grep -qF -- "$left_out" <<<"$readme"; then fail "README.txt has: $left_out"; fi
done

# No section for players, no release.
sed -i 's/^## For players$/## Players/' "$fixture/README.md"
rm -rf "$scratch/fixture-out"
if run_dist "$fixture" "$scratch/fixture-out"; then fail "scripts/dist made a release without a players' section"; fi
[ ! -e "$scratch/fixture-out/$zip_name" ] || fail "a release was written without a players' section"

# The output folder is the build's: a stale release there is replaced.
stale_out=$scratch/stale-out
mkdir -p "$stale_out"
echo "an older build" | tee "$stale_out/$zip_name" >"$stale_out/SHA256SUMS"
run_dist "$tree" "$stale_out" || { cat "$scratch/dist.log"; fail "scripts/dist stopped on a stale release"; }
cmp -s "$stale_out/$zip_name" "$zip" || fail "scripts/dist left a stale $zip_name"
cmp -s "$stale_out/SHA256SUMS" "$out/SHA256SUMS" || fail "scripts/dist left a stale SHA256SUMS"

# A release is made from a commit. A checkout of the texts: its clean commit
# gives a release dated at the commit; a change not committed, staged or not,
# or a file git does not know stops it, naming the file, before anything is
# written; a file git ignores does not.
checkout=$scratch/checkout
git_in() { git -C "$checkout" -c user.name=Tester -c user.email=tester@example.org -c commit.gpgsign=false "$@"; }
mkdir -p "$checkout"
cp "$tree/README.md" "$tree/LICENSE" "$tree/CHANGELOG.md" "$checkout/"
echo "notes.txt" >"$checkout/.gitignore"
git_in init --quiet
git_in add .
commit_time=1781000000
GIT_COMMITTER_DATE="@$commit_time +0000" git_in commit --quiet -m "The texts"
# run_checkout_dist OUT: scripts/dist on the checkout, the time from its commit.
run_checkout_dist() {
  mkdir -p "$1"
  cp "$asi" "$1/NewspaperSeller.asi"
  env -u SOURCE_DATE_EPOCH "$source_dir/scripts/dist" "$version" "$checkout" "$1/NewspaperSeller.asi" "$1" \
    "$scratch/work" >"$scratch/dist.log" 2>&1
}
run_checkout_dist "$scratch/clean-out" || { cat "$scratch/dist.log"; fail "scripts/dist refused a clean checkout"; }
clean_time=$(TZ=UTC date -d "@$commit_time" +%Y%m%d.%H%M%S)
if [ -f "$scratch/clean-out/$zip_name" ]; then
  times=$(TZ=UTC unzip -Z -T "$scratch/clean-out/$zip_name" | awk '/^-r/ { print $7 }' | sort -u)
  [ "$times" = "$clean_time" ] || fail "the clean checkout's release is dated $times, not at its commit, $clean_time"
fi

# name | what changes the checkout | the file the refusal names, or none for a release
changes=(
  "a change not committed|echo more >>README.md|README.md"
  "a staged change|echo more >>LICENSE && git_in add LICENSE|LICENSE"
  "a file git does not know|echo mine >draft.md|draft.md"
  "a removed file|rm CHANGELOG.md|CHANGELOG.md"
  "a file git ignores|echo mine >notes.txt|"
)
for entry in "${changes[@]}"; do
  IFS='|' read -r name change named <<<"$entry"
  git_in reset --quiet --hard
  git_in clean --quiet -fdx
  (cd "$checkout" && eval "$change")
  rm -rf "$scratch/changed-out"
  refused=0
  run_checkout_dist "$scratch/changed-out" || refused=1
  log=$(cat "$scratch/dist.log")
  if [ -z "$named" ]; then
    [ "$refused" -eq 0 ] && [ -f "$scratch/changed-out/$zip_name" ] || fail "$name: no release ($log)"
  else
    [ "$refused" -eq 1 ] || fail "$name: a release was made from a changed checkout"
    [ ! -e "$scratch/changed-out/$zip_name" ] && [ ! -e "$scratch/changed-out/SHA256SUMS" ] ||
      fail "$name: the refused release wrote into its folder"
    [[ $log == *"not committed; a release is made from a commit"*" $named"*"commit them"* ]] ||
      fail "$name: the refusal does not name $named and the way on: $log"
  fi
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: $zip_name holds the plug-in and the three texts in NewspaperSeller/; sums, debug link and version hold"
