/*
 * Answers the script's questions about input from sets of control hashes. Presses, releases and
 * disabled controls are gathered during a frame and dropped at its end, while held controls stay
 * until let go.
 */
#include "sim/world/Controls.h"

#include "sim/Host.h"
#include "sim/NameHash.h"

namespace sim {

void Controls::Tap(std::string_view controlName) { Tap(NameHash(controlName)); }

void Controls::HoldDown(std::uint32_t control) {
  // The insert succeeds only for a control not yet held, so holding it again adds no second press.
  if (held_.insert(control).second) Press(control);
}

void Controls::LetGo(std::uint32_t control) {
  if (held_.erase(control) != 0) Release(control);
}

void Controls::Install(Host& host) {
  host.OnEndFrame([this] { EndFrame(); });
  host.On("PAD::IS_USING_KEYBOARD_AND_MOUSE",
          [this](NativeContext& call) { call.ReturnBool(usingKeyboard); });
  // A control answers in the group of the device in use; a disabled control
  // does not report presses, except to the "disabled" test.
  host.On("PAD::IS_CONTROL_JUST_PRESSED", [this](NativeContext& call) {
    // With the keyboard in use, a question about group 2 is answered false even if the control was
    // pressed.
    call.ReturnBool(call.Int(0) == group() && JustPressed(call.Hash(1)) &&
                    !IsDisabled(call.Int(0), call.Hash(1)));
  });
  host.On("PAD::IS_CONTROL_JUST_RELEASED", [this](NativeContext& call) {
    call.ReturnBool(call.Int(0) == group() && JustReleased(call.Hash(1)) &&
                    !IsDisabled(call.Int(0), call.Hash(1)));
  });
  host.On("PAD::IS_DISABLED_CONTROL_JUST_PRESSED", [this](NativeContext& call) {
    call.ReturnBool(call.Int(0) == group() && JustPressed(call.Hash(1)));
  });
  host.On("PAD::DISABLE_CONTROL_ACTION", [this](NativeContext& call) {
    disabled_.insert({call.Int(0), call.Hash(1)});
  });
}

// A script must disable a control again in each frame it wants it blocked.
void Controls::EndFrame() {
  justPressed_.clear();
  justReleased_.clear();
  disabled_.clear();
}

}  // namespace sim
