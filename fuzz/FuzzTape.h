#pragma once
// A run of play as bytes: how the game stands at start-up, then one record per
// frame with what the player and the game do in it. The fuzzer reads its
// input as a tape; the seed corpus is written from scenarios with the same
// format. Missing bytes read as zero, so every input is a valid tape.
//
// Start record (8 bytes):
//   0  missions completed: bit 0 "MAR1", 1 "RBCH11", 2 "MAR8", 3 "FIN2";
//      bit 4 the game window is found; bit 5 the player uses a gamepad
//   1  the model's load time in frames (signed; negative: never loads)
//   2  the player's distance from the seller's spot (a distance code)
//   3  the clock hour (a clock code); 4 minute; 5 second
//   6  the game window's width in 16-pixel steps (signed)
//   7  the kind game on a point: bit i is seller::GameVariants()[i] (0 seller-model,
//      1 hold, 2 cameras, 3 textures, 4 pause-menu, 5 scenario-task); 0 the
//      unkind game on every point, as the simulated world is by default
// Frame record (10 bytes):
//   0  controls: bit 0 select, 1 back, 2 up, 3 down, 4 left, 5 right,
//      6 the player holds the "Buy Paper" control, 7 switch keyboard/gamepad
//   1  prompts and the seller: bit 0 "Select" completes, 1 "Back" completes,
//      2 "Buy Paper" hold completes, 3 the seller is dead, 4 fleeing,
//      5 the game removes the seller, 6 the player follows a link to the example
//      page 1 (as a row linking there would), 7 a keyboard message arrives
//   2  the player's distance (a distance code; 0 keeps it)
//   3, 4, 5  clock hour, minute, second readings (clock codes; 0 keeps it)
//   6  the keyboard message's key code (255 is the first code beyond the table)
//   7  bit 0 the message is a release, 1 the key was down before, 2 Alt held;
//      bits 3-7: the tick count jumps by that many times 4000 ms
//   8  inventory answers: bit 0 the item is known, 1 its information fills,
//      2-3 its category, 4 fits the satchel, 5 the wardrobe, 6 the upgrade slot,
//      7 the parent guid is valid
//   9  bit 0 the item is added; bit 1 the player holds the lock-on control
//      (the seller's prompt shows only while he locks on); bit 2 Esc (the
//      menu's back and the pause menu's control); bit 3 P (the pause menu's);
//      bits 4-7 unused
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzing {

inline constexpr std::size_t kStartBytes = 8;
inline constexpr std::size_t kFrameBytes = 10;
inline constexpr std::size_t kMaxFrames = 600;

struct StartInput {
  std::uint8_t missions = 0;
  bool gameWindow = false;
  bool gamepad = false;
  std::int8_t modelLoadFrames = 0;
  std::uint8_t distance = 0;
  std::uint8_t hour = 0, minute = 0, second = 0;
  std::int8_t windowWidthSteps = 0;
  std::uint8_t kindVariants = 0;
};

struct FrameInput {
  std::uint8_t controls = 0;
  std::uint8_t events = 0;
  std::uint8_t distance = 0;
  std::uint8_t hour = 0, minute = 0, second = 0;
  std::uint8_t key = 0;
  std::uint8_t keyFlags = 0;
  std::uint8_t inventory = 0;
  std::uint8_t flags = 0;
};

struct Tape {
  StartInput start;
  std::vector<FrameInput> frames;
};

// Control bits of FrameInput::controls.
enum ControlBit : std::uint8_t {
  kSelect = 1 << 0,
  kBack = 1 << 1,
  kUp = 1 << 2,
  kDown = 1 << 3,
  kLeft = 1 << 4,
  kRight = 1 << 5,
  kHoldBuy = 1 << 6,
  kSwitchDevice = 1 << 7,
};
// Bits of FrameInput::flags.
enum FlagBit : std::uint8_t {
  kItemAdded = 1 << 0,
  kLockOn = 1 << 1,
  kEsc = 1 << 2,
  kPauseKey = 1 << 3,
};
// Bits of FrameInput::events.
enum EventBit : std::uint8_t {
  kSelectPrompt = 1 << 0,
  kBackPrompt = 1 << 1,
  kBuyPrompt = 1 << 2,
  kSellerDead = 1 << 3,
  kSellerFleeing = 1 << 4,
  kSellerRemoved = 1 << 5,
  kEnterExamples = 1 << 6,
  kKeyMessage = 1 << 7,
};

Tape Decode(const std::uint8_t* data, std::size_t size);
std::vector<std::uint8_t> Encode(const Tape& tape);

// Distance codes: 0 keeps the distance; the table covers the edges of the
// spawn (90), removal (110) and greeting (6.5) distances.
float DistanceOf(std::uint8_t code, float current);
// The code of the table entry nearest `distance` (for writing seeds).
std::uint8_t DistanceCode(float distance);

// Clock codes: 0 keeps the reading; 0xFF and 0xFE read as the smallest and
// largest 32-bit values; any other code c reads as the signed byte c - 1.
std::int32_t ClockOf(std::uint8_t code, std::int32_t current);
// The code of a reading from 0 to 126 or from -128 to -3 (for writing seeds).
std::uint8_t ClockCode(std::int32_t value);

}  // namespace fuzzing
