#pragma once
// The two texture dictionaries the menu draws from. The game draws a sprite
// only once its dictionary is loaded, and no public source says these two
// always are; so they are asked for at start-up, and again in any frame of
// the open menu in which one is not loaded yet.

inline constexpr const char* kGenericTextures = "generic_textures";
inline constexpr const char* kMenuTextures = "menu_textures";

// Start-up: asks the game to load both.
void RequestMenuTextures();
// A frame of the open menu: asks again for either one not loaded yet.
void RequestMenuTexturesNotLoaded();
