/*
 * Texts made for the script are held in one deque for this frame and one for the last; a text
 * reference is the address of its characters.
 */
#include "sim/world/Texts.h"

#include "sim/HashNames.h"
#include "sim/Host.h"

namespace sim {

void Texts::Install(Host& host) {
  host.OnEndFrame([this] { EndFrame(); });
  host.On("MISC::GET_HASH_KEY", [](NativeContext& call) {
    const char* name = call.Text(0);
    call.ReturnHash(name != nullptr ? RememberName(name) : 0);
  });
  host.On("MISC::VAR_STRING", [this](NativeContext& call) {
    const char* text = call.Text(2);
    call.ReturnText(Make(text != nullptr ? text : ""));
  });
}

const char* Texts::Make(const char* text) {
  // A deque leaves its elements in place when it grows at the end, so pointers handed out earlier
  // stay good.
  current_.emplace_back(text);
  return current_.back().c_str();
}

const char* Texts::Lookup(std::uint64_t textRef) const {
  for (const auto* store : {&current_, &previous_}) {
    for (const std::string& text : *store) {
      if (reinterpret_cast<std::uintptr_t>(text.c_str()) == textRef) return text.c_str();
    }
  }
  return nullptr;
}

void Texts::EndFrame() {
  // Swapping the deques moves no string, so this frame's addresses survive it.
  previous_.swap(current_);
  current_.clear();
}

}  // namespace sim
