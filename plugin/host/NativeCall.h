#pragma once
// One typed entry for the whole native-call protocol: nativeInit, one
// nativePush64 per argument, nativeCall, and the result read at once.
//
// Argument slots: integers, handles, hashes and booleans travel in the low 32
// bits with the high half zero (so -1 is 0x00000000FFFFFFFF); a float as its
// IEEE-754 bit pattern in the low half; a text or a record as its address; a
// text reference whole. Doubles and 64-bit integers are refused at compile
// time, so a stray 180.0 cannot reach the game as the wrong type.
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "GameTypes.h"
#include "ScriptHook.h"

namespace native_detail {

template <typename T>
inline constexpr bool kAlwaysFalse = false;

template <typename T>
std::uint64_t EncodeArgument(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? 1u : 0u;
  } else if constexpr (std::is_same_v<T, float>) {
    return std::bit_cast<std::uint32_t>(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    static_assert(sizeof(T) <= 4, "native arguments are 32-bit values");
    return static_cast<std::uint32_t>(value);
  } else if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<std::uintptr_t>(value);
  } else if constexpr (std::is_same_v<T, TextRef>) {
    return value.value;
  } else {
    static_assert(kAlwaysFalse<T>, "no slot encoding for this argument type");
    return 0;
  }
}

template <typename Result>
Result DecodeResult(const unsigned long long* slots) {
  const auto low = static_cast<std::uint32_t>(slots[0]);
  if constexpr (std::is_same_v<Result, bool>) {
    return low != 0;
  } else if constexpr (std::is_same_v<Result, float>) {
    return std::bit_cast<float>(low);
  } else if constexpr (std::is_same_v<Result, std::uint64_t>) {
    return slots[0];
  } else if constexpr (std::is_integral_v<Result>) {
    static_assert(sizeof(Result) == 4, "native results are 32-bit values");
    return static_cast<Result>(low);
  } else if constexpr (std::is_same_v<Result, TextRef>) {
    return TextRef{slots[0]};
  } else if constexpr (std::is_same_v<Result, Vector3>) {
    Vector3 position;
    position.x = std::bit_cast<float>(static_cast<std::uint32_t>(slots[0]));
    position.y = std::bit_cast<float>(static_cast<std::uint32_t>(slots[1]));
    position.z = std::bit_cast<float>(static_cast<std::uint32_t>(slots[2]));
    return position;
  } else {
    static_assert(kAlwaysFalse<Result>, "no decoding for this result type");
  }
}

}  // namespace native_detail

// Calls the native `hash` with `args` in push order and returns its result as `Result`.
template <typename Result = void, typename... Args>
Result NativeCall(std::uint64_t hash, Args... args) {
  nativeInit(hash);
  (nativePush64(native_detail::EncodeArgument(args)), ...);
  const unsigned long long* slots = nativeCall();
  if constexpr (!std::is_void_v<Result>) {
    return native_detail::DecodeResult<Result>(slots);
  }
}
