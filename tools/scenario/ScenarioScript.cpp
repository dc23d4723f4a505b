/*
 * Turns scenario text into Step values line by line, wording each refusal as what was expected and
 * what was found. ScenarioReader::Next pulls a line from its LineSource, has NotText turn away
 * other kinds of file, SplitLine cut it into words and StepReader fill a Step from them. It then
 * applies the rules that depend on earlier lines: snapshot names already used, and whether frames
 * have run since the last restart. Helpers return a problem as text, and Next stores the first one
 * in error_ and gives no steps after it. ParseScenario runs the same reader over text in memory.
 */
#include "tools/scenario/ScenarioScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "seller-driver/GameVariants.h"
#include "seller-driver/SellerDriver.h"

namespace simcmd {
namespace {

// Sections: words, numbers, the steps.

// ---- Words ----------------------------------------------------------------

struct Line {
  // words and quoted grow together, one entry each per word, so an index into one fits the other.
  // When problem is set they may hold only part of the line, so it has to be looked at first.
  std::vector<std::string> words;
  std::vector<bool> quoted;  // whether each word was written in quotes
  std::string problem;       // what was expected instead, as "expected ..." goes on
};

// Characters a word processor or a web page puts where a scenario needs a
// plain space or a straight quote, each as UTF-8 and as a message names it.
struct LookAlike {
  std::string_view bytes;
  const char* name;
  bool quote;  // a quote, else a space
};
// No entry's bytes begin another's, so the order of the table does not decide which one matches.
constexpr LookAlike kLookAlikes[] = {
    {"\xC2\xA0", "a non-breaking space (U+00A0)", false},
    {"\xE2\x80\xAF", "a narrow non-breaking space (U+202F)", false},
    {"\xE2\x80\x82", "an en space (U+2002)", false},
    {"\xE2\x80\x83", "an em space (U+2003)", false},
    {"\xE2\x80\x89", "a thin space (U+2009)", false},
    {"\xE2\x80\x8B", "a zero-width space (U+200B)", false},
    {"\xE3\x80\x80", "an ideographic space (U+3000)", false},
    {"\xE2\x80\x9C", "the curly quote \xE2\x80\x9C (U+201C)", true},
    {"\xE2\x80\x9D", "the curly quote \xE2\x80\x9D (U+201D)", true},
    {"\xE2\x80\x9E", "the low quote \xE2\x80\x9E (U+201E)", true},
    {"\xE2\x80\x98", "the curly quote \xE2\x80\x98 (U+2018)", true},
    {"\xE2\x80\x99", "the curly quote \xE2\x80\x99 (U+2019)", true},
    {"\xC2\xAB", "the angle quote \xC2\xAB (U+00AB)", true},
    {"\xC2\xBB", "the angle quote \xC2\xBB (U+00BB)", true},
};

// Tells which look-alike begins at byte `at`, or null. Callers may step byte by byte through
// UTF-8: the entries begin with C2, E2 or E3, which are never continuation bytes, so nothing
// matches in the middle of a character.
const LookAlike* LookAlikeAt(std::string_view text, std::size_t at) {
  if (static_cast<unsigned char>(text[at]) < 0x80) return nullptr;  // each starts past ASCII
  for (const LookAlike& lookAlike : kLookAlikes) {
    if (text.substr(at).starts_with(lookAlike.bytes)) return &lookAlike;
  }
  return nullptr;
}

// What to write instead of a look-alike met outside quotes, after `before`.
std::string InsteadOf(const LookAlike& lookAlike, std::string_view before) {
  if (lookAlike.quote) {
    return "a straight quote \" around a text, got " + std::string(lookAlike.name) +
           ", as a word processor types it; quote with the \" key";
  }
  const std::string where =
      before.empty() ? std::string(" at the start of the line") : " after '" + Echo(before) + "'";
  return "plain spaces between the words, got " + std::string(lookAlike.name) + where +
         "; type it again as a space";
}

// ", got the curly quote ... instead" when a quoted text was closed with one.
std::string CurlyQuoteIn(std::string_view quoted) {
  // Names the first quote found and passes over the look-alike spaces, which are allowed inside
  // quotes. The result is empty when there is none, so the caller can append it as it is.
  for (std::size_t at = 0; at < quoted.size(); ++at) {
    const LookAlike* lookAlike = LookAlikeAt(quoted, at);
    if (lookAlike != nullptr && lookAlike->quote)
      return ", got " + std::string(lookAlike->name) + " instead";
  }
  return "";
}

// Cuts a line at blanks outside quotes. Quotes need not stand at the edge of a word: ab"c d"e is
// the single word abc de, marked as quoted. There is no escape character, so a quoted text cannot
// contain a straight quote.
Line SplitLine(std::string_view text) {
  Line line;
  std::string word;
  // Kept apart from word.empty() so that "" still makes a word, an empty one. The steps that take
  // a label or a name can then refuse it with their own message.
  bool inWord = false;
  bool quoted = false;
  bool wasQuoted = false;
  const auto endWord = [&] {
    if (inWord) {
      line.words.push_back(word);
      line.quoted.push_back(wasQuoted);
    }
    word.clear();
    inWord = false;
    wasQuoted = false;
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    // Inside quotes everything up to the closing quote is taken as it stands, including '#', tabs
    // and look-alikes, which is why this comes before the tests for those.
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    // A comment starts even in the middle of a word: walk 5#near gives walk and 5, the latter
    // added by endWord after the loop.
    if (c == '#') break;
    if (const LookAlike* lookAlike = LookAlikeAt(text, at)) {
      const std::string_view before = text.substr(0, at);
      // Blanks before the look-alike are trimmed so that the message quotes the words alone. With
      // nothing but blanks there, find_last_not_of gives npos, adding 1 wraps it to 0, and the
      // empty result is worded as the start of the line.
      line.problem = InsteadOf(*lookAlike, before.substr(0, before.find_last_not_of(" \t") + 1));
      return line;
    }
    if (c == '"') {
      quoted = true;
      inWord = true;
      // The carriage return counts as a blank, so a line ending in CR LF reads the same as one
      // ending in LF.
      wasQuoted = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      endWord();
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    line.problem = "a closing \" for the quoted text" + CurlyQuoteIn(word);
    return line;
  }
  endWord();
  return line;
}

// A text of another kind than a scenario's, found at its line `number`:
// what was expected instead, or nothing.
std::optional<std::string> NotText(std::string_view raw, int number) {
  constexpr const char* kUtf16 =
      "UTF-8 text, got a file saved as UTF-16; save it as UTF-8 (Notepad calls UTF-16 "
      "\"Unicode\": choose UTF-8 as the encoding in Save As)";
  // A byte-order mark means something only at the start of a file, so these bytes on a later line
  // do not lead to the UTF-16 message.
  const bool byteOrderMark = raw.starts_with("\xFF\xFE") || raw.starts_with("\xFE\xFF");
  if (number == 1 && byteOrderMark) return kUtf16;
  const std::size_t nul = raw.find('\0');
  if (nul == std::string_view::npos) return std::nullopt;
  // Without its mark, UTF-16 of plain letters is every other byte 0.
  bool everyOther = number == 1 && raw.size() >= 4;
  // The first NUL tells whether the odd or the even bytes should be 0. For wait saved with the low
  // byte first, the NUL is at 1, so bytes 1, 3, 5 and 7 must be 0 and their neighbours 0, 2, 4 and
  // 6 must not. Sixteen bytes at most are looked at.
  for (std::size_t at = nul % 2; everyOther && at < std::min<std::size_t>(raw.size(), 16); at += 2)
    everyOther = raw[at] == '\0' && raw[at ^ 1] != '\0';
  if (everyOther) return kUtf16;
  return "a scenario, which is text, got a file that is not a text file (it holds NUL bytes, as "
         "programs and pictures do)";
}

// ---- Numbers --------------------------------------------------------------

std::optional<float> Number(const std::string& word) {
  float value = 0.0f;
  // from_chars ignores the locale and stops at the first character that does not fit, so the end
  // pointer must be checked too: 2.5x stops at x and is refused. It also accepts inf and nan,
  // which isfinite keeps out; otherwise nan would pass range checks such as *distance < 0.
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  if (result.ec != std::errc() || result.ptr != word.data() + word.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> Whole(const std::string& word) {
  int value = 0;
  // A fraction is refused rather than cut off: 12.5 stops at the point, short of the end of the
  // word. A number too large for an int comes back as an error in ec.
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  if (result.ec != std::errc() || result.ptr != word.data() + word.size()) return std::nullopt;
  return value;
}

// ---- The steps ------------------------------------------------------------

constexpr const char* kStepNames =
    "screen, place, walk, wait, press, hold, hold-prompt, focus, unfocus, key, hour, time, "
    "complete, device, seller, snapshot, restart, game, load";

// Reads the words of one line into the Step it was given. Most readers set the kind, check the
// number of words, then check each value before storing it. After a problem the step may be half
// filled, so the caller must drop it. The line and the step are held by reference and have to
// outlive the reader.
class StepReader {
 public:
  StepReader(const Line& line, Device device, Step& step)
      : line_(line), device_(device), step_(step) {}

  // Fills the step; the empty string when it reads well, else what was expected.
  std::string Read() {
    // Needs at least one word; Next skips blank and comment lines before it comes here.
    const std::string& verb = line_.words[0];
    if (SameName(verb, "screen")) return Screen();
    if (SameName(verb, "place")) return Distance(StepKind::Place);
    if (SameName(verb, "walk")) return Walk();
    if (SameName(verb, "wait")) return Wait();
    if (SameName(verb, "press")) return Press();
    if (SameName(verb, "hold")) return Hold();
    if (SameName(verb, "hold-prompt")) return HoldPrompt();
    if (SameName(verb, "focus")) return Bare(StepKind::Focus, "focus");
    if (SameName(verb, "unfocus")) return Bare(StepKind::Unfocus, "unfocus");
    if (SameName(verb, "key")) return Key();
    if (SameName(verb, "hour")) return Hour();
    if (SameName(verb, "time")) return Time();
    if (SameName(verb, "complete")) return Complete();
    if (SameName(verb, "device")) return DeviceInUse();
    if (SameName(verb, "seller")) return Seller();
    if (SameName(verb, "snapshot")) return Snapshot();
    if (SameName(verb, "restart")) return Restart();
    if (SameName(verb, "game")) return Game();
    if (SameName(verb, "load")) return Load();
    return "a step (one of " + std::string(kStepNames) + "), got '" + Echo(verb) + "'";
  }

 private:
  std::size_t count() const { return line_.words.size(); }
  const std::string& word(std::size_t i) const { return line_.words[i]; }
  // Ends a message with the word at fault, and copes with an index past the last word, so callers
  // need not check that the word is there.
  std::string Got(std::size_t i) const {
    return i < count() ? "got '" + Echo(word(i)) + "'" : "got nothing";
  }

  // least and most leave out the verb, while count() includes it, hence the + 1. For walk, with 1
  // to 2 arguments, a count of 1 is too few and a count of 4 too many.
  std::string ArgumentCount(std::size_t least, std::size_t most, const std::string& usage) const {
    if (count() < least + 1) return "'" + usage + "', got too few words";
    if (count() > most + 1) return "'" + usage + "', got more words after it";
    return "";
  }

  std::string Screen() {
    step_.kind = StepKind::Screen;
    if (auto problem = ArgumentCount(2, 2, "screen WIDTH HEIGHT"); !problem.empty()) return problem;
    auto width = Whole(word(1));
    auto height = Whole(word(2));
    // The test for a missing value comes first in each condition, so the comparisons after it
    // never look into an empty optional.
    if (!width || *width < 320 || *width > 7680)
      return "a screen width of 320 to 7680 pixels, " + Got(1);
    if (!height || *height < 240 || *height > 4320)
      return "a screen height of 240 to 4320 pixels, " + Got(2);
    step_.width = *width;
    step_.height = *height;
    return "";
  }

  std::string Distance(StepKind kind) {
    step_.kind = kind;
    if (auto problem = ArgumentCount(1, 1, "place DISTANCE"); !problem.empty()) return problem;
    auto distance = Number(word(1));
    if (!distance || *distance < 0.0f)
      return "a distance from the seller's spot (0 or more units), " + Got(1);
    step_.distance = *distance;
    return "";
  }

  std::string Walk() {
    step_.kind = StepKind::Walk;
    if (auto problem = ArgumentCount(1, 2, "walk DISTANCE [UNITS_PER_FRAME]"); !problem.empty())
      return problem;
    auto distance = Number(word(1));
    if (!distance || *distance < 0.0f)
      return "a distance from the seller's spot (0 or more units), " + Got(1);
    step_.distance = *distance;
    // Without a third word the pace stays at the default a new Step carries. A pace of 0 is
    // refused because such a walk would never arrive.
    if (count() == 3) {
      auto pace = Number(word(2));
      if (!pace || *pace <= 0.0f || *pace > 50.0f)
        return "a pace of more than 0 and at most 50 units a frame, " + Got(2);
      step_.unitsPerFrame = *pace;
    }
    return "";
  }

  // Shared by wait, hold and hold-prompt, which all keep their frames in count. It expects word i
  // to exist, so the number of words is checked before the call.
  std::string Frames(std::size_t i) {
    auto frames = Whole(word(i));
    if (!frames || *frames < 1 || *frames > kMostFramesInAStep) {
      return "a number of frames from 1 to " + std::to_string(kMostFramesInAStep) + ", " + Got(i);
    }
    step_.count = *frames;
    return "";
  }

  std::string Wait() {
    step_.kind = StepKind::Wait;
    if (auto problem = ArgumentCount(1, 1, "wait FRAMES"); !problem.empty()) return problem;
    return Frames(1);
  }

  std::string Input(std::size_t i) {
    // Asked before the name is resolved, so that a lock-on name gets the advice to use focus
    // rather than being taken as a control.
    if (IsLockOn(word(i))) return LockOnInstead(i);
    if (!ResolveInput(word(i), device_, step_.input)) {
      return "a control such as INPUT_GAME_MENU_DOWN, a key such as Down, Enter, E or a pad button "
             "such as A, "
             "DpadDown, " +
             Got(i);
    }
    return "";
  }

  std::string Press() {
    step_.kind = StepKind::Press;
    if (auto problem = ArgumentCount(1, 1, "press CONTROL"); !problem.empty()) return problem;
    return Input(1);
  }

  std::string Hold() {
    step_.kind = StepKind::Hold;
    if (auto problem = ArgumentCount(2, 2, "hold CONTROL FRAMES"); !problem.empty()) return problem;
    if (auto problem = Input(1); !problem.empty()) return problem;
    return Frames(2);
  }

  std::string HoldPrompt() {
    step_.kind = StepKind::HoldPrompt;
    // Set before the optional word is read, since a Step starts with a count of 1; Frames replaces
    // it when a limit is given.
    step_.count = kHoldPromptFrames;
    // Has to come before the count of words: hold-prompt Buy Paper 60 has one word too many, and
    // would otherwise be told only that, not that quotes are needed.
    if (auto problem = UnquotedLabel(); !problem.empty()) return problem;
    if (auto problem = ArgumentCount(1, 2, "hold-prompt \"LABEL\" [MAX_FRAMES]"); !problem.empty())
      return problem;
    if (word(1).empty()) return "the label of a prompt, such as \"Buy Paper\", " + Got(1);
    step_.name = word(1);
    return count() == 3 ? Frames(2) : "";
  }

  // A label of several words written without quotes reads as a label and
  // more words: "Buy" and "Paper".
  std::string UnquotedLabel() const {
    // Nothing to say when there are no words to spare, when the label was quoted, or when a single
    // bare word is followed by a number: hold-prompt Buy 60 is a label and its limit.
    if (count() < 3 || line_.quoted[1] || (count() == 3 && Whole(word(2)))) return "";
    // A number at the end of a longer line is taken as the frame limit and kept out of the label.
    // With Buy Paper 60 the count is 4 and the loop joins words 1 and 2, so the suggestion reads
    // hold-prompt "Buy Paper" 60.
    const bool frames = count() > 3 && Whole(word(count() - 1));
    std::string label;
    for (std::size_t i = 1; i + (frames ? 1 : 0) < count(); ++i)
      label += (i > 1 ? " " : "") + word(i);
    return "a label of more than one word in quotes, as in hold-prompt \"" + Echo(label) + "\"" +
           (frames ? " " + word(count() - 1) : std::string()) + ", got it without them";
  }

  // The lock-on is no control a step presses: `focus` holds it.
  static bool IsLockOn(std::string_view name) {
    return SameName(name, "INPUT_INTERACT_LOCKON") || SameName(name, "LT");
  }
  std::string LockOnInstead(std::size_t i) const {
    return "`focus` for the lock-on (INPUT_INTERACT_LOCKON, the right mouse button or LT), which "
           "holds it from that line on until `unfocus`, got '" +
           Echo(word(i)) + "' as a key or control";
  }

  std::string Key() {
    step_.kind = StepKind::Key;
    if (auto problem = ArgumentCount(2, 2, "key KEY down|up"); !problem.empty()) return problem;
    if (IsLockOn(word(1))) return LockOnInstead(1);
    if (FindKey(word(1)) == nullptr) return "a key such as Shift, Enter, Down, E, " + Got(1);
    // Resolved as a keyboard name whichever device is in use, because this step is about the
    // keyboard alone. FindKey has already shown that the name is a key.
    ResolveInput(word(1), Device::Keyboard, step_.input);
    if (!SameName(word(2), "down") && !SameName(word(2), "up"))
      return "'down' or 'up' after the key, " + Got(2);
    step_.flag = SameName(word(2), "down");
    return "";
  }

  std::string Hour() {
    step_.kind = StepKind::Hour;
    if (auto problem = ArgumentCount(1, 1, "hour H"); !problem.empty()) return problem;
    auto hour = Whole(word(1));
    if (!hour || *hour < 0 || *hour > 23) return "an hour from 0 to 23, " + Got(1);
    step_.count = *hour;
    return "";
  }

  // HH:MM or HH:MM:SS, hours 0 to 23 (one digit will do), minutes and
  // seconds of two digits, as a clock shows them.
  std::string Time() {
    step_.kind = StepKind::Time;
    if (auto problem = ArgumentCount(1, 1, "time HH:MM[:SS]"); !problem.empty()) return problem;
    const std::string expected = "a time of day HH:MM or HH:MM:SS (00:00 to 23:59:59), " + Got(1);
    std::vector<int> parts;
    std::string_view rest = word(1);
    // Goes on to a fourth part so that 01:02:03:04 is counted as too long and refused below,
    // instead of losing its end unnoticed.
    while (parts.size() < 4) {
      const std::size_t colon = rest.find(':');
      const std::string part(rest.substr(0, colon));
      auto value = Whole(part);
      // Only the hour may have one digit: 7:05 gives 7 and 5, but 7:5 is refused.
      const std::size_t least = parts.empty() ? 1 : 2;
      if (part.size() < least || part.size() > 2 || !value || *value < 0) return expected;
      parts.push_back(*value);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    if (parts.size() < 2 || parts.size() > 3) return expected;
    // Seconds that were left out become 0, so 7:05 is stored as 7, 5, 0.
    parts.resize(3, 0);
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return expected;
    step_.count = parts[0];
    step_.minute = parts[1];
    step_.second = parts[2];
    return "";
  }

  std::string Complete() {
    step_.kind = StepKind::Complete;
    if (auto problem = ArgumentCount(1, 1, "complete MISSION"); !problem.empty()) return problem;
    if (word(1).empty()) return "the name of a story mission, such as MAR1, " + Got(1);
    step_.name = word(1);
    return "";
  }

  std::string DeviceInUse() {
    step_.kind = StepKind::Device;
    if (auto problem = ArgumentCount(1, 1, "device keyboard|gamepad"); !problem.empty())
      return problem;
    if (!SameName(word(1), "keyboard") && !SameName(word(1), "gamepad"))
      return "'keyboard' or 'gamepad', " + Got(1);
    // Both words were checked above, so a flag of false can only mean gamepad. The flags of key,
    // seller and game rely on the same order.
    step_.flag = SameName(word(1), "keyboard");
    return "";
  }

  // A step of one word.
  std::string Bare(StepKind kind, const char* usage) {
    step_.kind = kind;
    return ArgumentCount(0, 0, usage);
  }

  std::string Seller() {
    step_.kind = StepKind::Seller;
    if (auto problem = ArgumentCount(1, 1, "seller dies|flees"); !problem.empty()) return problem;
    if (!SameName(word(1), "dies") && !SameName(word(1), "flees"))
      return "'dies' or 'flees' after 'seller', " + Got(1);
    step_.flag = SameName(word(1), "dies");
    return "";
  }

  std::string Snapshot() {
    step_.kind = StepKind::Snapshot;
    if (auto problem = ArgumentCount(1, 1, "snapshot NAME"); !problem.empty()) return problem;
    // Tested before the characters, so that a name that is far too long is answered with its
    // length and not repeated in the message.
    if (word(1).size() > kLongestSnapshotName) {
      return "a snapshot name of at most " + std::to_string(kLongestSnapshotName) +
             " characters (it names a file), got one of " + std::to_string(word(1).size());
    }
    for (char c : word(1)) {
      // The cast matters: isalnum is undefined for a negative char, which the bytes of a non-ASCII
      // letter can be. With only these characters allowed, a name can hold neither a path
      // separator nor a dot.
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
        return "a snapshot name of letters, digits, '-' and '_' (it names a file), " + Got(1);
      }
    }
    if (word(1).empty()) return "a snapshot name (it names a file), " + Got(1);
    step_.name = word(1);
    return "";
  }

  std::string Restart() {
    step_.kind = StepKind::Restart;
    return ArgumentCount(0, 0, "restart");
  }

  // The variant by its own spelling, or "all".
  std::string Game() {
    step_.kind = StepKind::Game;
    if (auto problem = ArgumentCount(2, 2, "game VARIANT|all kind|unkind"); !problem.empty())
      return problem;
    if (SameName(word(1), kAllVariants)) {
      step_.name = std::string(kAllVariants);
    } else if (const seller::VariantInfo* variant = seller::FindVariant(word(1))) {
      // The variant's own spelling is stored, not the one typed, so later comparisons of the name
      // need not allow for other spellings. The same goes for "all".
      step_.name = std::string(variant->name);
    } else {
      return "a point of the game (one of " + VariantNames() + ", or all), " + Got(1);
    }
    if (!SameName(word(2), "kind") && !SameName(word(2), "unkind"))
      return "'kind' or 'unkind' after the point, " + Got(2);
    step_.flag = SameName(word(2), "kind");
    return "";
  }

  std::string Load() {
    step_.kind = StepKind::Load;
    if (auto problem = ArgumentCount(1, 1, "load FRAMES|never"); !problem.empty()) return problem;
    if (SameName(word(1), "never")) {
      // Cannot be mistaken for a typed number, since the range below refuses load -1.
      step_.count = -1;
      return "";
    }
    auto frames = Whole(word(1));
    if (!frames || *frames < 0 || *frames > kMostFramesInAStep) {
      return "a number of frames from 0 to " + std::to_string(kMostFramesInAStep) + ", or never, " +
             Got(1);
    }
    step_.count = *frames;
    return "";
  }

  const Line& line_;
  Device device_;
  Step& step_;
};

// Steps that read well but may not do what the writer meant: a mission the
// seller's page does not read, or one completed after the page was filled.
std::optional<std::string> Doubt(const Step& step, bool framesRun) {
  if (step.kind != StepKind::Complete) return std::nullopt;
  if (EditionMission(step.name).empty()) {
    return "the mission '" + Echo(step.name) +
           "' unlocks nothing on the seller's page (its missions are " + EditionMissionNames() +
           ")";
  }
  if (framesRun) {
    return "the seller's page read the missions when the plug-in started, before this line: " +
           step.name + "'s edition is not on it this run";
  }
  return std::nullopt;
}

}  // namespace

// Decides when Next stops accepting screen and when a completed mission comes too late. A new kind
// of step that lets frames pass has to be added here, as the default answers false.
bool Step::RunsFrames() const {
  switch (kind) {
    case StepKind::Walk:
    case StepKind::Wait:
    case StepKind::Press:
    case StepKind::Hold:
    case StepKind::HoldPrompt:
      return true;
    default:
      return false;
  }
}

std::string EditionMission(std::string_view name) {
  for (const NewspaperEdition& edition : kNewspaperEditions) {
    if (SameName(edition.mission, name)) return std::string(edition.mission);
  }
  return "";
}

std::string EditionMissionNames() {
  std::string names;
  for (const NewspaperEdition& edition : kNewspaperEditions)
    names += (names.empty() ? "" : ", ") + std::string(edition.mission);
  return names;
}

bool HoldsLookAlike(std::string_view word) {
  for (std::size_t at = 0; at < word.size(); ++at) {
    if (LookAlikeAt(word, at) != nullptr) return true;
  }
  return false;
}

std::string VariantNames() {
  std::string names;
  for (const seller::VariantInfo& variant : seller::GameVariants())
    names += (names.empty() ? "" : ", ") + std::string(variant.name);
  return names;
}

std::string CountOf(long long count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string ScriptError::Text() const {
  const std::string where = Escaped(file);
  return line > 0 ? where + ":" + std::to_string(line) + ": " + message : where + ": " + message;
}

ScenarioReader::ScenarioReader(LineSource nextLine, std::string file)
    : nextLine_(std::move(nextLine)), file_(std::move(file)) {}

// Returns nothing so that Next can record the mistake and leave in one statement. Once error_ is
// set, Next reads no further lines.
std::optional<Step> ScenarioReader::Fail(int lineNumber, std::string message) {
  error_ = ScriptError{file_, lineNumber, std::move(message)};
  return std::nullopt;
}

std::optional<Step> ScenarioReader::Next() {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  while (!error_ && nextLine_(text_)) {
    // Blank and comment lines are counted as well, so the numbers in messages match those an
    // editor shows.
    const int number = ++lines_;
    std::string_view raw = text_;
    // Removed before splitting, or the mark would stick to the first word and its verb would not
    // be recognised.
    if (number == 1 && raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
    if (const auto other = NotText(raw, number)) return Fail(number, "expected " + *other);
    const Line line = SplitLine(raw);
    if (!line.problem.empty()) return Fail(number, "expected " + line.problem);
    if (line.words.empty()) continue;
    Step step;
    step.line = number;
    if (std::string problem = StepReader(line, device_, step).Read(); !problem.empty())
      return Fail(number, "expected " + problem);
    if (step.kind == StepKind::Screen && gameRan_) {
      return Fail(number,
                  "expected 'screen' before the first step that runs frames: the game reads the "
                  "screen when it loads the plug-in");
    }
    // insert both tests and records the name, and the kind is tested first so that only snapshots
    // are recorded. The set is not cleared by a restart, so a name is used up for the whole
    // scenario.
    if (step.kind == StepKind::Snapshot && !snapshotNames_.insert(step.name).second) {
      return Fail(number,
                  "expected a snapshot name not used before, got '" + step.name + "' again");
    }
    if (auto doubt = Doubt(step, gameRan_))
      warnings_.push_back({file_, number, "warning: " + *doubt});
    // Takes effect from the next line on, as the StepReader for this one has already been given
    // the old device.
    if (step.kind == StepKind::Device) device_ = step.flag ? Device::Keyboard : Device::Gamepad;
    // The two flags differ only after a restart, which clears gameRan_ below: screen is then
    // allowed again, while framesRun() still answers for the whole scenario.
    framesRun_ = framesRun_ || step.RunsFrames();
    gameRan_ = gameRan_ || step.RunsFrames();
    // A fresh game: set up again as at the start, the keyboard in use.
    if (step.kind == StepKind::Restart) {
      gameRan_ = false;
      device_ = Device::Keyboard;
    }
    ++steps_;
    return step;
  }
  return std::nullopt;
}

// Leaves an empty list behind, so each warning is handed out once.
std::vector<ScriptError> ScenarioReader::TakeWarnings() { return std::exchange(warnings_, {}); }

// The returned function holds a view that it shortens as it goes, not a copy, so the text must
// outlive it. Two lines with a newline after each give two lines, not a third, empty one; an empty
// line between others is kept.
LineSource LinesOf(std::string_view text) {
  return [text](std::string& line) mutable {
    if (text.empty()) return false;
    const std::size_t newline = text.find('\n');
    line.assign(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    return true;
  };
}

ParsedScript ParseScenario(std::string_view text, const std::string& file) {
  ParsedScript parsed;
  parsed.script.file = file;
  ScenarioReader reader(LinesOf(text), file);
  while (std::optional<Step> step = reader.Next()) parsed.script.steps.push_back(std::move(*step));
  parsed.warnings = reader.TakeWarnings();
  parsed.error = reader.error();
  // Only when nothing else went wrong, so a mistake on the first step keeps its own message. After
  // a mistake the steps read before it are still in the script, so callers should look at error
  // first.
  if (!parsed.error && parsed.script.steps.empty()) parsed.error = ScriptError{file, 0, "no steps"};
  return parsed;
}

}  // namespace simcmd
