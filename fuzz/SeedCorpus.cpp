// Writes the seed corpus: tapes of play as a player would go through the
// game, one file each, into the directory given. The fuzzer grows its corpus
// from these.
//
//   seed-corpus <directory>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/FuzzTape.h"

namespace {

using fuzzing::FrameInput;
using fuzzing::Tape;

// 30 frames come to 990 ms, just short; the 31st brings 1023 ms.
constexpr int kHoldFrames = 31;  // a 1000 ms hold at 33 ms a frame fills in the 31st

// Builds a tape by appending frames, and returns itself so that a seed reads as one chain of
// actions. A new tape starts at distance 150 and 12:00:00. A frame holds just what its method
// sets: its distance and clock codes are otherwise 0, which keeps the last values, and a control
// left out of a frame is not pressed in it.
class TapeWriter {
 public:
  explicit TapeWriter(std::uint8_t missions = 0x0F) {
    tape_.start.missions = missions;
    tape_.start.distance = fuzzing::DistanceCode(150.0f);
    tape_.start.hour = fuzzing::ClockCode(12);
    tape_.start.minute = fuzzing::ClockCode(0);
    tape_.start.second = fuzzing::ClockCode(0);
  }
  fuzzing::StartInput& start() { return tape_.start; }

  // Frames with nothing pressed.
  TapeWriter& Idle(int frames) {
    // Zero or a negative count adds nothing, which At relies on when it asks for one frame.
    for (int i = 0; i < frames; ++i) tape_.frames.push_back(FrameInput{});
    return *this;
  }
  TapeWriter& Frame(const FrameInput& frame) {
    tape_.frames.push_back(frame);
    return *this;
  }
  // The count includes the frame that moves the player: At(150, 3) writes one frame with code 16
  // and two idle ones. A distance outside the table snaps to the nearest entry, so 60 would become
  // 50.
  TapeWriter& At(float distance, int frames = 1) {
    FrameInput frame;
    frame.distance = fuzzing::DistanceCode(distance);
    Frame(frame);
    return Idle(frames - 1);
  }
  // Repeats are consecutive frames with no empty frame between them.
  TapeWriter& Controls(std::uint8_t controls, int times = 1) {
    for (int i = 0; i < times; ++i) {
      FrameInput frame;
      frame.controls = controls;
      Frame(frame);
    }
    return *this;
  }
  TapeWriter& Events(std::uint8_t events) {
    FrameInput frame;
    frame.events = events;
    return Frame(frame);
  }
  // Locks on to the seller and holds "Buy Paper" until it fills, then lets go of both.
  TapeWriter& HoldBuyPrompt() {
    FrameInput frame;
    frame.controls = fuzzing::kHoldBuy;
    frame.flags = fuzzing::kLockOn;
    // The tape has no lasting key state, so both bits are repeated in each frame. Letting go is
    // simply the next frame without them, which the caller adds.
    for (int i = 0; i < kHoldFrames; ++i) Frame(frame);
    return *this;
  }
  // Keeps E down on "Buy Paper" for `frames` frames, locked on, and lets go of both.
  TapeWriter& HoldBuyPromptOn(int frames) {
    FrameInput frame;
    frame.controls = fuzzing::kHoldBuy;
    frame.flags = fuzzing::kLockOn;
    for (int i = 0; i < frames; ++i) Frame(frame);
    return *this;
  }
  TapeWriter& Flags(std::uint8_t flags) {
    FrameInput frame;
    frame.flags = flags;
    return Frame(frame);
  }
  // Minute and second stay at code 0, so just the hour changes.
  TapeWriter& Hour(int hour) {
    FrameInput frame;
    frame.hour = fuzzing::ClockCode(hour);
    return Frame(frame);
  }
  TapeWriter& Key(std::uint8_t key, bool released, std::uint8_t tickJumps = 0) {
    FrameInput frame;
    frame.events = fuzzing::kKeyMessage;
    frame.key = key;
    // Bit 0 is the release and the jumps start at bit 3, which leaves room for 0 to 31. A jump of
    // 8 sets 0x40 and moves the tick count on by 8 times 4000 ms, or 32 s.
    frame.keyFlags = static_cast<std::uint8_t>((released ? 1 : 0) | (tickJumps << 3));
    return Frame(frame);
  }
  // Select on the selected edition, with the inventory answering as given.
  TapeWriter& Buy(std::uint8_t inventory, bool added) {
    // The inventory answers belong to this frame alone, so they must travel with the select press
    // that asks for them.
    FrameInput frame;
    frame.controls = fuzzing::kSelect;
    frame.inventory = inventory;
    frame.flags = added ? fuzzing::kItemAdded : 0;
    return Frame(frame);
  }
  // Walks up to the seller and opens the menu with the "Buy Paper" prompt.
  TapeWriter& WalkUpAndOpen() { return At(89.9f).Idle(3).At(6.4f).Idle(2).HoldBuyPrompt().Idle(1); }

  const Tape& tape() const { return tape_; }

 private:
  Tape tape_;
};

// Inventory answer bits (see fuzz/FuzzTape.h).
constexpr std::uint8_t kKnown = 1 << 0, kInfo = 1 << 1, kFitsSatchel = 1 << 4,
                       kFitsWardrobe = 1 << 5, kFitsUpgrade = 1 << 6, kValid = 1 << 7;
// Moves n into bits 2 and 3, so 3 gives 0x0C. Only 0 to 3 fit: 4 would set bit 4, which is
// kFitsSatchel.
constexpr std::uint8_t Category(int n) { return static_cast<std::uint8_t>(n << 2); }

// The name becomes part of the file name, and missions goes to the writer's constructor before
// write runs.
struct Seed {
  const char* name;
  std::function<void(TapeWriter&)> write;
  std::uint8_t missions = 0x0F;
};

// Built on the first call and kept, so the reference stays valid. Names must differ, or a later
// seed would overwrite the file of an earlier one.
const std::vector<Seed>& Seeds() {
  static const std::vector<Seed> seeds = {
      {"walk-up-buy-and-back-out",
       [](TapeWriter& t) {
         t.WalkUpAndOpen()
             .Controls(fuzzing::kDown)
             .Buy(kKnown | kInfo | Category(3) | kFitsSatchel | kValid, true)
             .Idle(2)
             .Controls(fuzzing::kBack)
             .Idle(3)
             .At(150.0f, 3);
       }},
      {"walk-in-and-out-at-the-edges",
       [](TapeWriter& t) {
         // The distances fall on and beside the edges at 90, 110 and 6.5, going both inwards and
         // outwards. The six-frame stays at 89.9 are longer than the load time of three frames.
         t.start().modelLoadFrames = 3;
         t.At(90.0f, 2)
             .At(89.9f, 6)
             .At(105.0f, 2)
             .At(110.0f, 2)
             .At(110.1f, 2)
             .At(89.9f, 6)
             .At(6.5f, 2)
             .At(6.4f, 2)
             .At(1000.0f, 2)
             .At(45.0f, 4);
       }},
      {"model-never-loads",
       [](TapeWriter& t) {
         // A negative load time means the model never arrives, so the hold below is tried without
         // it.
         t.start().modelLoadFrames = -1;
         t.At(50.0f, 10).HoldBuyPrompt().At(150.0f, 5);
       }},
      {"no-missions-empty-page",
       [](TapeWriter& t) {
         t.WalkUpAndOpen()
             .Controls(fuzzing::kUp)
             .Controls(fuzzing::kDown)
             .Controls(fuzzing::kSelect)
             .Controls(fuzzing::kLeft | fuzzing::kRight)
             .Controls(fuzzing::kBack)
             .Idle(2);
       },
       0x00},
      {"two-editions-browse-wrap",
       [](TapeWriter& t) {
         // Missions 0x0A sets bits 1 and 3. Three steps up and five down are more than two
         // editions have rows, so the selection has to pass the ends.
         t.WalkUpAndOpen()
             .Controls(fuzzing::kUp, 3)
             .Controls(fuzzing::kDown, 5)
             .Controls(fuzzing::kBack);
       },
       0x0A},
      {"trading-hours",
       [](TapeWriter& t) {
         // Each hour lasts for the frame that sets it and the two idle frames after it, so the
         // hours 4 and 5, then 19 and 20, are each seen for several frames.
         t.At(50.0f, 3)
             .Hour(4)
             .Idle(2)
             .Hour(5)
             .Idle(2)
             .Hour(19)
             .Idle(2)
             .Hour(20)
             .Idle(2)
             .HoldBuyPrompt()
             .Hour(12)
             .Idle(2);
       }},
      {"seller-dies-flees-is-removed",
       [](TapeWriter& t) {
         t.At(50.0f, 4)
             .Events(fuzzing::kSellerDead)
             .Idle(2)
             .Events(fuzzing::kSellerFleeing)
             .Idle(2)
             .Events(fuzzing::kSellerRemoved)
             .At(150.0f, 3)
             .At(50.0f, 4)
             .HoldBuyPrompt();
       }},
      {"shift-browse-example-pages",
       [](TapeWriter& t) {
         t.WalkUpAndOpen()
             .Events(fuzzing::kEnterExamples)
             .Controls(fuzzing::kSelect)  // "Change Weather"
             .Key(16, false)              // Shift down: ten-row steps
             .Controls(fuzzing::kDown, 3)
             .Key(16, true)
             .Controls(fuzzing::kUp, 2)
             .Key(16, false, 8)  // Shift down, then 32 s pass: one-row steps again
             .Controls(fuzzing::kDown, 2)
             .Controls(fuzzing::kSelect)
             .Controls(fuzzing::kBack)
             .Controls(fuzzing::kDown)
             .Controls(fuzzing::kSelect)  // "Change Time"
             .Controls(fuzzing::kLeft, 2)
             .Controls(fuzzing::kRight, 3)
             .Hour(23)
             .Hour(-3)
             .Controls(fuzzing::kDown, 3)
             .Controls(fuzzing::kSelect)  // "Pause Time"
             .Controls(fuzzing::kBack, 3);
       }},
      {"inventory-placements",
       [](TapeWriter& t) {
         t.WalkUpAndOpen();
         // Each category gets four answers: nothing fits; the upgrade slot and the wardrobe fit;
         // the information does not fill and the guid is not valid; the item is not known.
         for (int category = 0; category < 4; ++category) {
           t.Buy(kKnown | kInfo | Category(category) | kValid, true)
               .Buy(kKnown | kInfo | Category(category) | kFitsUpgrade | kFitsWardrobe | kValid,
                    true)
               .Buy(kKnown | Category(category) | kFitsWardrobe, false)
               .Buy(Category(category) | kFitsSatchel | kValid, false);
         }
         t.Controls(fuzzing::kBack);
       }},
      {"clock-readings-out-of-range",
       [](TapeWriter& t) {
         // The hour and minute are raw codes for the smallest and largest 32-bit values, which
         // ClockCode cannot be asked for as it narrows its value to eight bits. The second reads
         // as -128.
         FrameInput wild;
         wild.hour = 0xFF;
         wild.minute = 0xFE;
         wild.second = fuzzing::ClockCode(-128);
         t.WalkUpAndOpen()
             .Events(fuzzing::kEnterExamples)
             .Controls(fuzzing::kDown, 2)
             .Controls(fuzzing::kSelect)
             .Frame(wild)
             .Controls(fuzzing::kRight)
             .Frame(wild)
             .Idle(2);
       }},
      {"gamepad-and-prompts",
       [](TapeWriter& t) {
         // Starts on the gamepad; the later switch changes the device while prompts go on
         // completing before and after it.
         t.start().gamepad = true;
         t.WalkUpAndOpen()
             .Events(fuzzing::kSelectPrompt)
             .Events(fuzzing::kSelectPrompt | fuzzing::kBackPrompt)
             .Controls(fuzzing::kSwitchDevice)
             .Events(fuzzing::kBuyPrompt)
             .Events(fuzzing::kBackPrompt)
             .Idle(2);
       }},
      {"select-and-back-together",
       [](TapeWriter& t) {
         // Puts two controls into the same frame, to cover the order in which the menu handles
         // them.
         t.WalkUpAndOpen()
             .Events(fuzzing::kEnterExamples)
             .Controls(fuzzing::kSelect | fuzzing::kBack)
             .Controls(fuzzing::kBack | fuzzing::kUp)
             .Controls(fuzzing::kBack)
             .Idle(2);
       }},
      {"the-kind-game",
       [](TapeWriter& t) {
         // 0x3F sets bits 0 to 5, which makes the game kind on all six points at once.
         t.start().kindVariants = 0x3F;
         t.WalkUpAndOpen()
             .Buy(kKnown | kInfo | Category(3) | kFitsSatchel | kValid, true)
             .Controls(fuzzing::kBack)
             .Idle(3);
       }},
      {"e-held-on-then-esc-and-p",
       [](TapeWriter& t) {
         // Takes the same walk as WalkUpAndOpen but holds for 61 frames, so the control is still
         // down for 30 frames after the prompt fills.
         t.At(89.9f)
             .Idle(3)
             .At(6.4f)
             .Idle(2)
             .HoldBuyPromptOn(kHoldFrames + 30)
             .Flags(fuzzing::kEsc)  // closes the menu, and nothing else
             .Idle(2)
             .Flags(fuzzing::kEsc)  // the pause menu
             .Flags(fuzzing::kEsc)  // and shut again
             .Flags(fuzzing::kPauseKey)
             .Flags(fuzzing::kPauseKey)
             .Idle(2);
       }},
      {"game-window-widths",
       [](TapeWriter& t) {
         // The width is signed, so -3 steps of 16 pixels stand for -48. Key codes 255 and 254 lie
         // on either side of the end of the key table.
         t.start().gameWindow = true;
         t.start().windowWidthSteps = -3;
         t.WalkUpAndOpen().Controls(fuzzing::kDown, 2).Key(255, false).Key(254, false).Idle(2);
       }},
  };
  return seeds;
}

}  // namespace

// Returns 2 for wrong usage and 1 at the first file that fails, leaving those already written in
// place. The directory must exist, as opening a file does not create it.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: seed-corpus <directory>\n");
    return 2;
  }
  for (const Seed& seed : Seeds()) {
    // A fresh writer for each seed keeps frames and start values from carrying over to the next.
    TapeWriter writer(seed.missions);
    seed.write(writer);
    const std::vector<std::uint8_t> bytes = fuzzing::Encode(writer.tape());
    const std::string path = std::string(argv[1]) + "/seed-" + seed.name;
    // Binary mode stops a byte equal to a newline from being translated on systems that do so.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, and the write then does nothing, so
    // one test covers both.
    if (!out) {
      std::fprintf(stderr, "seed-corpus: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
