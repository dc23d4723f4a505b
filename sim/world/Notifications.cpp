/*
 * Records what the script posts to the screen: toasts, copied whole when posted, and objective
 * messages, which pass through a cached text and a displayed mark. The texts object is held by
 * reference and must outlive the handlers.
 */
#include "sim/world/Notifications.h"

#include <cstring>

#include "sim/Host.h"
#include "sim/world/Texts.h"

namespace sim {

void Notifications::Install(Host& host, const Texts& texts) {
  host.On("UIFEED::_UI_FEED_POST_SAMPLE_TOAST_RIGHT", [this, &texts](NativeContext& call) {
    if (call.Raw(0) == 0 || call.Raw(1) == 0) return;
    Toast toast;
    toast.frame = call.frame();
    std::memcpy(toast.header.data(), call.Pointer<const void>(0), sizeof(toast.header));
    std::memcpy(toast.content.data(), call.Pointer<const void>(1), sizeof(toast.content));
    // Resolved at once and copied, so the toast keeps what was readable when posted; a null lookup
    // leaves the text empty.
    const char* text = texts.Lookup(toast.content[1]);
    toast.textIsLive = text != nullptr;
    toast.text = text != nullptr ? text : "";
    if (toast.content[2] != 0) toast.textureDict = reinterpret_cast<const char*>(toast.content[2]);
    toast.icon = static_cast<std::uint32_t>(toast.content[3]);
    toast.colour = static_cast<std::uint32_t>(toast.content[5]);
    toast.flag = call.Bool(2);
    toasts_.push_back(std::move(toast));
    // The result is the toast's place in the list, counted from 1.
    call.ReturnInt(static_cast<std::int32_t>(toasts_.size()));
  });

  host.On("UILOG::_UILOG_SET_CACHED_OBJECTIVE", [this](NativeContext& call) {
    cachedObjective_ = call.Text(0) != nullptr ? call.Text(0) : "";
  });
  host.On("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE", [this](NativeContext& call) {
    // Clearing the cached text leaves the mark set, so a new text stays unprinted until the mark
    // is cleared too.
    if (!cachedObjective_ || displayed_) return;
    messages_.push_back({call.frame(), *cachedObjective_});
    displayed_ = true;
  });
  host.On("UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE",
          [this](NativeContext&) { displayed_ = false; });
  host.On("UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE",
          [this](NativeContext&) { cachedObjective_.reset(); });
}

}  // namespace sim
