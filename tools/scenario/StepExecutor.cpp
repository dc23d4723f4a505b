/*
 * Turns one parsed step at a time into changes of the simulated world, key messages sent through
 * the host and frames run by the driver. Do picks the action by the step's kind; steps that only
 * set state in the world run no frame, so the script first meets their effect in a frame that a
 * later step runs. The driver runs its frames through the runFrame hook it was given at
 * construction. A step that cannot be carried out ends in Fail, which hands the reason to the fail
 * hook and gives back the false that Do returns.
 */
#include "tools/scenario/StepExecutor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "seller-driver/GameVariants.h"
#include "sim/Host.h"
#include "sim/World.h"

namespace simcmd {

// The hook is read from hooks_, not from the parameter, which has been moved from by then. This
// relies on hooks_ being declared before driver_ in the class, since members are built in that
// order.
StepExecutor::StepExecutor(sim::Host& host, StepHooks hooks)
    : host_(host), hooks_(std::move(hooks)), driver_(host.world(), hooks_.runFrame) {}

sim::World& StepExecutor::world() { return host_.world(); }

// The result is false in every case, so a caller can report and leave with one `return Fail(...)`.
// Without a fail hook the reason is dropped and only the false remains.
bool StepExecutor::Fail(const Step& step, std::string why) {
  if (hooks_.fail) hooks_.fail(step, std::move(why));
  return false;
}

// An input that is not a key sends no message. The host is told whether the key is up, hence the
// negated `down`.
void StepExecutor::SendKey(const InputTarget& input, bool down) {
  if (input.isKey) host_.SendKeyboardMessage(input.virtualKey, !down, !down);
}

bool StepExecutor::Do(const Step& step) {
  switch (step.kind) {
    case StepKind::Screen:
      world().machine.screenWidth = step.width;
      world().machine.screenHeight = step.height;
      return true;
    case StepKind::Place:
      driver_.PlacePlayer(step.distance);
      return true;
    case StepKind::Walk:
      return Walk(step);
    case StepKind::Wait:
      driver_.RunFrames(step.count);
      return true;
    case StepKind::Press:
      // The key-down and the taps come before the frame, so the script can see them together in
      // it; the key-up follows the frame and belongs to the next one.
      SendKey(step.input, true);
      for (std::uint32_t control : step.input.controls) world().controls.Tap(control);
      driver_.RunFrames(1);
      SendKey(step.input, false);
      return true;
    case StepKind::Hold:
      // With a count of 3, frame 0 presses and frame 2 releases. With a count of 1 the single
      // frame is both first and last, and with 0 none runs.
      for (int frame = 0; frame < step.count; ++frame)
        HoldFrame(step.input, frame == 0, frame == step.count - 1);
      return true;
    case StepKind::HoldPrompt:
      return HoldPrompt(step);
    case StepKind::Focus:
      driver_.Focus();
      return true;
    case StepKind::Unfocus:
      driver_.Unfocus();
      return true;
    case StepKind::Key:
      SendKey(step.input, step.flag);
      return true;
    case StepKind::Hour:
      driver_.SetHour(step.count);
      return true;
    case StepKind::Time:
      driver_.SetTime(step.count, step.minute, step.second);
      return true;
    case StepKind::Complete:
      world().story.Complete(step.name);
      return true;
    case StepKind::Device:
      world().controls.usingKeyboard = step.flag;
      return true;
    case StepKind::Seller:
      return ChangeSeller(step);
    case StepKind::Snapshot:
      return true;  // the program's: newspaper-sim pictures the frame just run
    case StepKind::Restart:
      return true;  // the session's: it makes the fresh game
    case StepKind::Game:
      SetGame(step.name, step.flag);
      return true;
    case StepKind::Load:
      // A negative count is passed on as it stands; PrintStep writes it as `load never`.
      world().streaming.loadFrames = step.count;
      return true;
  }
  return true;
}

// The control goes down in the first frame and comes up in the last; a
// prompt on the control (the first a key is bound to) is held throughout.
void StepExecutor::HoldFrame(const InputTarget& input, bool first, bool last) {
  if (first) SendKey(input, true);
  for (std::uint32_t control : input.controls) {
    if (first) world().controls.Press(control);
    // The control's release goes in before the last frame runs, while the key-up below waits until
    // after it. In a hold of one frame, press and release both precede that frame.
    if (last) world().controls.Release(control);
  }
  // Repeated before every frame of the hold. The check matters because front() on an empty list is
  // undefined, and a key may be bound to no control.
  if (!input.controls.empty()) world().prompts.HoldControl(input.controls.front());
  driver_.RunFrames(1);
  if (last) SendKey(input, false);
}

// Works out the length first, so a walk that is refused has moved nobody. From 10 to 3 at 2 a
// frame is 7 / 2 = 3.5, rounded up to 4 frames. The count stays a double, so a huge one can be
// compared with the limit without overflowing an int.
bool StepExecutor::Walk(const Step& step) {
  const double frames =
      std::ceil(std::fabs(driver_.PlayerDistance() - step.distance) / step.unitsPerFrame);
  if (frames > kMostFramesInAStep) {
    char problem[160];
    std::snprintf(problem, sizeof problem,
                  "the walk from %.1f to %.1f at %g a frame would take %.0f frames, more than %d",
                  static_cast<double>(driver_.PlayerDistance()), static_cast<double>(step.distance),
                  static_cast<double>(step.unitsPerFrame), frames, kMostFramesInAStep);
    return Fail(step, problem);
  }
  driver_.WalkTo(step.distance, step.unitsPerFrame);
  const float reached = driver_.PlayerDistance();
  // Falling short is told through the note hook and the step still counts as done. The tolerance
  // keeps float rounding from passing for a player held still.
  if (std::fabs(reached - step.distance) > 1e-3f) {
    // A player held still does not get there; the walk's one frame still
    // shows what the game did meanwhile.
    driver_.RunFrames(1);
    char note[128];
    std::snprintf(note, sizeof note, "the player cannot walk on (held still) at %.1f from the spot",
                  static_cast<double>(reached));
    if (hooks_.note) hooks_.note(note);
  }
  return true;
}

bool StepExecutor::HoldPrompt(const Step& step) {
  // Read before the hold, which moves the frame number on, so that the failure text counts from
  // where the hold began.
  const int from = host_.frame();
  if (driver_.HoldPrompt(step.name, step.count) >= 0) return true;
  const std::string within =
      "within " + CountOf(step.count, "frame") + " from frame " + std::to_string(from);
  // The hold did not complete; from here on only the reason is sought, the most telling first: no
  // such prompt, then a missed lock-on, then the general message.
  const sim::PromptState* prompt = world().prompts.FindByLabel(step.name);
  if (prompt == nullptr) {
    return Fail(step,
                "no prompt labelled \"" + Echo(step.name) + "\" was made " + within + LabelsMade());
  }
  // Ped 0 means the prompt is tied to no ped, so lock-on cannot be the reason.
  if (const std::int32_t ped = world().prompts.TargetPed(*prompt); ped != 0) {
    const std::string miss = LockOnMissText(ped);
    if (!miss.empty()) {
      return Fail(step, "the prompt \"" + Echo(step.name) + "\" is not on screen at frame " +
                            std::to_string(host_.frame()) + ": " + miss);
    }
  }
  return Fail(step, "the prompt \"" + Echo(step.name) + "\" did not complete " + within +
                        " (is it shown and enabled?)");
}

// "; the prompts made are labelled "Select", "Back"": what the writer may
// have meant, misspelt.
std::string StepExecutor::LabelsMade() {
  // Only this many labels are listed and the rest are counted: 11 different ones give 8 names and
  // "and 3 more".
  constexpr std::size_t kMostLabels = 8;
  std::vector<std::string> labels;
  for (const auto& [id, prompt] : world().prompts.all()) {
    std::string label = Echo(prompt.text);
    label.insert(label.begin(), '"');
    label += '"';
    // A label shared by several prompts is listed once, at its first place in the order of the
    // prompts.
    if (!prompt.deleted && std::find(labels.begin(), labels.end(), label) == labels.end())
      labels.push_back(label);
  }
  if (labels.empty()) return "; no prompt was made at all";
  std::string text = "; the prompts made are labelled ";
  for (std::size_t i = 0; i < labels.size() && i < kMostLabels; ++i)
    text += (i > 0 ? ", " : "") + labels[i];
  if (labels.size() > kMostLabels)
    text += " and " + std::to_string(labels.size() - kMostLabels) + " more";
  return text;
}

// Why the player is not locked on to the ped, as the scenario's writer
// mends it; empty when he is.
std::string StepExecutor::LockOnMissText(std::int32_t ped) const {
  const sim::LockOn& lockOn = host_.world().lockOn;
  // Null while there is no seller. A ped other than the seller is named by its number.
  const sim::PedState* seller = driver_.Seller();
  const std::string who =
      seller != nullptr && seller->handle == ped ? "the seller" : "ped " + std::to_string(ped);
  char text[200];
  switch (lockOn.MissOf(ped)) {
    case sim::LockOnMiss::None:
      return "";
    case sim::LockOnMiss::NotHolding:
      return "the player is not locking on to " + who + "; add `focus`";
    case sim::LockOnMiss::Gone:
      return who + " is gone, so the player cannot lock on to him";
    case sim::LockOnMiss::OutOfRange:
      std::snprintf(text, sizeof text, "%s is %.1f units away, beyond lock-on range (%.1f)",
                    who.c_str(), static_cast<double>(lockOn.DistanceTo(ped)),
                    static_cast<double>(sim::kLockOnRange));
      return text;
    case sim::LockOnMiss::NearerPed:
      return "another ped is nearer the player and takes the lock-on from " + who;
  }
  // An outcome that no case names reads as no miss, and HoldPrompt then falls back on its general
  // message.
  return "";
}

// Goes through the whole list of variants, so "all" reaches each of them; a name that matches none
// changes nothing.
void StepExecutor::SetGame(std::string_view variant, bool kind) {
  for (const seller::VariantInfo& info : seller::GameVariants()) {
    if (variant == kAllVariants || variant == info.name)
      seller::SetKind(world(), info.variant, kind);
  }
}

bool StepExecutor::ChangeSeller(const Step& step) {
  // Both changes need a seller who has already been made, so a scenario must first bring the
  // player near enough and run frames.
  if (driver_.Seller() == nullptr) {
    return Fail(step, "there is no seller at the spot at frame " + std::to_string(host_.frame()) +
                          " (he is made when the player comes within 90 units)");
  }
  if (step.flag) {
    driver_.SetSellerDead(true);
  } else {
    driver_.SetSellerFleeing(true);
  }
  return true;
}

}  // namespace simcmd
