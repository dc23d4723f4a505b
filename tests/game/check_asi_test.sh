#!/usr/bin/env bash
# The game build's check tried on two small DLLs made here that are alike in
# all but one thing: both import the nine host functions as the plug-in does,
# one also exports a function. The check must pass the first and fail the
# second, naming the export.
#   check_asi_test.sh CXX HOST_IMPORT_LIB [OBJDUMP]
set -euo pipefail
cxx=${1:?usage: check_asi_test.sh CXX HOST_IMPORT_LIB [OBJDUMP]}
import_lib=${2:?}
objdump=${3:-x86_64-w64-mingw32-objdump}
check=$(dirname "$0")/check_asi.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/small.cpp" <<'CPP'
#include <windows.h>
extern "C" {
void scriptRegister(HINSTANCE, void (*)());
void scriptUnregister(HINSTANCE);
void scriptWait(unsigned long);
void keyboardHandlerRegister(void (*)(unsigned long, unsigned short, unsigned char, int, int, int, int));
void keyboardHandlerUnregister(void (*)(unsigned long, unsigned short, unsigned char, int, int, int, int));
void nativeInit(unsigned long long);
void nativePush64(unsigned long long);
unsigned long long* nativeCall();
unsigned long long* getGlobalPtr(int);
#ifdef WITH_EXPORT
__declspec(dllexport) int SmallInternals() { return 1; }
#endif
}
// Every host function referenced, so each is imported; none is called.
static void* volatile g_hostFunctions[] = {
    reinterpret_cast<void*>(&scriptRegister),  reinterpret_cast<void*>(&scriptUnregister),
    reinterpret_cast<void*>(&scriptWait),      reinterpret_cast<void*>(&keyboardHandlerRegister),
    reinterpret_cast<void*>(&keyboardHandlerUnregister), reinterpret_cast<void*>(&nativeInit),
    reinterpret_cast<void*>(&nativePush64),    reinterpret_cast<void*>(&nativeCall),
    reinterpret_cast<void*>(&getGlobalPtr)};
BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return g_hostFunctions[0] != nullptr; }
CPP

build() {
  local name=$1
  shift
  "$cxx" -shared -O2 "$@" -o "$work/$name.dll" "$work/small.cpp" "$import_lib" \
    -static -static-libgcc -static-libstdc++ -Wl,--exclude-all-symbols
}
build without-export
build with-export -DWITH_EXPORT

failures=0
if ! "$check" "$work/without-export.dll" "$objdump" >"$work/without.out"; then
  echo "FAIL: the check refuses a DLL that exports nothing:"
  cat "$work/without.out"
  failures=$((failures + 1))
fi
if "$check" "$work/with-export.dll" "$objdump" >"$work/with.out"; then
  echo "FAIL: the check passes a DLL that exports SmallInternals"
  failures=$((failures + 1))
elif ! grep -q '^FAIL: exports 1 functions, 1 by name: SmallInternals$' "$work/with.out" ||
  [ "$(grep -c '^FAIL' "$work/with.out")" -ne 1 ]; then
  echo "FAIL: the check refuses the exporting DLL for other reasons than its export:"
  cat "$work/with.out"
  failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ok: the check passes a DLL that exports nothing and fails the same DLL with one export"
