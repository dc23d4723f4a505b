#include "features/examples/TextMessage.h"

#include <cstdint>

#include "host/NativeCall.h"

namespace {
// UILOG::_UILOG_SET_CACHED_OBJECTIVE: takes the message's text.
constexpr std::uint64_t kUilogSetCachedObjective = 0xFA233F8FE190514C;
// UILOG::_UILOG_PRINT_CACHED_OBJECTIVE: shows it.
constexpr std::uint64_t kUilogPrintCachedObjective = 0xE9990552DEC71600;
// UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE: lets the next message show too.
constexpr std::uint64_t kUilogClearHasDisplayedCachedObjective = 0xA3108D6981A5CADB;
// UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE: drops the text again.
constexpr std::uint64_t kUilogClearCachedObjective = 0xDFF0D417277B41F8;
}  // namespace

void ShowTextMessage(const char* text) {
  NativeCall(kUilogSetCachedObjective, text);
  NativeCall(kUilogPrintCachedObjective);
  NativeCall(kUilogClearHasDisplayedCachedObjective);
  NativeCall(kUilogClearCachedObjective);
}
