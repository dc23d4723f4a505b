#pragma once
// The simulator's declarations of the game natives the plug-in calls: the
// game's namespace and name for each hash, and the types of its parameters,
// so that the call log can copy what pointer arguments point at and print
// every call the way a mod developer reads it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

enum class ArgKind : std::uint8_t { Int, Bool, Hash, Float, Text, Handle, Record };

struct Param {
  ArgKind kind;
  const char* name;
  std::uint32_t recordBytes = 0;   // Record: how many bytes the game reads there
  std::uint32_t textSlotMask = 0;  // Record: 8-byte slots that hold text addresses
};

enum class ReturnKind : std::uint8_t { Void, Int, Bool, Hash, Float, Handle, Vector3, Text };

struct NativeInfo {
  std::uint64_t hash;
  const char* space;
  const char* name;
  std::vector<Param> params;
  ReturnKind returns;

  // "NAMESPACE::NAME", as mods write it.
  std::string FullName() const;
  // Whether `fullName` is "NAMESPACE::NAME" of this native (no allocation).
  bool IsNamed(std::string_view fullName) const;
};

const std::vector<NativeInfo>& AllNatives();
// Null when the simulator does not know the native.
const NativeInfo* FindNative(std::uint64_t hash);
const NativeInfo* FindNative(std::string_view fullName);
// The hash of a native named "NAMESPACE::NAME"; aborts on a name it does not
// know, since that is a typo in a test or in the simulator itself.
std::uint64_t NativeHashOf(std::string_view fullName);

}  // namespace sim
