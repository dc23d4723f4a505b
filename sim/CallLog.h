#pragma once
// The simulator's record of everything the plug-in asked of the game: every
// native call with its frame, hash and raw 64-bit arguments, plus copies,
// taken during the call, of the texts and records that pointer arguments
// pointed at (the plug-in's stack data is gone after the call).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/NativeCatalog.h"

namespace sim {

struct LoggedArg {
  std::uint64_t raw = 0;
  std::string text;                      // Text: the text as it was during the call
  std::vector<std::uint64_t> record;     // Record: its 8-byte slots (a short tail zero-padded)
  std::vector<std::string> recordTexts;  // Record: per slot, the text a text slot pointed at
};

enum class CallKind : std::uint8_t { Native, GlobalAccess };

struct LoggedCall {
  CallKind kind = CallKind::Native;
  int frame = 0;
  std::uint64_t hash = 0;            // the native's hash, or the global's index
  const NativeInfo* info = nullptr;  // null for a native the simulator does not know
  std::vector<LoggedArg> args;
  std::uint64_t result = 0;    // slot 0 of the answer
  bool withoutEffect = false;  // the game did nothing with it (a sprite it could not draw)

  std::string Name() const;  // "HUD::_UI_PROMPT_SET_ENABLED", or the hash in hex
  bool Is(std::string_view fullName) const;
  std::int32_t Int(std::size_t i) const;
  std::uint32_t Hash(std::size_t i) const;
  bool Bool(std::size_t i) const;
  float Float(std::size_t i) const;
  const std::string& Text(std::size_t i) const;
};

class CallLog {
 public:
  void Add(LoggedCall call) { calls_.push_back(std::move(call)); }
  // Records the answer of the call added last, and whether the game left it without effect.
  void LastResult(std::uint64_t result, bool withoutEffect = false) {
    if (calls_.empty()) return;
    calls_.back().result = result;
    calls_.back().withoutEffect = withoutEffect;
  }
  void Clear() { calls_.clear(); }
  const std::vector<LoggedCall>& All() const { return calls_; }
  std::size_t size() const { return calls_.size(); }

  // The calls of one native, by its game name, in order.
  std::vector<const LoggedCall*> Named(std::string_view fullName) const;
  // All calls made during `frame`, in order.
  std::vector<const LoggedCall*> InFrame(int frame) const;
  // How many times `fullName` was called.
  std::size_t Count(std::string_view fullName) const { return Named(fullName).size(); }

  // Every call, a line each: "frame 12  HUD::_UI_PROMPT_SET_ENABLED(101, true)".
  std::string Dump() const;

 private:
  std::vector<LoggedCall> calls_;
};

// A call as a mod developer reads it: "HUD::_UI_PROMPT_SET_ENABLED(101, true)",
// arguments decoded by their declared types, hashes by the name they hash when
// the simulator has seen that name.
std::string Describe(const LoggedCall& call);

}  // namespace sim
