/*
 * Turns expected calls into pass or fail results against the simulator's call log. An ExpectedCall
 * checks name and argument count, then lets each Arg compare the logged raw bits in the way its
 * kind demands. The list checks are built on that: Only and AllOf narrow a log to pointers, which
 * CallsAre compares position by position and CallsInclude walks as an ordered subsequence. On
 * failure the same objects describe themselves, so both sides of a mismatch read as calls.
 */
#include "tests/support/CallMatchers.h"

#include <bit>
#include <cstdio>

#include "sim/NameHash.h"

namespace simtest {

Arg Arg::HashOf(std::string name) {
  Arg arg(Kind::Hash);
  // The hash decides the match; the name is kept only so that Describe can print it.
  arg.int_ = sim::NameHash(name);
  arg.text_ = std::move(name);
  return arg;
}

Arg Arg::Any() { return Arg(Kind::Any); }

bool Arg::Matches(const sim::LoggedArg& actual) const {
  switch (kind_) {
    case Kind::Int:
    case Kind::Hash:
      // Narrowing to 32 bits makes a negative int comparable: Arg(-1) holds -1 and matches a raw
      // 0xFFFFFFFF.
      return actual.raw == static_cast<std::uint32_t>(int_);
    case Kind::Bool:
      return actual.raw == static_cast<std::uint64_t>(int_);
    case Kind::Float:
      // Comparing bits keeps 0.0f and -0.0f apart, and lets a NaN match an identical NaN.
      return actual.raw == std::bit_cast<std::uint32_t>(float_);
    case Kind::Text:
      // A raw value of 0 fails even when the expected text is empty.
      return actual.raw != 0 && actual.text == text_;
    case Kind::Any:
      return true;
  }
  return false;
}

std::string Arg::Describe() const {
  switch (kind_) {
    case Kind::Int:
      return std::to_string(static_cast<std::int32_t>(int_));
    case Kind::Bool:
      return int_ != 0 ? "true" : "false";
    case Kind::Float: {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(float_));
      return buffer;
    }
    case Kind::Text:
      return "\"" + text_ + "\"";
    case Kind::Hash:
      return "hash(\"" + text_ + "\")";
    case Kind::Any:
      return "_";
  }
  return "?";
}

std::string ExpectedCall::Describe() const {
  std::string out = name + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ", ";
    out += args[i].Describe();
  }
  return out + ")";
}

bool ExpectedCall::Matches(const sim::LoggedCall& call) const {
  // The size check also keeps call.args[i] in range below.
  if (!call.Is(name) || call.args.size() != args.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].Matches(call.args[i])) return false;
  }
  return true;
}

namespace {
std::string Got(const sim::LoggedCall& call) {
  return sim::Describe(call) + " at frame " + std::to_string(call.frame);
}
}  // namespace

testing::AssertionResult IsCall(const sim::LoggedCall* call, const ExpectedCall& expected) {
  if (call == nullptr) {
    return testing::AssertionFailure() << "expected " << expected.Describe() << ", got no call";
  }
  if (expected.Matches(*call)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "expected " << expected.Describe() << ", got " << Got(*call);
}

std::vector<const sim::LoggedCall*> Only(const std::vector<const sim::LoggedCall*>& calls,
                                         std::initializer_list<std::string_view> names) {
  std::vector<const sim::LoggedCall*> kept;
  for (const sim::LoggedCall* call : calls) {
    for (std::string_view name : names) {
      if (call->Is(name)) {
        kept.push_back(call);
        // Stops at the first hit, so a name listed twice doesn't keep the call twice.
        break;
      }
    }
  }
  return kept;
}

std::vector<const sim::LoggedCall*> AllOf(const sim::CallLog& log) {
  std::vector<const sim::LoggedCall*> all;
  for (const sim::LoggedCall& call : log.All()) all.push_back(&call);
  return all;
}

std::vector<const sim::LoggedCall*> Only(const sim::CallLog& log,
                                         std::initializer_list<std::string_view> names) {
  return Only(AllOf(log), names);
}

testing::AssertionResult CallsAre(const std::vector<const sim::LoggedCall*>& calls,
                                  const std::vector<ExpectedCall>& expected) {
  // The shared prefix is compared first, so a wrong call is reported ahead of a wrong count:
  // expecting A, B and getting A, C, D fails at call 1, not at the surplus D.
  const std::size_t common = std::min(calls.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (!expected[i].Matches(*calls[i])) {
      return testing::AssertionFailure() << "call " << i << ": expected " << expected[i].Describe()
                                         << ", got " << Got(*calls[i]);
    }
  }
  if (calls.size() > expected.size()) {
    return testing::AssertionFailure()
           << "expected " << expected.size() << " calls, got also " << Got(*calls[expected.size()]);
  }
  if (calls.size() < expected.size()) {
    return testing::AssertionFailure() << "expected " << expected[calls.size()].Describe()
                                       << " as call " << calls.size() << ", got no more calls";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult CallsInclude(const std::vector<const sim::LoggedCall*>& calls,
                                      const std::vector<ExpectedCall>& expected) {
  std::size_t next = 0;
  for (const sim::LoggedCall* call : calls) {
    // Each call meets at most one expectation, so two equal expectations need two calls. For A, B
    // among A, C, B, next goes 1, 1, 2.
    if (next < expected.size() && expected[next].Matches(*call)) ++next;
  }
  if (next == expected.size()) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure();
  failure << "expected " << expected[next].Describe() << " (expectation " << next
          << ") after the ones before it; the calls were:\n";
  for (const sim::LoggedCall* call : calls) failure << "  " << Got(*call) << "\n";
  return failure;
}

}  // namespace simtest
