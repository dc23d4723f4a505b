#pragma once
// Expectations on the simulator's call log, written and reported in the
// game's names: a failure reads
//   expected HUD::_UI_PROMPT_SET_ENABLED(101, true), got HUD::_UI_PROMPT_SET_ENABLED(101, false) at
//   frame 12
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "sim/CallLog.h"

namespace simtest {

// One expected argument: an int, a bool, a float (compared bit for bit, as
// the plug-in must compute it), a text, the hash of a name, or anything.
class Arg {
 public:
  Arg(int value) : kind_(Kind::Int), int_(value) {}  // NOLINT: reads as the literal it stands for
  Arg(unsigned value) : kind_(Kind::Int), int_(static_cast<std::int64_t>(value)) {}  // NOLINT
  Arg(bool value) : kind_(Kind::Bool), int_(value ? 1 : 0) {}                        // NOLINT
  Arg(float value) : kind_(Kind::Float), float_(value) {}                            // NOLINT
  Arg(const char* text) : kind_(Kind::Text), text_(text) {}                          // NOLINT
  Arg(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}               // NOLINT
  static Arg HashOf(std::string name);
  static Arg Any();

  bool Matches(const sim::LoggedArg& actual) const;
  std::string Describe() const;

 private:
  enum class Kind { Int, Bool, Float, Text, Hash, Any };
  explicit Arg(Kind kind) : kind_(kind) {}
  Kind kind_;
  std::int64_t int_ = 0;
  float float_ = 0.0f;
  std::string text_;
};

inline Arg HashOf(std::string name) { return Arg::HashOf(std::move(name)); }
inline const Arg _ = Arg::Any();

struct ExpectedCall {
  std::string name;  // "HUD::_UI_PROMPT_SET_ENABLED"
  std::vector<Arg> args;
  std::string Describe() const;
  bool Matches(const sim::LoggedCall& call) const;
};

// `call` is the native `name` with exactly `args`.
testing::AssertionResult IsCall(const sim::LoggedCall* call, const ExpectedCall& expected);

// The calls of the named natives only, in log order; the rest is left out.
std::vector<const sim::LoggedCall*> Only(const std::vector<const sim::LoggedCall*>& calls,
                                         std::initializer_list<std::string_view> names);
std::vector<const sim::LoggedCall*> Only(const sim::CallLog& log,
                                         std::initializer_list<std::string_view> names);
std::vector<const sim::LoggedCall*> AllOf(const sim::CallLog& log);

// The calls are exactly `expected`, one for one.
testing::AssertionResult CallsAre(const std::vector<const sim::LoggedCall*>& calls,
                                  const std::vector<ExpectedCall>& expected);
// `expected` occur in this order among the calls, others possibly between them.
testing::AssertionResult CallsInclude(const std::vector<const sim::LoggedCall*>& calls,
                                      const std::vector<ExpectedCall>& expected);

}  // namespace simtest
