#!/usr/bin/env bash
# Checks scripts/symbolize on the game build's debug file, with what players
# paste: the offset of a known function, in each form a crash report may give
# it, and inside a whole Event Viewer report, turns into that function and the
# line of its definition; a report in each form players paste (UTF-16, the
# XML view, a German Event Viewer) is read, or named as a form it does not
# read; a report of another version than the debug file's is refused unless
# --any-version says to go on; what it cannot name is a clear error with a
# non-zero status; and hostile pastes end in an error or a correct answer,
# never in a shell error or a hang. Functions are found through the debug
# file's symbol table, and their source files by their definitions.
set -euo pipefail
usage="usage: check_symbolize.sh SOURCE_DIR DEBUG_FILE VERSION"
source_dir=${1:?$usage}
debug_file=${2:?$usage}
version=${3:?$usage}
# As the Event Viewer shows the module's version: four numbers.
module_version=$version.0
tools=x86_64-w64-mingw32
symbolize=$source_dir/scripts/symbolize
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

scratch=$(mktemp -d -t ns-check-symbolize.XXXXXX)
trap 'rm -rf -- "$scratch"' EXIT

image_base=$((16#$("$tools-objdump" -p "$debug_file" | awk '$1 == "ImageBase" { print $2 }')))
symbols=$("$tools-nm" --demangle --defined-only "$debug_file")

# The offset of FUNCTION's code from the image base, in bare hex.
offset_of() {
  local address
  address=$(awk -v f="$1" '$2 == "T" && substr($0, index($0, $3)) == f { print $1 }' <<<"$symbols")
  [ -n "$address" ] && printf '%x' $((16#$address - image_base))
}

# "FILE:LINE" of the one line of the plug-in's sources that reads DEFINITION.
defined_at() {
  local found
  found=$(cd "$source_dir" && grep -rnF --include="*.cpp" -- "$1" plugin 2>/dev/null)
  [ "$(grep -c '' <<<"$found")" -eq 1 ] && cut -d: -f1,2 <<<"$found"
}

# A symbolize run takes a second; one still running after this many seconds,
# however busy the machine, hangs.
hang_limit=300

# run NAME STDIN_FILE ARGS...: symbolize with a time limit; sets out, err, status.
run() {
  local name=$1 input=$2
  shift 2
  status=0
  timeout "$hang_limit" "$symbolize" "$@" <"$input" >"$scratch/out" 2>"$scratch/err" || status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
  [ "$status" -ne 124 ] || fail "$name: symbolize did not end within $hang_limit s"
  if grep -E ': line [0-9]+: |command not found|unbound variable|syntax error' <<<"$err"; then
    fail "$name: a shell error (above)"
  fi
}
none=/dev/null

# function | the text of its definition line
known_functions=(
  "DllMain|BOOL WINAPI DllMain("
  "ScriptMain()|void ScriptMain() {"
  "Menu::Update()|void Menu::Update() {"
)
for entry in "${known_functions[@]}"; do
  IFS='|' read -r function definition <<<"$entry"
  offset=$(offset_of "$function") || { fail "no symbol $function in the debug file"; continue; }
  where=$(defined_at "$definition") || { fail "no one definition '$definition' in the sources"; continue; }
  want="NewspaperSeller.asi+0x$offset: $function at $where"
  # Every form a crash report or a player may give the offset in.
  for given in "NewspaperSeller.asi+0x$offset" "NEWSPAPERSELLER.ASI+0X${offset^^}" \
    "newspaperseller.asi+$offset" "0x$(printf %016x $((16#$offset)))" "0x$offset" "$offset"; do
    run "$given" "$none" --debug "$debug_file" "$given"
    [ "$status" -eq 0 ] && [ "$out" = "$want" ] || fail "symbolize $given: '$out' ($status $err), not '$want'"
  done
done

dll_main=$(offset_of DllMain)
menu_update=$(offset_of "Menu::Update()")
script_main=$(offset_of "ScriptMain()")
# Several offsets at once: one answer each, in order, each offset once.
run "two offsets" "$none" --debug "$debug_file" "0x$menu_update" "$dll_main" "NewspaperSeller.asi+0x$menu_update"
got=$(grep -v '(inlined by)' <<<"$out" | sed -E 's/: ([^ ]+) at .*/ \1/' | tr '\n' ' ')
[ "$got" = "NewspaperSeller.asi+0x$menu_update Menu::Update() NewspaperSeller.asi+0x$dll_main DllMain " ] ||
  fail "two offsets gave: $got"

# An Event Viewer report as a player copies it: Windows text, the module's
# line, then the fault offset a few lines below; and a module path that
# names the .asi too, which is no offset.
event_viewer() {  # event_viewer MODULE OFFSET [MODULE_VERSION]
  printf '%s\r\n' "Faulting application name: RDR2.exe, version: 1.0.1491.17, time stamp: 0x5f8d0a27" \
    "Faulting module name: $1, version: ${3:-$module_version}, time stamp: 0x00000000" \
    "Exception code: 0xc0000005" \
    "Fault offset: 0x$(printf %016x $((16#$2)))" \
    "Faulting process id: 0x2a1c" \
    "Faulting application path: D:\\Games\\Red Dead Redemption 2\\RDR2.exe" \
    "Faulting module path: D:\\Games\\Red Dead Redemption 2\\$1" \
    "Report Id: 5f2c0d4e-9c2b-4d7a-8f0e-2b1c3d4e5f60"
}
event_viewer NewspaperSeller.asi "$dll_main" >"$scratch/report"
{ event_viewer ntdll.dll 1370 && event_viewer NewspaperSeller.asi "$script_main" &&
  event_viewer NewspaperSeller.asi "$dll_main"; } >"$scratch/three-reports"
event_viewer ntdll.dll 1370 >"$scratch/elsewhere"
printf 'ScriptHookRDR2 log\n  frame 0: NewspaperSeller.asi+0x%s (in the script)\n' "$menu_update" >"$scratch/log"
printf 'Nothing crashed, it just would not start.\r\n' >"$scratch/no-fault"

# name | stdin | arguments | status | the answer's first line, or a word of the error
dll_main_answer="NewspaperSeller.asi+0x$dll_main: DllMain at $(defined_at "BOOL WINAPI DllMain(")"
cases=(
  "a whole report|report||0|$dll_main_answer"
  "a whole report, after -|report|-|0|$dll_main_answer"
  "reports of three crashes, one elsewhere|three-reports||0|NewspaperSeller.asi+0x$script_main: ScriptMain()"
  "a crash log's module+offset|log||0|NewspaperSeller.asi+0x$menu_update: Menu::Update()"
  "a report of a crash in another module|elsewhere||1|ntdll.dll"
  "a paste with no fault|no-fault||1|no offset"
  "the header, with no module name|none|+0x0|1|outside the plug-in's code"
  "the image's first byte|none|NewspaperSeller.asi+0x0|1|outside the plug-in's code"
  "an offset beyond the image|none|0x7fffffff|1|outside the plug-in's code"
  "an offset of 9 digits|none|NewspaperSeller.asi+0x123456789|1|outside the plug-in's code"
  "the jump to the host's scriptWait, without line information|none|0x$(offset_of scriptWait)|1|no line information"
  "no offset after the module|none|NewspaperSeller.asi+|2|not a hex offset"
  "not hex|none|0xZZ|2|not a hex offset"
  "a negative offset|none|-10|2|not a hex offset"
  "another module's offset|none|RDR2.exe+0x1370|2|RDR2.exe"
  "an unknown option|none|--offsets|2|unknown option"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name input arguments want_status want <<<"$entry"
  [ "$input" = none ] && input=$none || input=$scratch/$input
  run "$name" "$input" --debug "$debug_file" $arguments
  if [ "$want_status" -eq 0 ]; then
    [ "$status" -eq 0 ] && [[ $(head -1 <<<"$out") == "$want"* ]] ||
      fail "$name: status $status, '$(head -1 <<<"$out")' ($err), not '$want'"
  else
    [ "$status" -eq "$want_status" ] && [[ $err == symbolize:*"$want"* ]] ||
      fail "$name: status $status and '$err', not $want_status and '$want'"
  fi
done
run "three reports" "$scratch/three-reports" --debug "$debug_file"
[ "$(grep -c '^NewspaperSeller.asi+0x' <<<"$out")" -eq 2 ] || fail "three reports gave: $out"

# The same report in the other forms players paste. The Event Viewer's XML
# view (Details, XML View), as it shows it and as PowerShell's ToXml() gives
# it on one line; its "Copy details as text", which holds the text and the
# XML of one crash; a German Event Viewer; each saved by PowerShell's
# Out-File, which writes UTF-16.
xml_view() {  # xml_view OFFSET [MODULE_VERSION]
  printf '%s\r\n' '- <Event xmlns="http://schemas.microsoft.com/win/2004/08/events/event">' \
    '- <System>' '  <Provider Name="Application Error" />' '  <EventID Qualifiers="0">1000</EventID>' \
    '  <Channel>Application</Channel>' '  </System>' '- <EventData>' \
    '  <Data Name="AppName">RDR2.exe</Data>' '  <Data Name="AppVersion">1.0.1491.17</Data>' \
    '  <Data Name="ModuleName">NewspaperSeller.asi</Data>' \
    "  <Data Name=\"ModuleVersion\">${2:-$module_version}</Data>" \
    '  <Data Name="ModuleTimeStamp">00000000</Data>' '  <Data Name="ExceptionCode">c0000005</Data>' \
    "  <Data Name=\"FaultingOffset\">$(printf %016x $((16#$1)))</Data>" \
    '  <Data Name="ProcessId">0x2a1c</Data>' \
    '  <Data Name="ModulePath">D:\Games\Red Dead Redemption 2\NewspaperSeller.asi</Data>' \
    '  </EventData>' '  </Event>'
}
german_event_viewer() {  # german_event_viewer OFFSET [MODULE_VERSION]
  printf '%s\r\n' "Fehlerhafter Anwendungsname: RDR2.exe, Version: 1.0.1491.17, Zeitstempel: 0x5f8d0a27" \
    "Fehlerhafter Modulname: NewspaperSeller.asi, Version: ${2:-$module_version}, Zeitstempel: 0x00000000" \
    "Ausnahmecode: 0xc0000005" \
    "Fehleroffset: 0x$(printf %016x $((16#$1)))" \
    "ID des fehlerhaften Prozesses: 0x2a1c" \
    "Pfad des fehlerhaften Moduls: D:\\Spiele\\Red Dead Redemption 2\\NewspaperSeller.asi" \
    "Vollständiger Name des fehlerhaften Pakets: "
}
out_file() { printf '\xff\xfe' && iconv -f UTF-8 -t UTF-16LE; }
event_viewer NewspaperSeller.asi "$dll_main" "$version" >"$scratch/three-part-version"
event_viewer NewspaperSeller.asi "$dll_main" 0.9.0.0 >"$scratch/other-version"
xml_view "$dll_main" >"$scratch/xml"
tr -d '\r\n' <"$scratch/xml" | sed 's/- <//g; s/^/</' >"$scratch/xml-one-line"
xml_view "$dll_main" 0.9.0.0 >"$scratch/xml-other-version"
{ printf 'Log Name:      Application\r\nSource:        Application Error\r\nDescription:\r\n' &&
  cat "$scratch/report" && printf 'Event Xml:\r\n' && cat "$scratch/xml"; } >"$scratch/details"
german_event_viewer "$dll_main" >"$scratch/german"
german_event_viewer "$dll_main" 0.9.0.0 >"$scratch/german-other-version"
out_file <"$scratch/report" >"$scratch/utf16"
out_file <"$scratch/german" >"$scratch/german-utf16"
out_file <"$scratch/other-version" >"$scratch/utf16-other-version"
iconv -f UTF-8 -t UTF-16LE <"$scratch/report" >"$scratch/utf16-no-mark"
{ printf '\xfe\xff' && iconv -f UTF-8 -t UTF-16BE <"$scratch/report"; } >"$scratch/utf16-big-endian"
{ cat "$scratch/utf16" && printf 'x'; } >"$scratch/utf16-odd-length"
printf '%s\r\n' "Nom du module défaillant : NewspaperSeller.asi, version : $module_version" \
  "Décalage de l'erreur : 0x$(printf %016x $((16#$dll_main)))" >"$scratch/french"
sed 's/<Data Name="[A-Za-z]*">/<Data>/' "$scratch/xml" >"$scratch/xml-unnamed"
"$tools-objcopy" --only-keep-debug "$debug_file" "$scratch/no-version.debug"

# name | stdin | arguments | status | the answer's first line, or none |
# what the error output matches (a pattern), or none
other_version="*0.9.0.0*$module_version*lines may be wrong*--any-version*"
forms=(
  "the report of this version|report||0|$dll_main_answer|"
  "a version of three numbers|three-part-version||0|$dll_main_answer|"
  "a report of another version|other-version||1||$other_version"
  "another version, with --any-version|other-version|--any-version|0|$dll_main_answer|*0.9.0.0*may be wrong*"
  "the XML view|xml||0|$dll_main_answer|"
  "the XML view on one line|xml-one-line||0|$dll_main_answer|"
  "the XML view of another version|xml-other-version||1||$other_version"
  "the text and the XML of one crash|details||0|$dll_main_answer|"
  "a German report|german||0|$dll_main_answer|"
  "a German report of another version|german-other-version||1||$other_version"
  "UTF-16, as Out-File writes it|utf16||0|$dll_main_answer|"
  "a German report in UTF-16|german-utf16||0|$dll_main_answer|"
  "UTF-16 of another version|utf16-other-version||1||$other_version"
  "UTF-16 without a byte order mark|utf16-no-mark||0|$dll_main_answer|"
  "UTF-16, big-endian|utf16-big-endian||0|$dll_main_answer|"
  "UTF-16 with a byte too many|utf16-odd-length||0|$dll_main_answer|"
  "a French report|french||1||*names NewspaperSeller.asi, but in a form symbolize does not read*"
  "an XML view without data names|xml-unnamed||1||*in a form symbolize does not read*"
  "a debug file that does not say its version|report|--debug $scratch/no-version.debug|0|$dll_main_answer|*does not say its version*$module_version*"
)
for entry in "${forms[@]}"; do
  IFS='|' read -r name input arguments want_status want_out want_err <<<"$entry"
  run "$name" "$scratch/$input" --debug "$debug_file" $arguments
  [ "$status" -eq "$want_status" ] || fail "$name: status $status, not $want_status ($err)"
  if [ -n "$want_out" ]; then
    [ "$out" = "$want_out" ] || fail "$name: '$out', not '$want_out'"
  else
    [ -z "$out" ] || fail "$name: '$out' on stdout"
  fi
  if [ -n "$want_err" ]; then
    # shellcheck disable=SC2053 # the table's column is a pattern
    [[ $err == symbolize:$want_err ]] && [ "$(grep -c '' <<<"$err")" -eq 1 ] ||
      fail "$name: '$err', not '$want_err'"
  else
    [ -z "$err" ] || fail "$name: '$err' on stderr"
  fi
done

# A file that is not the debug file is no help, and says so.
echo "not a debug file" >"$scratch/text.debug"
"$tools-objcopy" --strip-debug "$debug_file" "$scratch/stripped.debug"
for entry in "a text file|$scratch/text.debug|not a debug file" \
  "a stripped image|$scratch/stripped.debug|no debug information" \
  "no file|$scratch/no-such.debug|no debug file"; do
  IFS='|' read -r name file want <<<"$entry"
  run "$name" "$none" --debug "$file" "0x$dll_main"
  [ "$status" -eq 1 ] && [[ $err == symbolize:*"$want"* ]] || fail "$name: status $status and '$err'"
done

run "--help" "$none" --help
[ "$status" -eq 0 ] && [[ $out == usage:*"Fault offset:"* ]] && [ -z "$err" ] ||
  fail "--help: status $status, '$(head -1 <<<"$out")' on stdout, '$err' on stderr"

# Hostile pastes. Every byte value, the report inside them, lines of a
# megabyte, thousands of module lines, and offsets beyond 64 bits.
all_bytes() { for _ in 1 2 3 4; do printf "$(printf '\\%03o' {0..255})"; done; }
all_bytes >"$scratch/binary"
{ all_bytes && cat "$scratch/report" && all_bytes; } >"$scratch/report-in-binary"
head -c 1000000 /dev/zero | tr '\0' A >"$scratch/long-line"
{ head -c 900000 /dev/zero | tr '\0' ' ' && echo "NewspaperSeller.asi+0x$dll_main"; } >"$scratch/long-line-with-offset"
head -c 1100000 /dev/zero | tr '\0' A >"$scratch/too-long"
{ for _ in $(seq 15000); do echo "Faulting module name: NewspaperSeller.asi, version: 1.0.0.0"; done
  echo "Fault offset: 0x$dll_main"; } >"$scratch/many-module-lines"
for i in $(seq 4096 6096); do printf 'NewspaperSeller.asi+0x%x\n' "$i"; done >"$scratch/many-offsets"
printf 'Faulting module name: NewspaperSeller.asi, version: 1.0.0.0\nFault offset: 0x1%040x\n' \
  $((16#$dll_main)) >"$scratch/beyond-64-bits"
printf 'Faulting module name: NewspaperSeller.asi, version: 1.0.0.0\nFault offset: 0x%040x\n' \
  $((16#$dll_main)) >"$scratch/zeros-beyond-64-bits"
printf 'Faulting module name: NewspaperSeller.asi, version: 1.0.0.0\nFault offset: $(reboot)`id`\n' \
  >"$scratch/shell-words"
hostile=(
  "every byte value|binary|1|no offset"
  "a report among every byte value|report-in-binary|0|$dll_main_answer"
  "a line of a megabyte|long-line|1|no offset"
  "an offset at the end of a long line|long-line-with-offset|0|$dll_main_answer"
  "more than a megabyte|too-long|2|longer than"
  "fifteen thousand module lines|many-module-lines|0|$dll_main_answer"
  "two thousand offsets|many-offsets|2|more than"
  "an offset beyond 64 bits|beyond-64-bits|1|outside the plug-in's code"
  "leading zeros beyond 64 bits|zeros-beyond-64-bits|0|$dll_main_answer"
  "shell words for an offset|shell-words|2|not a hex offset"
)
for entry in "${hostile[@]}"; do
  IFS='|' read -r name input want_status want <<<"$entry"
  run "$name" "$scratch/$input" --debug "$debug_file"
  if [ "$want_status" -eq 0 ]; then
    [ "$status" -eq 0 ] && [ "$(head -1 <<<"$out")" = "$want" ] ||
      fail "$name: status $status, '$(head -c 200 <<<"$out")' ($(head -c 200 <<<"$err")), not '$want'"
  else
    [ "$status" -eq "$want_status" ] && [[ $err == symbolize:*"$want"* ]] && [ ${#err} -lt 400 ] ||
      fail "$name: status $status and '$(head -c 200 <<<"$err")', not $want_status and '$want'"
  fi
done
run "a very long argument" "$none" --debug "$debug_file" "0x$(head -c 100000 /dev/zero | tr '\0' f)"
[ "$status" -eq 1 ] && [[ $err == symbolize:*"outside the plug-in's code" ]] && [ ${#err} -lt 400 ] ||
  fail "a very long argument: status $status and '$(head -c 200 <<<"$err")'"
run "an argument of control bytes" "$none" --debug "$debug_file" $'0x13\e[2J\x01'
[ "$status" -eq 2 ] && [[ $err == *"0x13?[2J?"* ]] || fail "control bytes: status $status and '$err'"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: symbolize reads ${#known_functions[@]} known functions in every form, reports and hostile pastes"
