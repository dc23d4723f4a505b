/*
 * Keeps the last keyboard message of each key in a lock-free table: the callback overwrites the
 * key's entry, and the query compares its time and release flag with the current tick count.
 */
#include "host/KeyStates.h"

#include "Win32.h"

constinit std::array<KeyState, kKeyStateCount> g_KeyStates{};

void OnKeyboardMessage(unsigned long key, unsigned short /*repeats*/, unsigned char /*scanCode*/,
                       int /*isExtended*/, int isWithAlt, int wasDownBefore, int isUpNow) {
  if (key >= kKeyStateCount) {
    return;
  }
  KeyState& entry = g_KeyStates[key];
  entry.time.store(static_cast<std::uint32_t>(GetTickCount()), std::memory_order_relaxed);
  entry.flagA.store(isWithAlt, std::memory_order_relaxed);
  entry.flagB.store(wasDownBefore, std::memory_order_relaxed);
  entry.released.store(isUpNow, std::memory_order_relaxed);
}

bool IsKeyHeldWithin(unsigned key, std::uint32_t windowMs) {
  if (key >= kKeyStateCount) {
    return false;
  }
  const KeyState& entry = g_KeyStates[key];
  // With time 1000 and windowMs 100, a press counts through tick 1099 and no longer at 1100.
  const std::uint32_t heldUntil = entry.time.load(std::memory_order_relaxed) + windowMs;
  const auto now = static_cast<std::uint32_t>(GetTickCount());
  return now < heldUntil && entry.released.load(std::memory_order_relaxed) == 0;
}
