#pragma once
// The script the host runs on its fiber: a one-time start-up, then one pass per
// game frame, forever, each pass ending in scriptWait(0). It never returns.
void ScriptMain();
