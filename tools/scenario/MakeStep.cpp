/*
 * Builds Step values in code, each starting from a default Step of the right kind with only the
 * fields that kind needs filled in. Some fields are shared and change meaning with the kind: count
 * holds frames or an hour, and flag holds a yes or no such as key down or kind. Code that reads a
 * step must therefore look at its kind first.
 */
#include "tools/scenario/MakeStep.h"

namespace simcmd::make {
namespace {

Step OfKind(StepKind kind) {
  Step step;
  step.kind = kind;
  return step;
}

Step OnInput(StepKind kind, std::string_view input, Device device) {
  Step step = OfKind(kind);
  // An unknown name is no error here: the step keeps the name as given but gets no controls from
  // it, so whoever needs a valid input must check for that.
  if (!ResolveInput(input, device, step.input)) step.input.name = std::string(input);
  return step;
}

}  // namespace

Step Screen(int width, int height) {
  Step step = OfKind(StepKind::Screen);
  step.width = width;
  step.height = height;
  return step;
}

Step Place(float distance) {
  Step step = OfKind(StepKind::Place);
  step.distance = distance;
  return step;
}

Step Walk(float distance, float unitsPerFrame) {
  Step step = OfKind(StepKind::Walk);
  step.distance = distance;
  step.unitsPerFrame = unitsPerFrame;
  return step;
}

Step Wait(int frames) {
  Step step = OfKind(StepKind::Wait);
  step.count = frames;
  return step;
}

Step Press(std::string_view input, Device device) {
  return OnInput(StepKind::Press, input, device);
}

Step Hold(std::string_view input, int frames, Device device) {
  Step step = OnInput(StepKind::Hold, input, device);
  step.count = frames;
  return step;
}

Step Key(std::string_view key, bool down) {
  // The keyboard is fixed as the device so that "X" means the key and not the pad button.
  Step step = OnInput(StepKind::Key, key, Device::Keyboard);
  step.flag = down;
  return step;
}

Step Hour(int hour) {
  Step step = OfKind(StepKind::Hour);
  step.count = hour;
  return step;
}

Step Time(int hour, int minute, int second) {
  Step step = OfKind(StepKind::Time);
  step.count = hour;
  step.minute = minute;
  step.second = second;
  return step;
}

Step Complete(std::string mission) {
  Step step = OfKind(StepKind::Complete);
  step.name = std::move(mission);
  return step;
}

Step UseDevice(Device device) {
  Step step = OfKind(StepKind::Device);
  // In a Device step the flag is true for the keyboard and false for the gamepad.
  step.flag = device == Device::Keyboard;
  return step;
}

Step Seller(bool dies) {
  Step step = OfKind(StepKind::Seller);
  step.flag = dies;
  return step;
}

Step Restart() { return OfKind(StepKind::Restart); }
Step LockOn(bool held) { return OfKind(held ? StepKind::Focus : StepKind::Unfocus); }

Step Game(std::string_view variant, bool kind) {
  Step step = OfKind(StepKind::Game);
  step.name = std::string(variant);
  step.flag = kind;
  return step;
}

Step Load(int frames) {
  Step step = OfKind(StepKind::Load);
  // Every negative count becomes -1, so Load(-5) and Load(-1) make the same step; zero stays zero.
  step.count = frames < 0 ? -1 : frames;
  return step;
}

}  // namespace simcmd::make
