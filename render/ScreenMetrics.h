#pragma once
// The primary screen as the library found it at load, the row pitch that
// follows from it, and the rules that turn layout pixels into the screen
// fractions the drawing natives take. Layout pixels keep their value on every
// resolution; only the row pitch and the text size follow the screen.
#include <cstdint>

extern float g_ScreenWidth;   // primary screen width in pixels
extern float g_ScreenHeight;  // primary screen height in pixels
extern float g_RowHeight;     // vertical pitch of the menu rows: 5 % of the screen height
// Width the text size is scaled to: the screen width at load; the script's
// start-up replaces it with the game window's width when it finds the window.
extern std::int32_t g_WindowWidth;
// Width the text size is scaled from: -1 until the first text draw reads it.
extern std::int32_t g_FontReferenceWidth;

// Reads the screen from the system, as the library does once at load.
void InitializeScreenMetrics();

// Pixels to fractions for sprites: the single-precision reciprocal of the
// screen size times the pixels. A zero screen size gives the fraction 0.
float SpriteFractionX(float pixels);
float SpriteFractionY(float pixels);
// Pixels to fractions for text: the pixels divided by the screen size. A zero
// screen size gives the fraction 0.
float TextFractionX(float pixels);
float TextFractionY(float pixels);
