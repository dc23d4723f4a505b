#pragma once
// The one door to Windows. The game build gets the real <windows.h>; the
// simulator build gets stand-ins with the same names and types from sim/.
// The plug-in uses GetSystemMetrics, FindWindowA, GetWindowRect and GetTickCount.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include "sim/Win32StandIns.h"
#endif
