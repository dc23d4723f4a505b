#include "render/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

#include "Win32.h"

float g_ScreenWidth = 0.0f;
float g_ScreenHeight = 0.0f;
float g_RowHeight = 0.0f;
float g_LayoutScale = 1.0f;
std::int32_t g_WindowWidth = 0;
std::int32_t g_FontReferenceWidth = -1;

namespace {
// A menu row is 5 % of the screen height tall.
constexpr float kRowHeightShare = 0.05f;
// The screen height the layout pixels are made for.
constexpr float kLayoutScreenHeight = 1080.0f;

constexpr const char* kGameWindowTitle = "Red Dead Redemption 2";

// Shorter screens shrink the layout by their share of 1080, worked in single
// precision; a height the system reported as 0 or less shrinks it to nothing.
float LayoutScaleFor(float screenHeight) {
  if (screenHeight >= kLayoutScreenHeight) return 1.0f;
  return std::max(screenHeight, 0.0f) / kLayoutScreenHeight;
}

// A screen size the system reported as 0 places everything at 0 instead of
// sending an infinity or NaN to the game.
float Reciprocal(float size) { return size != 0.0f ? 1.0f / size : 0.0f; }
float Divide(float pixels, float size) { return size != 0.0f ? pixels / size : 0.0f; }

// Read while the library is loaded, before the script first runs.
[[maybe_unused]] const bool kScreenMetricsRead = (InitializeScreenMetrics(), true);
}  // namespace

void InitializeScreenMetrics() {
  g_ScreenWidth = static_cast<float>(GetSystemMetrics(SM_CXSCREEN));
  g_ScreenHeight = static_cast<float>(GetSystemMetrics(SM_CYSCREEN));
  g_RowHeight = g_ScreenHeight * kRowHeightShare;
  g_LayoutScale = LayoutScaleFor(g_ScreenHeight);
  g_WindowWidth = GetSystemMetrics(SM_CXSCREEN);
  g_FontReferenceWidth = -1;
}

void ReadGameWindowWidth() {
  HWND window = FindWindowA(nullptr, kGameWindowTitle);
  RECT rect{};
  if (window != nullptr && GetWindowRect(window, &rect)) g_WindowWidth = rect.right - rect.left;
}

float ScaledLayout(float pixels) { return pixels * g_LayoutScale; }

// Rounded rather than truncated, so a scaled size is never a whole point
// smaller than its share. Worked in double precision: the product of a 32-bit
// size and a scale from 0 to 1 is exact enough, and at scale 1 it is the size.
int ScaledTextSize(int size) {
  return static_cast<int>(std::llround(static_cast<double>(size) * g_LayoutScale));
}

float SpriteFractionX(float pixels) { return pixels * Reciprocal(g_ScreenWidth); }
float SpriteFractionY(float pixels) { return pixels * Reciprocal(g_ScreenHeight); }
float TextFractionX(float pixels) { return Divide(pixels, g_ScreenWidth); }
float TextFractionY(float pixels) { return Divide(pixels, g_ScreenHeight); }
