#pragma once
// The primary screen as the library found it at load, the row pitch and the
// layout scale that follow from it, and the rules that turn layout pixels into
// the screen fractions the drawing natives take.
//
// The menu is laid out in pixels of a screen 1080 pixels tall. On a taller
// screen layout pixels keep their value and the menu covers less of it; on a
// shorter one every layout position, size and text size shrinks by the
// layout scale, so the whole menu stays on the screen. The row pitch follows
// the screen's height on every screen, so it is never scaled again.
#include <cstdint>

extern float g_ScreenWidth;   // primary screen width in pixels
extern float g_ScreenHeight;  // primary screen height in pixels
extern float g_RowHeight;     // vertical pitch of the menu rows: 5 % of the screen height
// The screen's height over 1080 on a shorter screen, exactly 1 otherwise.
extern float g_LayoutScale;
// Width the text size is scaled to: the screen width at load; the script's
// start-up replaces it with the game window's width when it finds the window.
extern std::int32_t g_WindowWidth;
// Width the text size is scaled from: -1 until the first text draw reads it.
extern std::int32_t g_FontReferenceWidth;

// Reads the screen from the system, as the library does once at load.
void InitializeScreenMetrics();
// At script start: the game window's width, when the window is found, becomes
// g_WindowWidth; otherwise it keeps the screen width.
void ReadGameWindowWidth();

// Layout pixels on this screen: the pixels times the layout scale.
float ScaledLayout(float pixels);
// A text size of the layout on this screen: the size times the layout scale,
// rounded to the nearest whole size, halves away from zero. At scale 1 this is
// the size itself; the game window's share of the screen applies on top.
int ScaledTextSize(int size);

// Pixels to fractions for sprites: the single-precision reciprocal of the
// screen size times the pixels. A zero screen size gives the fraction 0.
float SpriteFractionX(float pixels);
float SpriteFractionY(float pixels);
// Pixels to fractions for text: the pixels divided by the screen size. A zero
// screen size gives the fraction 0.
float TextFractionX(float pixels);
float TextFractionY(float pixels);
