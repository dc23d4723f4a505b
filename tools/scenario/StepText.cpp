/*
 * Turns steps back into scenario lines: PrintSteps joins what PrintStep gives for each step, and
 * PrintStep leaves quoting, clock times and numbers to small helpers. The fields are read as
 * StepExecutor::Do reads them, so a change to what a flag or count means there has to be made here
 * too.
 */
#include "tools/scenario/StepText.h"

#include <charconv>
#include <cstdio>

namespace simcmd {
namespace {

// A word that would split, start a comment, read as nothing or hold what the
// reader takes only in quotes is quoted.
std::string Word(const std::string& word) {
  const bool plain =
      !word.empty() && word.find_first_of(" \t\r#\"") == std::string::npos && !HoldsLookAlike(word);
  return plain ? word : "\"" + word + "\"";
}

// The hour is in `count`. 9, 15 and 0 give "09:15", and 9, 15 and 30 give "09:15:30".
std::string Time(const Step& step) {
  char text[16];
  if (step.second == 0) {
    std::snprintf(text, sizeof text, "%02d:%02d", step.count, step.minute);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", step.count, step.minute, step.second);
  }
  return text;
}

}  // namespace

std::string FloatText(float value) {
  char text[32];
  // to_chars ignores the locale, so the decimal sign is always a point. It writes no terminating
  // null, which is why the string is built up to result.ptr; 32 characters are ample for the
  // shortest form of a float.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string PrintStep(const Step& step) {
  switch (step.kind) {
    case StepKind::Screen:
      return "screen " + std::to_string(step.width) + " " + std::to_string(step.height);
    case StepKind::Place:
      return "place " + FloatText(step.distance);
    case StepKind::Walk:
      // The exact comparison is wanted: a speed merely close to the default is still written out,
      // and so is not changed by reading it back.
      return "walk " + FloatText(step.distance) +
             (step.unitsPerFrame == kWalkUnitsPerFrame ? "" : " " + FloatText(step.unitsPerFrame));
    case StepKind::Wait:
      return "wait " + std::to_string(step.count);
    case StepKind::Press:
      return "press " + step.input.name;
    case StepKind::Hold:
      return "hold " + step.input.name + " " + std::to_string(step.count);
    case StepKind::HoldPrompt:
      return "hold-prompt \"" + step.name + "\"" +
             (step.count == kHoldPromptFrames ? "" : " " + std::to_string(step.count));
    case StepKind::Key:
      return "key " + step.input.name + (step.flag ? " down" : " up");
    case StepKind::Hour:
      return "hour " + std::to_string(step.count);
    case StepKind::Time:
      return "time " + Time(step);
    case StepKind::Complete:
      return "complete " + Word(step.name);
    case StepKind::Device:
      return step.flag ? "device keyboard" : "device gamepad";
    case StepKind::Seller:
      return step.flag ? "seller dies" : "seller flees";
    case StepKind::Focus:
      return "focus";
    case StepKind::Unfocus:
      return "unfocus";
    case StepKind::Snapshot:
      return "snapshot " + Word(step.name);
    case StepKind::Restart:
      return "restart";
    case StepKind::Game:
      return "game " + step.name + (step.flag ? " kind" : " unkind");
    case StepKind::Load:
      // Any negative count is written as `never`, whatever its value.
      return step.count < 0 ? "load never" : "load " + std::to_string(step.count);
  }
  return "";
}

std::string PrintSteps(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& step : steps) text += PrintStep(step) + "\n";
  return text;
}

}  // namespace simcmd
