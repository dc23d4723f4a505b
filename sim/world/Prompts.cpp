/*
 * Simulates the game's on-screen prompts, from registration to the completions a script polls for.
 * Natives build up a prompt's record by id, and the completion queries judge it from its control,
 * its mode and whether it is on screen, which for a ped's target group depends on lock-on. Hold
 * progress is added only at the end of a frame, so queries within one frame all see the same
 * progress. That same step drops the completions that last a single frame. Install must come
 * first, as it sets the pointers the queries use.
 */
#include "sim/world/Prompts.h"

#include <algorithm>
#include <cctype>

#include "sim/Host.h"
#include "sim/world/Controls.h"
#include "sim/world/LockOn.h"
#include "sim/world/Peds.h"

namespace sim {

void Prompts::Install(Host& host, const Controls& controls, const Peds& peds,
                      const LockOn& lockOn) {
  host.OnEndFrame([this] { EndFrame(); });
  controls_ = &controls;
  peds_ = &peds;
  lockOn_ = &lockOn;
  host.On("HUD::_UI_PROMPT_REGISTER_BEGIN", [this](NativeContext& call) {
    const std::int32_t id = nextId_++;
    prompts_[id].id = id;
    call.ReturnInt(id);
  });
  // Wraps natives whose first argument is a prompt id; an unknown id changes nothing.
  auto onPrompt = [this, &host](std::string_view name, auto change) {
    host.On(name, [this, change](NativeContext& call) {
      if (PromptState* prompt = Find(call.Int(0))) change(*prompt, call);
    });
  };
  onPrompt("HUD::_UI_PROMPT_SET_CONTROL_ACTION",
           [](PromptState& p, NativeContext& call) { p.control = call.Hash(1); });
  onPrompt("HUD::_UI_PROMPT_SET_PRIORITY",
           [](PromptState& p, NativeContext& call) { p.priority = call.Int(1); });
  onPrompt("HUD::_UI_PROMPT_SET_TEXT", [](PromptState& p, NativeContext& call) {
    p.text = call.Text(1) != nullptr ? call.Text(1) : "";
  });
  onPrompt("HUD::_UI_PROMPT_SET_STANDARD_MODE",
           [](PromptState& p, NativeContext&) { p.standardMode = true; });
  onPrompt("HUD::_UI_PROMPT_SET_HOLD_MODE",
           [](PromptState& p, NativeContext& call) { p.holdMilliseconds = call.Int(1); });
  onPrompt("HUD::_UI_PROMPT_REGISTER_END",
           [](PromptState& p, NativeContext&) { p.registered = true; });
  onPrompt("HUD::_UI_PROMPT_SET_VISIBLE",
           [](PromptState& p, NativeContext& call) { p.visible = call.Bool(1); });
  onPrompt("HUD::_UI_PROMPT_SET_ENABLED",
           [](PromptState& p, NativeContext& call) { p.enabled = call.Bool(1); });
  onPrompt("HUD::_UI_PROMPT_SET_GROUP",
           [](PromptState& p, NativeContext& call) { p.group = call.Int(1); });
  // Only marks the record. Find still returns it by id, so OnScreen and the text lookups test the
  // flag themselves.
  onPrompt("HUD::_UI_PROMPT_DELETE", [](PromptState& p, NativeContext&) { p.deleted = true; });

  host.On("HUD::_UI_PROMPT_IS_VALID", [this](NativeContext& call) {
    const PromptState* prompt = Find(call.Int(0));
    call.ReturnBool(prompt != nullptr && prompt->valid());
  });
  host.On("HUD::_UI_PROMPT_IS_ACTIVE", [this](NativeContext& call) {
    const PromptState* prompt = Find(call.Int(0));
    call.ReturnBool(prompt != nullptr && Active(*prompt));
  });
  host.On("HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED", [this](NativeContext& call) {
    PromptState* prompt = Find(call.Int(0));
    // A standard prompt completes on the release of its control, not on the press, and only if it
    // is active in that frame.
    const bool released = prompt != nullptr && Active(*prompt) && prompt->standardMode &&
                          controls_->JustReleased(prompt->control);
    // A completion holds for the rest of the frame, even if the prompt is hidden meanwhile.
    if (released) prompt->standardCompleted = true;
    call.ReturnBool(prompt != nullptr && (prompt->standardCompleted || released));
  });
  host.On("HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED", [this](NativeContext& call) {
    PromptState* prompt = Find(call.Int(0));
    const bool completed = prompt != nullptr && HoldCompleted(*prompt, call.frame());
    // Asking several times in one frame counts as one completion. The counts are kept here because
    // HoldCompleted is const and only judges.
    if (completed && prompt->lastCompletionFrame != call.frame()) {
      prompt->lastCompletionFrame = call.frame();
      ++prompt->holdCompletions;
      ++prompt->completionsThisHold;
    }
    call.ReturnBool(completed);
  });
}

std::int32_t Prompts::TargetPed(const PromptState& prompt) const {
  // 0 means the prompt belongs to no ped, so lock-on has no say in whether it shows.
  return prompt.group != 0 ? peds_->TargetGroupOwner(prompt.group) : 0;
}

bool Prompts::OnScreen(const PromptState& prompt) const {
  if (prompt.deleted || !prompt.visible) return false;
  const std::int32_t ped = TargetPed(prompt);
  // The group of a ped that is gone still gives its handle, so MissOf answers Gone and the prompt
  // stays off the screen.
  return ped == 0 || lockOn_->MissOf(ped) == LockOnMiss::None;
}

// The player holds the prompt's control this frame while it can take it.
bool Prompts::Filling(const PromptState& prompt) const {
  // A prompt never put in hold mode, or given a time of 0, cannot fill.
  return prompt.holdMilliseconds > 0 && holdingControl(prompt.control) && Active(prompt);
}

// As the game answers a hold prompt: completed from the frame in which the
// hold fills, and in every frame after for as long as the control stays
// held, so that a script that asks each frame hears it again and again
// (scripts disable the prompt or wait once it answers, "to prevent prompt
// spam"). Letting go, or the prompt hidden or disabled, empties the hold.
// In the kind variant it answers only in the frame the hold fills.
bool Prompts::HoldCompleted(const PromptState& prompt, int frame) const {
  // A hold forced by CompleteHold counts whatever the control, visibility or lock-on.
  if (prompt.holdForced) return true;
  // The stored time covers finished frames, so the current one is added. With frames of 33 ms and
  // a hold of 100 ms, the third frame gives 66 + 33 = 99 and the fourth 99 + 33 = 132, which fills
  // it. Filling is tested first, so the time is above 0 when cast to unsigned.
  const bool filled = Filling(prompt) && prompt.heldMilliseconds + frameMilliseconds >=
                                             static_cast<std::uint32_t>(prompt.holdMilliseconds);
  // A completion recorded in this same frame does not count as an earlier one, so repeated
  // questions within the frame get the same answer.
  const bool answeredBefore = prompt.completionsThisHold > 0 && prompt.lastCompletionFrame != frame;
  return filled && (holdAnswersWhileHeld || !answeredBefore);
}

PromptState* Prompts::Find(std::int32_t id) {
  auto found = prompts_.find(id);
  return found != prompts_.end() ? &found->second : nullptr;
}

const PromptState* Prompts::Find(std::int32_t id) const {
  auto found = prompts_.find(id);
  return found != prompts_.end() ? &found->second : nullptr;
}

PromptState* Prompts::FindByText(std::string_view text) {
  // Ids rise, so the backward walk finds the newest prompt when several share a text.
  for (auto it = prompts_.rbegin(); it != prompts_.rend(); ++it) {
    if (!it->second.deleted && it->second.text == text) return &it->second;
  }
  return nullptr;
}

PromptState* Prompts::FindByLabel(std::string_view label) {
  // An exact match wins even over a newer prompt that differs in case: with an older "Buy" and a
  // newer "BUY", the label "Buy" finds the older one.
  if (PromptState* exact = FindByText(label)) return exact;
  const auto sameLetters = [label](const std::string& text) {
    // Given both end iterators, std::equal also compares lengths, so a label that is only the
    // start of a text does not match. The casts matter because tolower is undefined for negative
    // char values.
    return std::equal(text.begin(), text.end(), label.begin(), label.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) ==
             std::tolower(static_cast<unsigned char>(b));
    });
  };
  for (auto it = prompts_.rbegin(); it != prompts_.rend(); ++it) {
    if (!it->second.deleted && sameLetters(it->second.text)) return &it->second;
  }
  return nullptr;
}

void Prompts::CompleteStandard(std::int32_t id) {
  // Lasts until EndFrame clears it, so the script has to ask within the same frame to see it.
  if (PromptState* prompt = Find(id)) prompt->standardCompleted = true;
}

void Prompts::CompleteHold(std::int32_t id) {
  if (PromptState* prompt = Find(id)) prompt->holdForced = true;
}

void Prompts::EndFrame() {
  for (auto& [id, prompt] : prompts_) {
    prompt.standardCompleted = false;
    prompt.holdForced = false;
    if (Filling(prompt)) {
      // Capped at the full hold time, so a long hold neither grows without end nor overflows, and
      // the next frame still counts as filled.
      prompt.heldMilliseconds = std::min(prompt.heldMilliseconds + frameMilliseconds,
                                         static_cast<std::uint32_t>(prompt.holdMilliseconds));
    } else {
      // One frame without filling loses all progress, and the zeroed count lets the next hold
      // answer anew in the kind variant.
      prompt.heldMilliseconds = 0;
      prompt.completionsThisHold = 0;
    }
  }
  // Cleared after the loop, once every prompt has been judged for this frame, so the value does
  // not carry over into the next.
  heldControl_ = 0;
}

}  // namespace sim
