/*
 * Turns recorded calls back into readable text and answers queries about them. Describe pairs each
 * raw argument with its declared parameter, and ArgText picks the format from the parameter's
 * kind; Dump puts one described call on each line. The typed getters skip the declared kind and
 * simply reinterpret the raw bits, so the caller must know what an argument is.
 */
#include "sim/CallLog.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

#include "sim/HashNames.h"

namespace sim {
namespace {

// `digits` is a minimum width, zero-padded: 31 gives 0x1F with 1 digit and 0x0000001F with 8.
std::string Hex(std::uint64_t value, int digits) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%0*" PRIX64, digits, value);
  return buffer;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The float's bits sit in the low half of the slot: 0x3F800000 prints as 1. %g keeps six
// significant digits, so close values can print alike.
std::string FloatText(std::uint64_t raw) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g",
                static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(raw))));
  return buffer;
}

std::string HashText(std::uint32_t hash) {
  if (auto name = NameOfHash(hash)) return "hash(" + Quoted(*name) + ")";
  return Hex(hash, 8);
}

std::string RecordText(const LoggedArg& arg) {
  std::string out = "{";
  for (std::size_t slot = 0; slot < arg.record.size(); ++slot) {
    if (slot > 0) out += ", ";
    if (slot < arg.recordTexts.size() && !arg.recordTexts[slot].empty()) {
      out += Quoted(arg.recordTexts[slot]);
    } else {
      out += std::to_string(arg.record[slot]);
    }
  }
  return out + "}";
}

std::string ArgText(const Param* param, const LoggedArg& arg) {
  if (param == nullptr) return Hex(arg.raw, 1);
  switch (param->kind) {
    case ArgKind::Int:
    case ArgKind::Handle:
      // Only the low 32 bits count, read as signed: 0xFFFFFFFF prints as -1.
      return std::to_string(static_cast<std::int32_t>(arg.raw));
    case ArgKind::Bool:
      return static_cast<std::uint32_t>(arg.raw) != 0 ? "true" : "false";
    case ArgKind::Hash:
      return HashText(static_cast<std::uint32_t>(arg.raw));
    case ArgKind::Float:
      return FloatText(arg.raw);
    case ArgKind::Text:
      // The raw pointer decides, because the copied text is empty both for a null pointer and for
      // an empty text.
      return arg.raw == 0 ? "null" : Quoted(arg.text);
    case ArgKind::Record:
      return arg.raw == 0 ? "null" : RecordText(arg);
  }
  return Hex(arg.raw, 1);
}

}  // namespace

std::string LoggedCall::Name() const {
  if (kind == CallKind::GlobalAccess) return "getGlobalPtr";
  return info != nullptr ? info->FullName() : Hex(hash, 16);
}

// A global access never matches, nor does a native without catalog info.
bool LoggedCall::Is(std::string_view fullName) const {
  return kind == CallKind::Native && info != nullptr && info->IsNamed(fullName);
}

// Here and in the getters below, at() throws std::out_of_range when the call had fewer arguments.
std::int32_t LoggedCall::Int(std::size_t i) const {
  return static_cast<std::int32_t>(args.at(i).raw);
}
std::uint32_t LoggedCall::Hash(std::size_t i) const {
  return static_cast<std::uint32_t>(args.at(i).raw);
}
bool LoggedCall::Bool(std::size_t i) const {
  return static_cast<std::uint32_t>(args.at(i).raw) != 0;
}
float LoggedCall::Float(std::size_t i) const {
  return std::bit_cast<float>(static_cast<std::uint32_t>(args.at(i).raw));
}
const std::string& LoggedCall::Text(std::size_t i) const { return args.at(i).text; }

// The pointers lead into the log's own vector: adding a call may move the entries and Clear
// destroys them, so use the result before either.
std::vector<const LoggedCall*> CallLog::Named(std::string_view fullName) const {
  std::vector<const LoggedCall*> found;
  for (const LoggedCall& call : calls_) {
    if (call.Is(fullName)) found.push_back(&call);
  }
  return found;
}

std::vector<const LoggedCall*> CallLog::InFrame(int frame) const {
  std::vector<const LoggedCall*> found;
  for (const LoggedCall& call : calls_) {
    if (call.frame == frame) found.push_back(&call);
  }
  return found;
}

std::string CallLog::Dump() const {
  std::string out;
  for (const LoggedCall& call : calls_) {
    out += "frame " + std::to_string(call.frame) + "  " + Describe(call) +
           (call.withoutEffect ? "  # without effect" : "") + "\n";
  }
  return out;
}

std::string Describe(const LoggedCall& call) {
  if (call.kind == CallKind::GlobalAccess) return "getGlobalPtr(" + std::to_string(call.hash) + ")";
  std::string out = call.Name() + "(";
  // Arguments beyond the declared parameters, or of an unknown native, get no Param and print as
  // plain hex.
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    const Param* param =
        (call.info != nullptr && i < call.info->params.size()) ? &call.info->params[i] : nullptr;
    if (i > 0) out += ", ";
    out += ArgText(param, call.args[i]);
  }
  return out + ")";
}

}  // namespace sim
