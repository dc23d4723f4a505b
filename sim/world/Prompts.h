#pragma once
// On-screen prompts: each made by the register-begin native and set up by the
// natives after it. A prompt is valid from its creation until it is deleted.
// It is on screen while the script shows it and, for a prompt in a ped's
// target group, while the player locks on to that ped; it is active while on
// screen and enabled. An active prompt in standard mode completes in a frame
// in which its control is released; one in hold mode completes once its
// control has been held for its hold time, and answers so while it stays held.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace sim {

class Host;
class Controls;
class LockOn;
class Peds;

struct PromptState {
  std::int32_t id = 0;
  std::uint32_t control = 0;
  std::string text;
  std::int32_t priority = 0;
  bool standardMode = false;
  std::int32_t holdMilliseconds = 0;  // 0: not a hold prompt
  bool registered = false;            // register-end was called
  bool visible = true;                // as the script set it; on screen also needs the lock-on
  bool enabled = true;
  std::int32_t group = 0;
  bool deleted = false;
  // Completion the world decided for the current frame.
  bool standardCompleted = false;
  bool holdForced = false;             // a scenario's shortcut, for the coming frame
  std::uint32_t heldMilliseconds = 0;  // the hold so far, before the coming frame
  // Frames in which the script was told the hold completed: in all, and in
  // the hold under way (more than one while the control stays held).
  int holdCompletions = 0;
  int completionsThisHold = 0;
  int lastCompletionFrame = -1;

  bool valid() const { return !deleted; }
};

class Prompts {
 public:
  void Install(Host& host, const Controls& controls, const Peds& peds, const LockOn& lockOn);
  void EndFrame();

  // Shown by the script and, in a ped's target group, locked on to that ped.
  bool OnScreen(const PromptState& prompt) const;
  bool Active(const PromptState& prompt) const { return OnScreen(prompt) && prompt.enabled; }
  // The ped whose target group holds the prompt, or 0.
  std::int32_t TargetPed(const PromptState& prompt) const;

  // Null when no prompt has that id.
  PromptState* Find(std::int32_t id);
  const PromptState* Find(std::int32_t id) const;
  // The newest prompt with that label that is not deleted, or null.
  PromptState* FindByText(std::string_view text);
  // The same as a scenario names a prompt, whose words match ignoring case as
  // its other names do: the label as written first, else one of other case.
  PromptState* FindByLabel(std::string_view label);
  const std::map<std::int32_t, PromptState>& all() const { return prompts_; }

  // The player keeps the prompt's control down for the coming frame; a hold
  // prompt completes in the frame in which the held time reaches its hold time.
  void HoldControl(std::uint32_t control) { heldControl_ = control; }
  bool holdingControl(std::uint32_t control) const {
    return heldControl_ != 0 && heldControl_ == control;
  }

  // Forces a completion answer for the coming frame, as a scenario's shortcut.
  void CompleteStandard(std::int32_t id);
  void CompleteHold(std::int32_t id);

  std::uint32_t frameMilliseconds = 33;
  // A filled hold answers "completed" in every frame its control stays held,
  // as the game's does; false is the kind variant, where it answers in the
  // frame it fills only.
  bool holdAnswersWhileHeld = true;

 private:
  bool Filling(const PromptState& prompt) const;
  bool HoldCompleted(const PromptState& prompt, int frame) const;
  const Controls* controls_ = nullptr;
  const Peds* peds_ = nullptr;
  const LockOn* lockOn_ = nullptr;
  std::map<std::int32_t, PromptState> prompts_;
  std::int32_t nextId_ = 101;
  std::uint32_t heldControl_ = 0;
};

}  // namespace sim
