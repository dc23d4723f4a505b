#include "sim/world/Prompts.h"

#include "sim/Host.h"
#include "sim/world/Controls.h"

namespace sim {

void Prompts::Install(Host& host, const Controls& controls) {
  host.OnEndFrame([this] { EndFrame(); });
  controls_ = &controls;
  host.On("HUD::_UI_PROMPT_REGISTER_BEGIN", [this](NativeContext& call) {
    const std::int32_t id = nextId_++;
    prompts_[id].id = id;
    call.ReturnInt(id);
  });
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
  onPrompt("HUD::_UI_PROMPT_DELETE", [](PromptState& p, NativeContext&) { p.deleted = true; });

  host.On("HUD::_UI_PROMPT_IS_VALID", [this](NativeContext& call) {
    const PromptState* prompt = Find(call.Int(0));
    call.ReturnBool(prompt != nullptr && prompt->valid());
  });
  host.On("HUD::_UI_PROMPT_IS_ACTIVE", [this](NativeContext& call) {
    const PromptState* prompt = Find(call.Int(0));
    call.ReturnBool(prompt != nullptr && prompt->active());
  });
  host.On("HUD::_UI_PROMPT_HAS_STANDARD_MODE_COMPLETED", [this](NativeContext& call) {
    PromptState* prompt = Find(call.Int(0));
    const bool released = prompt != nullptr && prompt->active() && prompt->standardMode &&
                          controls_->JustReleased(prompt->control);
    // A completion holds for the rest of the frame, even if the prompt is hidden meanwhile.
    if (released) prompt->standardCompleted = true;
    call.ReturnBool(prompt != nullptr && (prompt->standardCompleted || released));
  });
  host.On("HUD::_UI_PROMPT_HAS_HOLD_MODE_COMPLETED", [this](NativeContext& call) {
    const PromptState* prompt = Find(call.Int(0));
    call.ReturnBool(prompt != nullptr && prompt->holdCompleted);
  });
}

PromptState* Prompts::Find(std::int32_t id) {
  auto found = prompts_.find(id);
  return found != prompts_.end() ? &found->second : nullptr;
}

PromptState* Prompts::FindByText(std::string_view text) {
  for (auto it = prompts_.rbegin(); it != prompts_.rend(); ++it) {
    if (!it->second.deleted && it->second.text == text) return &it->second;
  }
  return nullptr;
}

void Prompts::CompleteStandard(std::int32_t id) {
  if (PromptState* prompt = Find(id)) prompt->standardCompleted = true;
}

void Prompts::CompleteHold(std::int32_t id) {
  if (PromptState* prompt = Find(id)) prompt->holdCompleted = true;
}

void Prompts::EndFrame() {
  for (auto& [id, prompt] : prompts_) {
    prompt.standardCompleted = false;
    prompt.holdCompleted = false;
  }
  UpdateCompletions();
  heldControl_ = 0;
}

void Prompts::UpdateCompletions() {
  for (auto& [id, prompt] : prompts_) {
    const bool held = heldControl_ != 0 && prompt.control == heldControl_ && prompt.active() &&
                      prompt.holdMilliseconds > 0;
    if (!held) {
      prompt.heldMilliseconds = 0;
      continue;
    }
    prompt.heldMilliseconds += frameMilliseconds;
    if (prompt.heldMilliseconds >= static_cast<std::uint32_t>(prompt.holdMilliseconds)) {
      prompt.holdCompleted = true;
      prompt.heldMilliseconds = 0;
    }
  }
}

}  // namespace sim
