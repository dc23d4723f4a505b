/*
 * Turns fuzzer bytes into a tape of play and back, and maps one-byte codes to distances and clock
 * readings. Decode reads the start record, then frame records until the bytes or the frame limit
 * run out. Encode must push the same fields in the same order, because the format carries no tags.
 * The tape stores raw codes, so whoever plays it passes the current value to DistanceOf and
 * ClockOf, which return it for code 0.
 */
#include "fuzz/FuzzTape.h"

#include <array>
#include <cmath>
#include <limits>

namespace fuzzing {

namespace {

// Codes count from 1: 150.0 at index 15 is code 16. Inserting or reordering entries changes what
// existing tapes mean.
constexpr std::array<float, 20> kDistances = {
    0.0f,   1.0f,   6.4f,   6.5f,   6.6f,   20.0f,  50.0f,   89.9f,  90.0f,   90.1f,
    100.0f, 105.0f, 109.9f, 110.0f, 110.1f, 150.0f, 1000.0f, 1.0e6f, 3.0e38f, 45.0f};

// Reads bytes from the front; past the end it reads zeros.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  bool done() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

Tape Decode(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  Tape tape;
  const std::uint8_t flags = in.Next();
  tape.start.missions = flags & 0x0F;
  tape.start.gameWindow = (flags & 0x10) != 0;
  tape.start.gamepad = (flags & 0x20) != 0;
  tape.start.modelLoadFrames = static_cast<std::int8_t>(in.Next());
  tape.start.distance = in.Next();
  tape.start.hour = in.Next();
  tape.start.minute = in.Next();
  tape.start.second = in.Next();
  tape.start.windowWidthSteps = static_cast<std::int8_t>(in.Next());
  tape.start.kindVariants = in.Next();
  // A record cut short still makes a frame: 19 bytes give two frames, the second with one byte
  // read and nine zeros.
  while (!in.done() && tape.frames.size() < kMaxFrames) {
    FrameInput frame;
    frame.controls = in.Next();
    frame.events = in.Next();
    frame.distance = in.Next();
    frame.hour = in.Next();
    frame.minute = in.Next();
    frame.second = in.Next();
    frame.key = in.Next();
    frame.keyFlags = in.Next();
    frame.inventory = in.Next();
    frame.flags = in.Next();
    tape.frames.push_back(frame);
  }
  return tape;
}

std::vector<std::uint8_t> Encode(const Tape& tape) {
  std::vector<std::uint8_t> out;
  const StartInput& s = tape.start;
  out.push_back(static_cast<std::uint8_t>((s.missions & 0x0F) | (s.gameWindow ? 0x10 : 0) |
                                          (s.gamepad ? 0x20 : 0)));
  out.push_back(static_cast<std::uint8_t>(s.modelLoadFrames));
  out.push_back(s.distance);
  out.push_back(s.hour);
  out.push_back(s.minute);
  out.push_back(s.second);
  out.push_back(static_cast<std::uint8_t>(s.windowWidthSteps));
  out.push_back(s.kindVariants);
  for (const FrameInput& f : tape.frames) {
    for (std::uint8_t byte : {f.controls, f.events, f.distance, f.hour, f.minute, f.second, f.key,
                              f.keyFlags, f.inventory, f.flags}) {
      out.push_back(byte);
    }
  }
  return out;
}

float DistanceOf(std::uint8_t code, float current) {
  if (code == 0) return current;
  // Codes beyond the table wrap round: code 21 gives index 0 again, as code 1 does.
  return kDistances[(code - 1u) % kDistances.size()];
}

std::uint8_t DistanceCode(float distance) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < kDistances.size(); ++i) {
    // Strict less-than keeps the earlier entry on a tie. The result is 1 to 20, never the 0 that
    // means keep.
    if (std::fabs(kDistances[i] - distance) < std::fabs(kDistances[best] - distance)) best = i;
  }
  return static_cast<std::uint8_t>(best + 1);
}

std::int32_t ClockOf(std::uint8_t code, std::int32_t current) {
  switch (code) {
    case 0:
      return current;
    case 0xFF:
      return std::numeric_limits<std::int32_t>::min();
    case 0xFE:
      return std::numeric_limits<std::int32_t>::max();
    default:
      // Code 13 reads as 12, and 0x81 becomes 0x80, which reads as -128.
      return static_cast<std::int8_t>(static_cast<std::uint8_t>(code - 1));
  }
}

std::uint8_t ClockCode(std::int32_t value) {
  // The shift by one leaves 0 free to mean keep: a reading of 12 becomes code 13.
  return static_cast<std::uint8_t>(static_cast<std::uint8_t>(static_cast<std::int8_t>(value)) + 1);
}

}  // namespace fuzzing
