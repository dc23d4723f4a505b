#pragma once
// The simulator's stand-ins for the few Windows types and functions the
// plug-in uses, with the same names and types as <windows.h>. Their answers
// come from the simulated machine (screen size, game window, tick count).
#include <cstdint>

using BOOL = int;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using LPVOID = void*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
struct HWND__;
using HWND = HWND__*;
using LPCSTR = const char*;

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;

#define WINAPI
#define APIENTRY
#define TRUE 1
#define FALSE 0
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

extern "C" {
int GetSystemMetrics(int index);
HWND FindWindowA(LPCSTR className, LPCSTR windowName);
BOOL GetWindowRect(HWND window, LPRECT rect);
DWORD GetTickCount();

// The plug-in's entry point, which the simulator's loader finds by name.
__attribute__((visibility("default"))) BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
}
