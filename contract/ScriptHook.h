#pragma once
// The script host's nine functions: the plug-in's only way into the host and,
// through the three native functions, into the game.
#include "Win32.h"

using KeyboardHandler = void (*)(unsigned long key, unsigned short repeats, unsigned char scanCode,
                                 int isExtended, int isWithAlt, int wasDownBefore, int isUpNow);

extern "C" {
// At attach: the host runs `scriptMain` on its script fiber.
void scriptRegister(HINSTANCE module, void (*scriptMain)());
// At detach: the host stops the module's script.
void scriptUnregister(HINSTANCE module);
// Yields to the game; returns at a later game frame. The plug-in always passes 0.
void scriptWait(unsigned long waitTime);
// At attach: the host forwards keyboard messages to `handler`, possibly from another thread.
void keyboardHandlerRegister(KeyboardHandler handler);
// At detach: no more keyboard messages.
void keyboardHandlerUnregister(KeyboardHandler handler);
// Starts a native call by the native's 64-bit hash.
void nativeInit(unsigned long long hash);
// Appends one 64-bit argument slot to the call being built.
void nativePush64(unsigned long long value);
// Runs the native; the result slots must be read before the next call.
unsigned long long* nativeCall();
// The address of a script global.
unsigned long long* getGlobalPtr(int globalId);
}
