#pragma once
// The one door to Windows. The plug-in uses GetSystemMetrics, FindWindowA,
// GetWindowRect and GetTickCount, and is entered through DllMain. The game
// build gets the real <windows.h>. The simulator build gets the same names
// and types declared here, for that small subset only; the simulator
// implements the four functions.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cstdint>

using BOOL = int;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using LPVOID = void*;
using LPCSTR = const char*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
struct HWND__;
using HWND = HWND__*;

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;

#define WINAPI
#define TRUE 1
#define FALSE 0
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1

extern "C" {
int GetSystemMetrics(int index);
HWND FindWindowA(LPCSTR className, LPCSTR windowName);
BOOL GetWindowRect(HWND window, LPRECT rect);
DWORD GetTickCount();

// The library's entry point. The simulator's loader looks it up by name, so
// the module exports it although the plug-in hides its other symbols.
__attribute__((visibility("default"))) BOOL WINAPI DllMain(HINSTANCE module, DWORD reason,
                                                           LPVOID reserved);
}
#endif
