// The library's entry point: registers the script and the keyboard callback on
// attach and unregisters them on detach. Nothing else.
#include "ScriptHook.h"
#include "Win32.h"
#include "host/KeyStates.h"
#include "script/ScriptMain.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      scriptRegister(module, ScriptMain);
      keyboardHandlerRegister(OnKeyboardMessage);
      break;
    case DLL_PROCESS_DETACH:
      scriptUnregister(module);
      keyboardHandlerUnregister(OnKeyboardMessage);
      break;
    default:
      break;
  }
  return TRUE;
}
