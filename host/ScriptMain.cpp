/*
 * Keeps the script running forever, yielding to the host on every pass.
 */
#include "host/ScriptMain.h"

#include "host/ScriptHook.h"

void ScriptMain() {
  for (;;) {
    scriptWait(0);
  }
}
