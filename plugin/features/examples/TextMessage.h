#pragma once
// A short text message shown to the player through the game's objective log.

// Shows `text`, which may carry the game's markup tokens ("~COLOR_OBJECTIVE~", "~s~").
void ShowTextMessage(const char* text);
