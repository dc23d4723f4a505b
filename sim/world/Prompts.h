#pragma once
// On-screen prompts: each made by the register-begin native and set up by the
// natives after it. A prompt is valid from its creation until it is deleted,
// and active while it is shown and enabled. An active prompt in standard mode
// completes in a frame in which its control is released; one in hold mode
// completes once its control has been held for its hold time.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace sim {

class Host;
class Controls;

struct PromptState {
  std::int32_t id = 0;
  std::uint32_t control = 0;
  std::string text;
  std::int32_t priority = 0;
  bool standardMode = false;
  std::int32_t holdMilliseconds = 0;  // 0: not a hold prompt
  bool registered = false;            // register-end was called
  bool visible = true;
  bool enabled = true;
  std::int32_t group = 0;
  bool deleted = false;
  // Completion the world decided for the current frame.
  bool standardCompleted = false;
  bool holdCompleted = false;
  std::uint32_t heldMilliseconds = 0;

  bool valid() const { return !deleted; }
  bool active() const { return !deleted && visible && enabled; }
};

class Prompts {
 public:
  void Install(Host& host, const Controls& controls);
  void EndFrame();

  // Null when no prompt has that id.
  PromptState* Find(std::int32_t id);
  // The newest prompt with that label that is not deleted, or null.
  PromptState* FindByText(std::string_view text);
  const std::map<std::int32_t, PromptState>& all() const { return prompts_; }

  // The player keeps the prompt's control down for the coming frame; a hold
  // prompt completes in the frame in which the held time reaches its hold time.
  void HoldControl(std::uint32_t control) { heldControl_ = control; }

  // Forces a completion answer for the coming frame, as a scenario's shortcut.
  void CompleteStandard(std::int32_t id);
  void CompleteHold(std::int32_t id);

  std::uint32_t frameMilliseconds = 33;

 private:
  void UpdateCompletions();
  const Controls* controls_ = nullptr;
  std::map<std::int32_t, PromptState> prompts_;
  std::int32_t nextId_ = 101;
  std::uint32_t heldControl_ = 0;
};

}  // namespace sim
