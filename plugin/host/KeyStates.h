#pragma once
// The state of each key as the host's keyboard messages left it. The host may
// deliver messages on another thread, so every field is one aligned 32-bit
// value stored and loaded whole; a reader may see one field of an entry already
// updated and another not yet, and works with either.
#include <array>
#include <atomic>
#include <cstdint>

struct KeyState {
  std::atomic<std::uint32_t> time{0};     // GetTickCount() when the last message arrived
  std::atomic<std::int32_t> flagA{0};     // the message's fifth argument
  std::atomic<std::int32_t> flagB{0};     // the message's sixth argument
  std::atomic<std::int32_t> released{0};  // nonzero when the message was a key release
};
static_assert(sizeof(KeyState) == 16);
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

// Codes 0 to 254: 255 entries, indexed by virtual-key code.
inline constexpr unsigned kKeyStateCount = 255;
extern std::array<KeyState, kKeyStateCount> g_KeyStates;

// The host's keyboard callback: records the message in g_KeyStates. Codes of
// 255 and above are dropped. Makes no native call.
void OnKeyboardMessage(unsigned long key, unsigned short repeats, unsigned char scanCode,
                       int isExtended, int isWithAlt, int wasDownBefore, int isUpNow);

// True while `key`'s last message was a press that arrived less than
// `windowMs` ago: GetTickCount() < time + windowMs, the sum wrapping in
// unsigned 32-bit arithmetic.
bool IsKeyHeldWithin(unsigned key, std::uint32_t windowMs);
