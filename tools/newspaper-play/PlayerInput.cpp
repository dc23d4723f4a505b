/*
 * Input events are queued as they arrive, and Next takes from that queue what a single game frame
 * does. Steps that run no frame are gathered ahead of the first press or hold in the queue;
 * whatever follows it waits for a later frame. A hold outlives the queue in holding_ until it is
 * let go or something else arrives. Walking is kept as state, not queued, and gets the frame only
 * when nothing else claims it.
 */
#include "tools/newspaper-play/PlayerInput.h"

#include "tools/scenario/MakeStep.h"

namespace play {

void PlayerInput::SwitchTo(Device device) {
  if (device == device_) return;
  device_ = device;
  Instant(simcmd::make::UseDevice(device));
}

void PlayerInput::Down(const Binding& binding, Device device, bool repeat, bool playerFree) {
  // A key with both a walk and a use walks while the player is free and does its use otherwise.
  // Walking returns before SwitchTo, so it queues no device step.
  const bool walks = binding.walk != Walk::None && (binding.use == Use::None || playerFree);
  if (walks) {
    walkKeys_.insert(&binding);
    return;
  }
  if (binding.use == Use::None) return;
  if (repeat && binding.use != Use::Press) return;  // a held key goes on being held
  SwitchTo(device);
  switch (binding.use) {
    case Use::Press:
    case Use::Hold:
      queue_.push_back({{}, &binding, false, device});
      break;
    case Use::Message:
      Instant(simcmd::make::Key(binding.input, true));
      break;
    case Use::LockOn:
      // With the mouse button and the trigger both down, only the first queues a lock-on, and only
      // the last one let go ends it.
      if (lockOnHeld_.insert(&binding).second && lockOnHeld_.size() == 1)
        Instant(simcmd::make::LockOn(true));
      break;
    case Use::None:
      break;
  }
}

void PlayerInput::Up(const Binding& binding) {
  walkKeys_.erase(&binding);
  if (binding.use == Use::Message) {
    Instant(simcmd::make::Key(binding.input, false));
  } else if (binding.use == Use::LockOn) {
    if (lockOnHeld_.erase(&binding) != 0 && lockOnHeld_.empty())
      Instant(simcmd::make::LockOn(false));
  } else if (binding.use == Use::Hold) {
    if (holding_ == &binding) holdReleased_ = true;
    for (Queued& queued : queue_) {
      // The hold has not started yet, so Next plays it as a single frame that is both first and
      // last.
      if (queued.binding == &binding) queued.released = true;
    }
  }
}

Walk PlayerInput::Way() const {
  int way = stick_ == Walk::Toward ? 1 : stick_ == Walk::Away ? -1 : 0;
  // Opposite directions cancel out: one key toward and one away sum to 0, no walk.
  for (const Binding* key : walkKeys_) way += key->walk == Walk::Toward ? 1 : -1;
  return way > 0 ? Walk::Toward : way < 0 ? Walk::Away : Walk::None;
}

FramePlan PlayerInput::Next(bool playerFree) {
  FramePlan plan;
  if (holding_ != nullptr) {
    // A hold is one step of its own: anything else that comes ends it.
    plan.kind = FramePlan::Kind::Hold;
    plan.input = holding_->input;
    plan.device = holdDevice_;
    // The queue stays untouched here, so what ended the hold is played from the next frame on.
    plan.last = holdReleased_ || !queue_.empty();
    if (plan.last) holding_ = nullptr;
    return plan;
  }
  while (!queue_.empty()) {
    Queued queued = std::move(queue_.front());
    queue_.pop_front();
    if (queued.binding == nullptr) {
      plan.instants.push_back(std::move(queued.instant));
      continue;
    }
    plan.input = queued.binding->input;
    plan.device = queued.device;
    if (queued.binding->use == Use::Press) {
      plan.kind = FramePlan::Kind::Press;
      return plan;
    }
    plan.kind = FramePlan::Kind::Hold;
    plan.first = true;
    plan.last = queued.released;
    if (!plan.last) {
      holding_ = queued.binding;
      holdDevice_ = queued.device;
      holdReleased_ = false;
    }
    return plan;
  }
  plan.walk = playerFree ? Way() : Walk::None;
  if (plan.walk != Walk::None) plan.kind = FramePlan::Kind::Walk;
  return plan;
}

void PlayerInput::Clear() {
  queue_.clear();
  holding_ = nullptr;
  holdReleased_ = false;
  walkKeys_.clear();
  lockOnHeld_.clear();
  stick_ = Walk::None;
  device_ = Device::Keyboard;
}

}  // namespace play
